#include "core/analysis/TriCle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "core/analysis/TLigneCle.h"
#include "core/text/Cp1252.h"

namespace arbolys {

namespace {

// The pieces of a line as the sort cuts it: positions of the first "," (p) and of the first
// " $" (q), counted from 1, 0 when absent.
struct Decoupe {
  std::string indice;
  std::string renvoi;
  std::string reste;  // everything after the first " $"
  long long p = 0;
  long long q = 0;
};

Decoupe decouper(std::string_view ligne) {
  Decoupe d;
  d.p = static_cast<long long>(texte::pos(",", ligne));
  d.q = static_cast<long long>(texte::pos(" $", ligne));
  d.indice = texte::copie(ligne, 1, d.p - 1);
  d.renvoi = texte::copie(ligne, d.p + 1, d.q - d.p - 1);
  d.reste = texte::finDepuis(ligne, d.q + 2);
  return d;
}

std::string assembler(std::string_view indice, std::string_view renvoi, std::string_view reste) {
  std::string t;
  t.reserve(indice.size() + renvoi.size() + reste.size() + 3);
  t.append(indice);
  t += ',';
  t.append(renvoi);
  t += " $";
  t.append(reste);
  return t;
}

std::string enleverZerosChamp(std::string_view champ) {
  int valeur = 0;
  if (texte::lireEntier(champ, valeur)) return std::to_string(valeur);
  const std::size_t premier = champ.find_first_not_of('0');
  return premier == std::string_view::npos ? std::string() : std::string(champ.substr(premier));
}

bool champFidele(std::string_view champ) { return champ.size() <= 5; }

// A field as the sort writes it back: digits only lose their leading zeros but the last digit;
// anything else its leading "0" characters; an empty field stays empty.
std::string zerosDeTete(std::string_view champ) {
  const bool chiffres = std::all_of(champ.begin(), champ.end(), [](char c) { return c >= '0' && c <= '9'; });
  std::size_t k = 0;
  while (k < champ.size() && champ[k] == '0' && (!chiffres || k + 1 < champ.size())) ++k;
  return std::string(champ.substr(k));
}

// The collation of Windows-1252 letters, in two tiers. `lettreDeBase` gives a letter's base
// letter with its case kept ("é" gives "e", "É" gives "E", "œ" gives "oe", "ß" gives "ss");
// other bytes stand for themselves. `majuscule` then folds the case of those base letters.
std::string_view lettreDeBase(unsigned char c) {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int k = 0; k < 256; ++k) t[static_cast<std::size_t>(k)] = std::string(1, static_cast<char>(k));
    const auto fixer = [&t](unsigned char code, const char* base) { t[code] = base; };
    for (unsigned char k = 0xC0; k <= 0xC5; ++k) fixer(k, "A");
    for (unsigned char k = 0xE0; k <= 0xE5; ++k) fixer(k, "a");
    fixer(0xC6, "AE");
    fixer(0xE6, "ae");
    fixer(0xC7, "C");
    fixer(0xE7, "c");
    for (unsigned char k = 0xC8; k <= 0xCB; ++k) fixer(k, "E");
    for (unsigned char k = 0xE8; k <= 0xEB; ++k) fixer(k, "e");
    for (unsigned char k = 0xCC; k <= 0xCF; ++k) fixer(k, "I");
    for (unsigned char k = 0xEC; k <= 0xEF; ++k) fixer(k, "i");
    fixer(0xD0, "D");
    fixer(0xF0, "d");
    fixer(0xD1, "N");
    fixer(0xF1, "n");
    for (unsigned char k = 0xD2; k <= 0xD6; ++k) fixer(k, "O");
    for (unsigned char k = 0xF2; k <= 0xF6; ++k) fixer(k, "o");
    fixer(0xD8, "O");
    fixer(0xF8, "o");
    for (unsigned char k = 0xD9; k <= 0xDC; ++k) fixer(k, "U");
    for (unsigned char k = 0xF9; k <= 0xFC; ++k) fixer(k, "u");
    fixer(0xDD, "Y");
    fixer(0xFD, "y");
    fixer(0xFF, "y");
    fixer(0x9F, "Y");
    fixer(0xDF, "ss");
    fixer(0x8A, "S");
    fixer(0x9A, "s");
    fixer(0x8C, "OE");
    fixer(0x9C, "oe");
    fixer(0x8E, "Z");
    fixer(0x9E, "z");
    return t;
  }();
  return table[c];
}

