/*
 * Parses and composes order texts shaped as name(p1^p2^...), and runs the current action.
 * a_corrigerClick finds the action whose order name begins the text, splits the parameter text at
 * '^', and stores each piece through the catalogue's descriptors. V_parametresClick and
 * ordreCompose rebuild the text from the fields. ordresAvecMaxi chains parse, change and compose
 * to rewrite Maxi in "Les renvois" orders.
 */
#include "core/actions/EtatActions.h"

#include <exception>
#include <vector>

#include "core/actions/CatalogueActions.h"

namespace arbolys {

namespace {

// The parameter text of an order: what lies between its first "(" and its last character.
std::string texteParametres(const std::string& ordre) {
  // For "Supprimer(abc)" this takes "abc)" and then drops the last character, which is ")" in any
  // order that ordreCompose writes.
  const std::size_t ouvrante = texte::pos("(", ordre);
  std::string p = texte::finDepuis(ordre, static_cast<long long>(ouvrante) + 1);
  if (!p.empty()) p.pop_back();
  return p;
}

// The text fills at most ParametresMax slots. With "a^b^c" the result is {"a", "b", "c"} followed
// by seven empty slots. Parameters absent from the text reach ecrire as empty strings.
std::vector<std::string> decouper(std::string p) {
  std::vector<std::string> parametres(EtatActions::ParametresMax);
  std::size_t k = 0;
  // The loop stops at k = 9, so the tenth slot takes everything left, including any further '^'.
  for (std::size_t chapeau; k + 1 < parametres.size() && (chapeau = p.find('^')) != std::string::npos; ++k) {
    parametres[k] = p.substr(0, chapeau);
    p.erase(0, chapeau + 1);
  }
  parametres[k] = std::move(p);
  return parametres;
}

}  // namespace

// The loop does not stop at the first match: the last row whose name begins the text wins. When no
// name matches, actionCourante and resultat keep their previous values, and the parameters are
// then read for that older action.
void EtatActions::a_corrigerClick() {
  const std::string& t = a_corriger;
  for (const catalogue::DescriptionAction& d : catalogue::descriptions()) {
    if (texte::commencePar(t, catalogue::nomOrdre(d.action))) {
      actionCourante = d.action;
      resultat = catalogue::nomOrdre(d.action);
    }
  }
  const catalogue::DescriptionAction* d = catalogue::description(actionCourante);
  if (d == nullptr) return;
  const std::vector<std::string> valeurs = decouper(texteParametres(t));
  // In the order of the text: the fields stored before a bad number keep their new values.
  for (std::size_t k = 0; k < d->parametres.size(); ++k) d->parametres[k].ecrire(parametres, valeurs[k]);
}

// For RemplacementSimple with its default fields this gives "1^ - zorel - ". An action without
// parameters gives an empty text, so ordreCompose yields "name()".
void EtatActions::V_parametresClick() {
  parametresTexte.clear();
  const catalogue::DescriptionAction* d = catalogue::description(actionCourante);
  if (d == nullptr) return;
  for (std::size_t k = 0; k < d->parametres.size(); ++k) {
    if (k > 0) parametresTexte += '^';
    parametresTexte += d->parametres[k].lire(parametres);
  }
}

// The progress maximum is the last line index; an empty key gives -1.
void EtatActions::RealiseClick(Cle& cle, Rapport& rapport, Questions& questions) {
  rapport.fixerMaximumSimple(static_cast<long long>(cle.size()) - 1);
  ContexteAction c{cle, parametres, rapport, questions};
  if (const catalogue::DescriptionAction* d = catalogue::description(actionCourante)) d->realiser(c);
}

// Each order is parsed in a fresh EtatActions, so the program's own current action and parameters
// are untouched. fixerMaxi clamps, so maxi 0 is written as 1.
std::vector<std::string> ordresAvecMaxi(const std::vector<std::string>& ordres, int maxi) {
  std::vector<std::string> resultat = ordres;
  const std::string& nom = catalogue::nomOrdre(catalogue::LesRenvois);
  for (std::string& ordre : resultat) {
    if (!texte::commencePar(ordre, nom + "(")) continue;
    EtatActions etat;
    try {
      etat.analyser(ordre);
    } catch (const std::exception&) {
      continue;
    }
    // The parse picks its action from every order name that prefixes the text, so the result is
    // checked again before Maxi is changed.
    if (etat.actionCourante != catalogue::LesRenvois) continue;
    etat.parametres.fixerMaxi(maxi);
    etat.V_parametresClick();
    ordre = etat.ordreCompose();
  }
  return resultat;
}

}  // namespace arbolys
