#include "core/actions/ActionNumerotation.h"

#include <string_view>

#include "core/text/Cp1252.h"

namespace arbolys {

namespace {

using texte::estChiffre;

std::size_t chiffresEnTete(std::string_view ligne) {
  std::size_t n = 0;
  while (n < ligne.size() && estChiffre(ligne[n])) ++n;
  return n;
}

bool estMajuscule(char c) {
  const unsigned char u = texte::code(c);
  return u >= 'A' && u <= 'Z';
}

// The value, one blank, then the line from 1-based position `debut` (nothing when the line
// ends before it).
void ecrireValeurPuisTexte(std::string& ligne, long long valeur, std::size_t debut) {
  std::string resultat = std::to_string(valeur);
  resultat += ' ';
  if (debut >= 1 && debut <= ligne.size()) resultat.append(ligne, debut - 1, std::string::npos);
  ligne = std::move(resultat);
}

// Where the text after a letter label resumes: two characters after the separator (the
// separator and the small letter or blank that follows it), or after the first character when
// the line has no separator.
std::size_t debutTexteApresEtiquette(std::string_view ligne, std::string_view separateur) {
  const std::size_t ps = texte::pos(separateur, ligne);
  return ps > 0 ? ps + 2 : 2;
}

// "1": a number followed by the cross-reference marker loses as many characters right after
// the number as the marker has.
void numeroterType1(std::string& ligne, const TParametresActions& p) {
  if (!estChiffre(ligne.front())) return;
  const std::size_t apresNombre = chiffresEnTete(ligne) + 1;
  const std::size_t marque = texte::pos(p.renvois, ligne);
  const std::size_t dollarDansMarque = texte::pos(" $", p.renvois);
  if (marque > 0 && marque > dollarDansMarque) {
    texte::supprimer(ligne, static_cast<long long>(apresNombre), static_cast<long long>(p.renvois.size()));
  }
}

// Index (0-based) of the separator after the leading number for styles "1.1" and "1.a", or
// npos when the line does not fit. A line that does not begin with a number never fits: with
// an empty separator it would otherwise lose its first characters (sub-key headings, lines
// left without number).
std::size_t separateurApresNombre(std::string_view ligne, const TParametresActions& p) {
  const std::size_t v = chiffresEnTete(ligne);
  if (v == 0 || v == ligne.size()) return std::string_view::npos;
  if (!p.Separateur.empty() && texte::pos(p.Separateur, ligne) != v + 1) return std::string_view::npos;
  return v;
}

// "1.1": the separator's first character and at most two digits of the sub-number go.
void numeroterType1Point1(std::string& ligne, const TParametresActions& p) {
  const std::size_t v = separateurApresNombre(ligne, p);
  if (v == std::string_view::npos) return;
  std::size_t fin = v + 1;
  while (fin < ligne.size() && fin < v + 3 && estChiffre(ligne[fin])) ++fin;
  ligne.erase(v, fin - v);
}

// "1.a": the separator's first character, at most two letters, then one more character of
// code 9 or more (the punctuation or blank that closes the label).
void numeroterType1PointA(std::string& ligne, const TParametresActions& p) {
  const std::size_t v = separateurApresNombre(ligne, p);
  if (v == std::string_view::npos) return;
  std::size_t fin = v + 1;
  for (int lettre = 0; lettre < 2 && fin < ligne.size() && texte::estLettre(ligne[fin]); ++lettre) ++fin;
  if (fin < ligne.size() && texte::code(ligne[fin]) >= 9) ++fin;
  ligne.erase(v, fin - v);
}

// "A.a": the label stands before a separator in the first three positions, or is the first
// character when the line has no separator. Its value is that of its characters by
// ValeurLettres, as for "A.1"; the small letter after the separator is dropped.
void numeroterTypeAPointA(std::string& ligne, const TParametresActions& p) {
  const std::size_t ps = texte::pos(p.Separateur, ligne);
  if (ps >= 4) return;
  const std::string_view etiquette = std::string_view(ligne).substr(0, ps > 0 ? ps - 1 : 1);
  ecrireValeurPuisTexte(ligne, texte::ValeurLettres(etiquette), debutTexteApresEtiquette(ligne, p.Separateur));
}

// "A.1": letters, the separator right before the first digit, the sub-number.
void numeroterTypeAPoint1(std::string& ligne, const TParametresActions& p) {
  std::size_t u = 0;
  while (u < ligne.size() && !estChiffre(ligne[u])) ++u;
  if (u == ligne.size() || p.Separateur.empty()) return;
  const std::size_t ps = texte::pos(p.Separateur, ligne);
  if (ps == 0 || ps - 1 + p.Separateur.size() != u) return;
  const long long valeur = texte::ValeurLettres(std::string_view(ligne).substr(0, ps - 1));
  while (u < ligne.size() && estChiffre(ligne[u])) ++u;
  ecrireValeurPuisTexte(ligne, valeur, u + 1);
}

// "A": the run of capital letters at the start; a small first letter gives an empty run.
void numeroterTypeA(std::string& ligne, const TParametresActions& p) {
  if (!texte::estLettre(ligne.front())) return;
  std::size_t k = 0;
  while (k < ligne.size() && estMajuscule(ligne[k])) ++k;
  const long long valeur = texte::ValeurLettres(std::string_view(ligne).substr(0, k));
  ecrireValeurPuisTexte(ligne, valeur, debutTexteApresEtiquette(ligne, p.Separateur));
}

}  // namespace

void numeroterLigne(std::string& ligne, const TParametresActions& p) {
  if (ligne.empty() || texte::commencePar(ligne, p.Rem)) return;
  switch (p.Formatindice) {
    case Numerotation1: numeroterType1(ligne, p); break;
    case Numerotation1Point1: numeroterType1Point1(ligne, p); break;
    case Numerotation1PointA: numeroterType1PointA(ligne, p); break;
    case NumerotationAPointA: numeroterTypeAPointA(ligne, p); break;
    case NumerotationAPoint1: numeroterTypeAPoint1(ligne, p); break;
    case NumerotationA: numeroterTypeA(ligne, p); break;
    default: break;  // no style selected
  }
}

void actionNumerotation(ContexteAction& c) {
  const std::size_t n = c.cle.size();
  for (std::size_t i = 0; i < n; ++i) {
    c.SignalerLigne(i);
    numeroterLigne(c.cle[i], c.p);
  }
  c.SignalerEtape(cp1252::W("Traitement des Numérotation compliquée"));
}

}  // namespace arbolys
