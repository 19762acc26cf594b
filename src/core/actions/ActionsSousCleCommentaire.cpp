#include "core/actions/ActionsSousCleCommentaire.h"

#include "core/text/Cp1252.h"

namespace arbolys {

namespace souscle {

using texte::ChiffresAvantLettre;

void appliquerIntitule(std::string& ligne, const std::string& Est, const std::string& Devient) {
  if (ligne.empty() || !texte::commencePar(ligne, Est)) return;
  const std::string_view apresIntitule = std::string_view(ligne).substr(Est.size());
  // The sub-key number is every digit before the first letter of the title; blanks and
  // punctuation between them (« 3: ») are passed over.
  const auto numero = ChiffresAvantLettre(apresIntitule);
  std::string resultat;
  resultat.reserve(Devient.size() + numero.chiffres.size() + apresIntitule.size() + 5);
  resultat += Devient;
  resultat += numero.chiffres;
  resultat += ",0 $ ";
  resultat += texte::finDepuis(apresIntitule, static_cast<long long>(numero.position));
  ligne = std::move(resultat);
}

void appliquerReference(std::string& ligne, const std::string& Est, const std::string& Devient) {
  const std::string tabEtIntitule = std::string(1, texte::Tab) + Est;
  const std::size_t p = texte::pos(tabEtIntitule, ligne);
  // A tab in first position leaves no room for a couplet number or a text: not a reference.
  if (p < 2) return;

  // Whatever follows the heading text goes whole into the renvoi («Clé N° 3 (suite)»).
  const std::string_view suite = std::string_view(ligne).substr(std::min(ligne.size(), p + Est.size()));
  const auto couplet = ChiffresAvantLettre(ligne);
  const std::size_t premierTab = texte::pos(std::string_view(&texte::Tab, 1), ligne);  // at most p

  std::string resultat;
  resultat.reserve(couplet.chiffres.size() + Devient.size() + suite.size() + premierTab + 5);
  resultat += couplet.chiffres;
  resultat += ',';
  resultat += Devient;
  resultat += suite;
  resultat += " $ ";
  // The text of the line runs from its first letter to its first tab.
  const auto x = static_cast<long long>(couplet.position);
  resultat += texte::copie(ligne, x, static_cast<long long>(premierTab) - x);
  ligne = std::move(resultat);
}

void appliquerCommentaire(std::string& ligne, const std::string& Com, const std::string& Rem) {
  if (!texte::commencePar(ligne, Com)) return;
  ligne.replace(0, Com.size(), Rem);
}

}  // namespace souscle

void actionSousCle(ContexteAction& c) {
  const std::size_t n = c.cle.size();
  for (std::size_t i = 0; i < n; ++i) {
    c.SignalerLigne(i);
    std::string& ligne = c.cle[i];
    souscle::appliquerIntitule(ligne, c.p.Est, c.p.Devient);
    souscle::appliquerReference(ligne, c.p.Est, c.p.Devient);
  }
  static const std::string etape = cp1252::W("Remplace les sous clés");
  c.SignalerEtape(etape);
}

void actionCommentaires(ContexteAction& c) {
  const std::size_t n = c.cle.size();
  for (std::size_t i = 0; i < n; ++i) {
    c.SignalerLigne(i);
    souscle::appliquerCommentaire(c.cle[i], c.p.Com, c.p.Rem);
  }
  c.SignalerEtape("met la ligne en commentaire");
}

}  // namespace arbolys
