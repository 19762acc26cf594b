// What an action works with: the transformed key (changed in place), the parameters as they
// stand, the progress report and the questions to the user.
#pragma once

#include "core/actions/TParametresActions.h"
#include "core/report/Questions.h"
#include "core/report/Rapport.h"
#include "core/text/Texte.h"

namespace arbolys {

struct ContexteAction {
  Cle& cle;
  const TParametresActions& p;
  Rapport& rapport;
  Questions& questions;

  void SignalerLigne(std::size_t i) { rapport.SignalerLigne(static_cast<long long>(i)); }
  void SignalerEtape(std::string_view nom) { rapport.SignalerEtape(nom, cle); }
};

// One pass over the key, line by line in increasing order: progress is reported before each
// line is read, and the transformed line is stored back at its index. The line count is read
// once, so the pass never depends on what the transformation does.
template <typename Transformation>
void pourChaqueLigne(ContexteAction& c, Transformation transformer) {
  const std::size_t n = c.cle.size();
  for (std::size_t i = 0; i < n; ++i) {
    c.SignalerLigne(i);
    transformer(c.cle[i]);
  }
}

}  // namespace arbolys
