#include "core/actions/ActionsRenvois.h"

#include "core/text/Cp1252.h"

namespace arbolys {

namespace renvois {

namespace {

constexpr int ChoixCestUnRenvoi = 2;
constexpr int ChoixDemanderAChaqueLigne = 3;

bool estCommentaire(const std::string& ligne, const TParametresActions& p) { return texte::commencePar(ligne, p.Rem); }

// Every blank that directly follows a tab goes, however many there are; one left-to-right
// pass gives what deleting them one at a time would.
void supprimerBlancsApresTab(std::string& ligne) {
  std::size_t ecrit = 0;
  bool apresTab = false;
  for (const char c : ligne) {
    if (apresTab && c == ' ') continue;
    apresTab = c == texte::Tab;
    ligne[ecrit++] = c;
  }
  ligne.resize(ecrit);
}

// Capital-letter renvois («B») of the lettered numbering styles "A.1" and "A".
bool estEtiquetteLettres(std::string_view r) {
  if (r.size() >= 4) return false;
  for (const char c : r) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

bool estNumero(std::string_view r) {
  if (r.empty()) return false;
  const std::size_t milieu = r.size() / 2 == 0 ? 1 : r.size() / 2;  // 1-based
  return texte::estChiffre(r.front()) && texte::estChiffre(r[milieu - 1]);
}

bool renvoisEnLettres(int Formatindice) { return Formatindice == 4 || Formatindice == 5; }

}  // namespace

bool marquerRenvoi(std::string& ligne, const std::string& marqueur) {
  if (marqueur.empty() || ligne.size() <= marqueur.size()) return false;
  // The last start that leaves at least one character after the marker.
  const std::size_t debut = ligne.rfind(marqueur, ligne.size() - marqueur.size() - 1);
  // A line whose only marker ends it names no renvoi after it: it is left as it is, the
  // marker included, so that the author still sees it in the result.
  if (debut == std::string::npos) return false;
  ligne.replace(debut, marqueur.size(), 1, texte::Tab);
  supprimerBlancsApresTab(ligne);
  return true;
}

void ecrireLigneCle(std::string& ligne, const TParametresActions& p) {
  if (ligne.empty() || texte::contient(ligne, p.Devient) || estCommentaire(ligne, p)) return;
  const std::size_t t = ligne.find(texte::Tab);
  if (t == std::string::npos || t == 0) return;

  // Views of the line: the result is written in a new string before it replaces the line.
  std::string_view r = std::string_view(ligne).substr(t + 1);
  std::string valeur;
  auto indice = texte::ChiffresAvantLettre(ligne);
  // A sign before the first letter ("1 <5 mm long") starts the text: its digits are not the
  // couplet's. Digits, blanks and the marks that follow a number (". ) - : '") are passed over.
  for (std::size_t k = 0; k + 1 < indice.position; ++k) {
    const char c = ligne[k];
    if (texte::estChiffre(c) || c == ' ' || c == '.' || c == ')' || c == '-' || c == ':' || c == '\'') continue;
    indice = texte::ChiffresAvantLettre(std::string_view(ligne).substr(0, k));
    indice.position = k + 1;
    break;
  }
  if (renvoisEnLettres(p.Formatindice) && estEtiquetteLettres(r)) {
    valeur = std::to_string(texte::ValeurLettres(r));
    r = valeur;
  }
  // The text runs from the first letter of the line to its first tab.
  const auto x = static_cast<long long>(indice.position);
  const std::string_view texteLigne = texte::vue(ligne, x, static_cast<long long>(t + 1) - x);

  std::string resultat = indice.chiffres;
  resultat.reserve(indice.chiffres.size() + r.size() + texteLigne.size() + 10);
  if (estNumero(r)) {
    resultat += ',';
    resultat += r;
    resultat += " $ ";
    resultat += texteLigne;
  } else {
    resultat += ",0 $ ";
    resultat += texteLigne;
    resultat += " $ ";
    resultat += r;
  }
  ligne = std::move(resultat);
}

std::size_t blancAvantRenvoiFinal(const std::string& ligne, int Maxi) {
  if (ligne.empty() || ligne == " " || ligne.find(texte::Tab) != std::string::npos) return 0;
  std::size_t debutChiffres = ligne.size();  // 0-based start of the trailing digits
  while (debutChiffres > 0 && texte::estChiffre(ligne[debutChiffres - 1])) --debutChiffres;
  if (debutChiffres == ligne.size() || debutChiffres == 0) return 0;
  const std::size_t blanc = debutChiffres;  // 1-based position of the character before them
  if (ligne[blanc - 1] != ' ') return 0;
  // Only the first four digits count: «123456» is judged on 1234.
  int nombre = 0;
  for (std::size_t k = debutChiffres; k < ligne.size() && k < debutChiffres + 4; ++k)
    nombre = nombre * 10 + (ligne[k] - '0');
  return nombre < Maxi ? blanc : 0;
}

std::string questionRenvoi(const std::string& ligne, std::size_t blanc) {
  static const std::string debut = cp1252::W("Considérer le dernier nombre \"");
  std::string q = debut;
  q += texte::copie(ligne, static_cast<long long>(blanc), 5);
  q += "\" comme un renvois ?\n\n";
  q += ligne;
  return q;
}

}  // namespace renvois

namespace {

void placerLesRenvois(ContexteAction& c) {
  const std::size_t n = c.cle.size();
  c.rapport.fixerMaximumSimple(static_cast<long long>(n) - 1);
  c.SignalerLigne(0);
  for (std::size_t i = 0; i < n; ++i) {
    c.SignalerLigne(i);
    // A comment line keeps its text as written, markers included.
    if (renvois::estCommentaire(c.cle[i], c.p)) continue;
    renvois::marquerRenvoi(c.cle[i], c.p.renvois);
  }
}

void ecrireLesRenvoisMentionnes(ContexteAction& c) {
  const std::size_t n = c.cle.size();
  for (std::size_t i = 0; i < n; ++i) {
    c.SignalerLigne(i);
    renvois::ecrireLigneCle(c.cle[i], c.p);
  }
}

void etudierLesFinsDeLignes(ContexteAction& c) {
  const int choix = c.p.renvoisactions;
  if (choix != renvois::ChoixCestUnRenvoi && choix != renvois::ChoixDemanderAChaqueLigne) return;
  for (std::string& ligne : c.cle) {
    if (renvois::estCommentaire(ligne, c.p)) continue;
    const std::size_t blanc = renvois::blancAvantRenvoiFinal(ligne, c.p.Maxi);
    if (blanc == 0) continue;
    if (choix == renvois::ChoixDemanderAChaqueLigne &&
        !c.questions.confirmerRenvoi(renvois::questionRenvoi(ligne, blanc)))
      continue;
    ligne.insert(blanc, 1, texte::Tab);
  }
}

}  // namespace

void actionLesRenvois(ContexteAction& c) {
  if (!c.p.renvois.empty()) placerLesRenvois(c);
  c.SignalerEtape("Mise en place des renvois");
  ecrireLesRenvoisMentionnes(c);
  c.SignalerEtape(cp1252::W("met les renvois mentionnés en fin de ligne"));
  etudierLesFinsDeLignes(c);
  c.SignalerEtape("Etude des fins de lignes pour connaitre les renvois");
}

void actionRenvoisNonMentionnes(ContexteAction& c) {
  const TParametresActions& p = c.p;
  const std::size_t n = c.cle.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    c.SignalerLigne(i);
    std::string& ligne = c.cle[i];
    if (ligne.empty() || texte::commencePar(ligne, p.Rem) || ligne.find(texte::Tab) != std::string::npos ||
        ligne.find('$') != std::string::npos || texte::contient(ligne, p.Devient))
      continue;
    const std::string renvoi = texte::ChiffresAvantLettre(c.cle[i + 1]).chiffres;
    std::size_t x = 0;
    while (x < ligne.size() && texte::estChiffre(ligne[x])) ++x;
    std::string resultat = ligne.substr(0, x);
    resultat.reserve(ligne.size() + renvoi.size() + 4);
    resultat += ',';
    resultat += renvoi;
    resultat += " $ ";
    resultat.append(ligne, x, std::string::npos);
    ligne = std::move(resultat);
  }
  c.SignalerEtape("Met les renvois manquant");
}

}  // namespace arbolys
