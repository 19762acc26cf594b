// The main window as the extraction and walk windows see it, for the tests: lines are given
// in UTF-8, reads and line selections are recorded; `pendantLaConversion` runs where the lines
// of a snapshot are turned into bytes (on the thread of the work that reads them).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/TParametresActions.h"
#include "ui/analysis/ContexteCle.h"
#include "ui/common/CouleursOptions.h"
#include "core/text/Cp1252.h"

namespace arbolys::ui {

class ContexteFactice final : public ContexteCle {
 public:
  std::vector<std::string> lignes;
  arbolys::TParametresActions params;
  CouleursOptions choix;
  std::vector<std::size_t> lignesSelectionnees;
  mutable int lectures = 0;
  std::function<void()> pendantLaConversion;

  void fixerLignes(const std::vector<std::string>& utf8) {
    lignes.clear();
    for (const auto& l : utf8) lignes.push_back(arbolys::cp1252::W(l));
  }
  std::vector<std::string> lignesTransformees() const override {
    ++lectures;
    return lignes;
  }
  std::function<arbolys::Cle()> instantaneTransformee() const override {
    auto copie = std::make_shared<arbolys::Cle>(lignesTransformees());
    return [copie, crochet = pendantLaConversion] {
      if (crochet) crochet();
      return std::move(*copie);
    };
  }
  const arbolys::TParametresActions& parametres() const override { return params; }
  CouleursOptions couleurs() const override { return choix; }
  void selectionnerLigneTransformee(std::size_t ligne) override { lignesSelectionnees.push_back(ligne); }
  void fixerMaximumRenvois(int maxi) override { params.fixerMaxi(maxi); }
};

}  // namespace arbolys::ui
