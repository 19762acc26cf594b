#include "core/actions/EtatActions.h"

#include <array>
#include <optional>
#include <vector>

#include "core/actions/ActionLignesSansNumero.h"
#include "core/actions/ActionNumerotation.h"
#include "core/actions/ActionsNettoyage.h"
#include "core/actions/ActionsRenvois.h"
#include "core/actions/ActionsSousCleCommentaire.h"
#include "core/actions/ActionsSubstitution.h"
#include "core/actions/CatalogueActions.h"
#include "core/text/ErreurEntier.h"

namespace arbolys {

namespace {

// The parameter text of an order: what lies between its first "(" and its last character.
std::string texteParametres(const std::string& ordre) {
  const std::size_t ouvrante = texte::pos("(", ordre);
  std::string p = texte::finDepuis(ordre, static_cast<long long>(ouvrante) + 1);
  if (!p.empty()) p.pop_back();
  return p;
}

std::vector<std::string> decouper(std::string p) {
  std::vector<std::string> parametres(EtatActions::ParametresMax);
  std::size_t k = 0;
  for (std::size_t chapeau; k + 1 < parametres.size() && (chapeau = p.find('^')) != std::string::npos; ++k) {
    parametres[k] = p.substr(0, chapeau);
    p.erase(0, chapeau + 1);
  }
  parametres[k] = std::move(p);
  return parametres;
}

// A whole number of any size, clamped to 32 bits (each field clamps it further to its range);
// only a text that is no whole number is refused.
int entier(const std::string& t) {
  const std::optional<int> v = texte::lireEntierBorne(t);
  if (!v) throw ErreurEntier(t);
  return *v;
}

void stocker(TParametresActions& f, int action, const std::vector<std::string>& p) {
  switch (action) {
    case 0:
      f.Remplacer2 = p[0];
      f.Par2 = p[1];
      break;
    case 1:
      f.fixerSiPasNb(entier(p[0]));
      f.debut = p[1];
      break;
    case 2:
      f.tabulation = p[0];
      break;
    case 3:
      f.debutI = p[0];
      f.FinI = p[1];
      f.debutD = p[2];
      f.FinD = p[3];
      break;
    case 4:
      f.Est = p[0];
      f.Devient = p[1];
      break;
    case 5:
      f.Supprime = p[0];
      break;
    case 6:
      f.fixerFormatindice(entier(p[0]));
      f.Separateur = p[1];
      break;
    case 7:
      f.Com = p[0];
      f.Rem = p[1];
      break;
    case 8:
      f.renvois = p[0];
      f.fixerMaxi(entier(p[1]));
      f.fixerRenvoisactions(entier(p[2]));
      break;
    case 11:
      f.remplacerfin = p[0];
      f.parfin = p[1];
      f.FinNbcar = entier(p[2]);
      break;
    case 12:
      f.remplacerdebut = p[0];
      f.pardebut = p[1];
      f.DebutNbCar = entier(p[2]);
      break;
    default:
      break;  // actions without parameters, or none
  }
}

std::string joindre(std::initializer_list<std::string> morceaux) {
  std::string t;
  bool premier = true;
  for (const auto& m : morceaux) {
    if (!premier) t += '^';
    t += m;
    premier = false;
  }
  return t;
}

}  // namespace

void EtatActions::a_corrigerClick() {
  const std::string& t = a_corriger;
  for (int n = 0; n < catalogue::NombreActions; ++n) {
    if (texte::commencePar(t, catalogue::nomOrdre(n))) {
      actionCourante = n;
      resultat = catalogue::nomOrdre(n);
    }
  }
  stocker(parametres, actionCourante, decouper(texteParametres(t)));
}

void EtatActions::V_parametresClick() {
  const TParametresActions& f = parametres;
  const auto n = [](int v) { return std::to_string(v); };
  switch (actionCourante) {
    case 0: parametresTexte = joindre({f.Remplacer2, f.Par2}); break;
    case 1: parametresTexte = joindre({n(f.SiPasNb), f.debut}); break;
    case 2: parametresTexte = f.tabulation; break;
    case 3: parametresTexte = joindre({f.debutI, f.FinI, f.debutD, f.FinD}); break;
    case 4: parametresTexte = joindre({f.Est, f.Devient}); break;
    case 5: parametresTexte = f.Supprime; break;
    case 6: parametresTexte = joindre({n(f.Formatindice), f.Separateur}); break;
    case 7: parametresTexte = joindre({f.Com, f.Rem}); break;
    case 8: parametresTexte = joindre({f.renvois, n(f.Maxi), n(f.renvoisactions)}); break;
    case 11: parametresTexte = joindre({f.remplacerfin, f.parfin, n(f.FinNbcar)}); break;
    case 12: parametresTexte = joindre({f.remplacerdebut, f.pardebut, n(f.DebutNbCar)}); break;
    default: parametresTexte.clear(); break;
  }
}

void EtatActions::RealiseClick(Cle& cle, Rapport& rapport, Questions& questions) {
  rapport.fixerMaximumSimple(static_cast<long long>(cle.size()) - 1);
  ContexteAction c{cle, parametres, rapport, questions};
  using Action = void (*)(ContexteAction&);
  static constexpr std::array<Action, catalogue::NombreActions> actions = {
      actionRemplacementSimple,      actionPasDeNumeroAuDebut,     actionTransformeEnTabulation,
      actionRemplaceAvecNombre,      actionSousCle,                actionSupprimer,
      actionNumerotation,            actionCommentaires,           actionLesRenvois,
      actionSupprimeLesEspaces,      actionSupprimeEspaceAvantTab, actionRemplaceSiEnFin,
      actionRemplaceSiEnDebut,       actionSupprimeToutesTabs,     actionSupprimeTabsDebut,
      actionSupprimeTabsFin,         actionSupprimeLignesVides,    actionRenvoisNonMentionnes};
  if (actionCourante < 0 || actionCourante >= catalogue::NombreActions) return;
  actions[static_cast<std::size_t>(actionCourante)](c);
}

}  // namespace arbolys
