// The main window's work as the extraction and walk windows see it: the model's transformed key
// and the parameters of the actions (Atelier), the colours of the options, and the view of the
// transformed key where a line is shown.
#pragma once

#include <functional>

#include "core/actions/TParametresActions.h"
#include "ui/analysis/ContexteCle.h"

namespace arbolys::ui {

class Atelier;
class EditeurCle;

class ContexteFenetrePrincipale final : public ContexteCle {
 public:
  ContexteFenetrePrincipale(Atelier& atelier, EditeurCle& vueTransformee, std::function<CouleursOptions()> couleurs)
      : atelier_(atelier), vueTransformee_(vueTransformee), couleurs_(std::move(couleurs)) {}

  std::vector<std::string> lignesTransformees() const override;
  // The model's lines, shared: nothing is copied on the window's thread.
  std::function<arbolys::Cle()> instantaneTransformee() const override;
  const arbolys::TParametresActions& parametres() const override;
  CouleursOptions couleurs() const override { return couleurs_(); }
  void selectionnerLigneTransformee(std::size_t ligne) override;

 private:
  Atelier& atelier_;
  EditeurCle& vueTransformee_;
  std::function<CouleursOptions()> couleurs_;
};

}  // namespace arbolys::ui