std::string sansAccents(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  for (const char c : t) r.append(lettreDeBase(static_cast<unsigned char>(c)));
  return r;
}

std::string sansCasse(std::string_view t) {
  std::string r(t);
  for (char& c : r) c = static_cast<char>(texte::majuscule(c));
  return r;
}

struct Element {
  std::string cle;          // the padded form, or the line itself without "$"
  std::string sansAccents;  // `cle` with base letters
  std::string primaire;     // `sansAccents` in upper case
  std::string sortie;       // what is written back
};

// The line takes its place by what is written back, so that a sorted key sorted again keeps
// its order.
Element element(const std::string& ligne) {
  Element e;
  if (ligne.find('$') == std::string::npos) {
    e.cle = ligne;
    e.sortie = ligne;
  } else {
    e.sortie = ligneTriee(ligne);
    e.cle = AjouteZeros(e.sortie);
  }
  e.sansAccents = sansAccents(e.cle);
  e.primaire = sansCasse(e.sansAccents);
  return e;
}

// The collation, as a French reader expects it: the keys are compared on their base letters
// regardless of case first ("éa" beside "ea", "œ" as "oe"), then on their case, then byte by
// byte; keys equal in every byte keep the order they had. Bytes compare as unsigned values, so
// digits come before letters.
bool avant(const Element& a, const Element& b) {
  if (a.primaire != b.primaire) return a.primaire < b.primaire;
  if (a.sansAccents != b.sansAccents) return a.sansAccents < b.sansAccents;
  return a.cle < b.cle;
}

void trierSegment(Cle& cle, std::size_t debut, std::size_t fin) {
  if (fin == debut) return;
  std::vector<Element> elements;
  elements.reserve(fin - debut);
  for (std::size_t i = debut; i < fin; ++i) elements.push_back(element(cle[i]));
  std::stable_sort(elements.begin(), elements.end(), avant);
  for (std::size_t k = 0; k < elements.size(); ++k) cle[debut + k] = std::move(elements[k].sortie);
}

}  // namespace

std::string AjouteZeros(std::string_view ligne) {
  const Decoupe d = decouper(ligne);
  return assembler(CompleterA5(d.indice), CompleterA5(d.renvoi), d.reste);
}

std::string EnleveZeros(std::string_view ligne) {
  const Decoupe d = decouper(ligne);
  return assembler(enleverZerosChamp(d.indice), enleverZerosChamp(d.renvoi), d.reste);
}

bool triReecritFidelement(std::string_view ligne) {
  const Decoupe d = decouper(ligne);
  if (d.p == 0 || d.q == 0 || d.q <= d.p) return false;
  return champFidele(d.indice) && champFidele(d.renvoi);
}

std::string ligneTriee(std::string_view ligne) {
  if (!triReecritFidelement(ligne)) return std::string(ligne);
  const Decoupe d = decouper(ligne);
  return assembler(zerosDeTete(d.indice), zerosDeTete(d.renvoi), d.reste);
}

void TrierCle(Cle& cle, std::string_view devient, Journal& journal) {
  journal.ajouter(cp1252::W("Je vais trier"));
  const std::size_t n = cle.size();
  std::size_t debutSegment = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!texte::commencePar(cle[i], devient)) continue;
    trierSegment(cle, debutSegment, i);
    debutSegment = i + 1;
  }
  trierSegment(cle, debutSegment, n);
  journal.ajouter(cp1252::W("Le tri semble avoir réussit"));
}

}  // namespace arbolys
