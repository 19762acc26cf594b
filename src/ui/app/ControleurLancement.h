// "Lancer": the run of the order list, seen from the main window. The engine does the run;
// this shows the progress panel, keeps the transformed key out of sight while thousands of
// lines change, brings each suspicious line into view in both keys for the dialog, and ends
// with the syntax check and the extraction window.
#pragma once

#include <cstddef>
#include <string>

#include "core/text/Texte.h"

namespace arbolys::ui {

class TForm1;

class ControleurLancement final {
 public:
  explicit ControleurLancement(TForm1& fenetre) : fenetre_(fenetre) {}

  void lancer();
  bool enCours() const { return enCours_; }

 private:
  void executer();
  void montrerLigneSuspecte(std::size_t c);
  void ligneCorrigee(std::size_t c, const std::string& phrase);
  void afficherFinal();

  TForm1& fenetre_;
  bool enCours_ = false;
  arbolys::Cle final_;
  // The transformed key's view shows `final_` (set at the first suspicious line, then kept
  // in step with each correction).
  bool vueAJour_ = false;
};

}  // namespace arbolys::ui
