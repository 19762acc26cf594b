#include "core/analysis/TriCle.h"

#include <algorithm>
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

bool chiffresSeuls(std::string_view champ) {
  return !champ.empty() && std::all_of(champ.begin(), champ.end(), texte::estChiffre);
}

bool champFidele(std::string_view champ) {
  if (champ.size() > 5) return false;
  return chiffresSeuls(champ) || enleverZerosChamp(CompleterA5(champ)) == champ;
}

// Case folding of Windows-1252 letters, ASCII and accented: lower case to upper case. "ÿ"
// (0xFF) folds to "Ÿ" (0x9F), "š" to "Š", "œ" to "Œ", "ž" to "Ž"; "÷" (0xF7) and "ß" (0xDF)
// have no upper case.
unsigned char majusculeCp1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
  }
}

std::string replier(std::string_view t) {
  std::string r(t);
  for (char& c : r) c = static_cast<char>(majusculeCp1252(static_cast<unsigned char>(c)));
  return r;
}

struct Element {
  std::string cle;       // the padded form, or the line itself without "$"
  std::string cleRepliee;
  std::string sortie;    // what is written back
};

Element element(const std::string& ligne) {
  Element e;
  if (ligne.find('$') == std::string::npos) {
    e.cle = ligne;
    e.sortie = ligne;
  } else {
    e.cle = AjouteZeros(ligne);
    e.sortie = triReecritFidelement(ligne) ? EnleveZeros(e.cle) : ligne;
  }
  e.cleRepliee = replier(e.cle);
  return e;
}

// The collation: the keys are compared byte by byte after folding letter case (Windows-1252
// letters, accented ones included); keys equal after folding are ordered by their own bytes,
// and keys equal in every byte keep the order they had. Bytes compare as unsigned values, so
// digits come before letters and accented letters after "Z".
bool avant(const Element& a, const Element& b) {
  if (a.cleRepliee != b.cleRepliee) return a.cleRepliee < b.cleRepliee;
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
  if (d.p == 0 || d.q <= d.p) return false;
  return champFidele(d.indice) && champFidele(d.renvoi);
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
