// The program's windows: each created once at start, in a fixed order, and kept until the
// end; the secondary windows are only shown and hidden.
#pragma once

#include <memory>

#include "ui/app/ContexteFenetrePrincipale.h"
#include "ui/app/TForm1.h"

namespace arbolys::ui {

class Fenetres final {
 public:
  // Creates the twelve windows in their order (the main window first, the actions dialog
  // last), then the help window, and connects them to the main window.
  Fenetres();
  ~Fenetres();
  Fenetres(const Fenetres&) = delete;
  Fenetres& operator=(const Fenetres&) = delete;

  TForm1& principale() { return *Form1_; }
  const FenetresSecondaires& secondaires() const { return Form1_->fenetres(); }

 private:
  // Declared in creation order, so they go in the reverse order: the main window, which owns
  // what the others read (the keys, the parameters of the actions), goes last.
  std::unique_ptr<TForm1> Form1_;
  std::unique_ptr<ContexteFenetrePrincipale> contexte_;
  std::unique_ptr<Tpropos> propos_;
  std::unique_ptr<TCleTransformee> CleTransformee_;
  std::unique_ptr<THistorique> Historique_;
  std::unique_ptr<TCleBase> CleBase_;
  std::unique_ptr<TRemplacerPar> RemplacerPar_;
  std::unique_ptr<TBChercher> BChercher_;
  std::unique_ptr<TRetourLigne> RetourLigne_;
  std::unique_ptr<TErreur> Erreur_;
  std::unique_ptr<TExtraction> Extraction_;
  std::unique_ptr<TAllerLigne> AllerLigne_;
  std::unique_ptr<Tactions> actions_;
  std::unique_ptr<FenetreAide> aide_;
};

}  // namespace arbolys::ui
