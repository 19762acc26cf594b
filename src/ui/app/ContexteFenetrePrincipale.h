// The main window as the extraction and walk windows see it: its transformed key, the
// parameters of the actions, the colours, and the selection of a line of the transformed key.
#pragma once

#include "core/actions/TParametresActions.h"
#include "ui/analysis/ContexteCle.h"

namespace arbolys::ui {

class TForm1;

class ContexteFenetrePrincipale final : public ContexteCle {
 public:
  explicit ContexteFenetrePrincipale(TForm1& fenetre) : fenetre_(fenetre) {}

  std::vector<std::string> lignesTransformees() const override;
  // Shares the view's whole lines instead of copying them: cheap on the window's thread.
  std::function<arbolys::Cle()> instantaneTransformee() const override;
  const arbolys::TParametresActions& parametres() const override;
  CouleursOptions couleurs() const override;
  void selectionnerLigneTransformee(std::size_t ligne) override;
  void fixerMaximumRenvois(int maxi) override;

 private:
  TForm1& fenetre_;
};

}  // namespace arbolys::ui
