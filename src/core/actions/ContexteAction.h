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

}  // namespace arbolys
