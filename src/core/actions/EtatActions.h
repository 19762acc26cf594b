// The engine side of the actions dialog: the parameters of all actions, the current action,
// and the texts through which an order is parsed (`a_corriger`) and composed (`resultat`,
// `parametres`). It lives for the whole program run.
#pragma once

#include <string>
#include <vector>

#include "core/actions/CatalogueActions.h"
#include "core/actions/ContexteAction.h"
#include "core/actions/TParametresActions.h"

namespace arbolys {

class EtatActions {
 public:
  TParametresActions parametres;
  int actionCourante = catalogue::RenvoisNonMentionnes;  // a catalogue::Action, or AucuneAction
  std::string resultat;         // order name of the current action; empty for a group of the catalogue
  std::string parametresTexte;  // the last composed parameter text (`parametres` of the dialog)
  std::string a_corriger;       // the order text to parse

  // Parses `a_corriger`: the order name makes its action current, the parameters go into
  // their fields. Throws ErreurEntier when a whole-number parameter is not one; the fields
  // stored before it keep their new values.
  void a_corrigerClick();
  void analyser(const std::string& ordre) {
    a_corriger = ordre;
    a_corrigerClick();
  }
  // Composes the parameter text of the current action into `parametresTexte`.
  void V_parametresClick();
  // `resultat` + "(" + `parametresTexte` + ")".
  std::string ordreCompose() const { return resultat + "(" + parametresTexte + ")"; }

  // Applies the current action to `cle` (nothing for no action).
  void RealiseClick(Cle& cle, Rapport& rapport, Questions& questions);

  // Parameter texts kept by the parse. No action takes more than four; the rest of a longer
  // text goes into the tenth, which no action reads.
  static constexpr int ParametresMax = 10;
};

// `ordres` with the maximum indice (`Maxi`, bounded to 1..9999) of every "Les renvois" order set
// to `maxi`, its other parameters as they were; the other orders unchanged. A "Les renvois"
// order whose parameters cannot be read is left as it is.
std::vector<std::string> ordresAvecMaxi(const std::vector<std::string>& ordres, int maxi);

}  // namespace arbolys
