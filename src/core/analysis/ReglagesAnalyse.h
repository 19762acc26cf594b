// The three settings the analysis reads: the comment mark (`Rem`), the sub-key mark
// (`Devient`) and the largest couplet number a tree accepts (`Maxi`). Built from any
// parameter set that carries those three fields, such as the actions' TParametresActions,
// so the analysis never depends on the actions.
#pragma once

#include <string>
#include <utility>

#include "core/text/ValeursParDefaut.h"

namespace arbolys {

struct ReglagesAnalyse {
  std::string Rem{defaut::Rem};
  std::string Devient{defaut::Devient};
  int Maxi = defaut::Maxi;

  ReglagesAnalyse() = default;
  ReglagesAnalyse(std::string rem, std::string devient, int maxi)
      : Rem(std::move(rem)), Devient(std::move(devient)), Maxi(maxi) {}
  template <class Parametres>
  requires requires(const Parametres& p) {
    p.Rem;
    p.Devient;
    p.Maxi;
  }
  ReglagesAnalyse(const Parametres& p)  // NOLINT(google-explicit-constructor): read as they stand
      : Rem(p.Rem), Devient(p.Devient), Maxi(p.Maxi) {}
};

}  // namespace arbolys
