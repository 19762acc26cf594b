// "Lancer": the run of the order list, seen from the main window. The engine does the run, on
// a worker thread so the window stays responsive on any key; this shows the progress panel, keeps the transformed key
// out of sight while thousands of lines change, brings each suspicious line into view in both keys for the dialog, and
// ends with the syntax check and the extraction window.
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
  // The engine is working on `final_` on its worker thread (the window's code then only reads
  // it, from the run's questions, while the worker waits for the answer).
  bool enFond_ = false;
};

}  // namespace arbolys::ui
