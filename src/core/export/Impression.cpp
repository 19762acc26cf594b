#include "core/export/Impression.h"

#include "core/text/Cp1252.h"

namespace arbolys::exportation {

std::string u8(std::string_view cp) { return cp1252::versUtf8(cp); }

// Characters of a UTF-8 text (its bytes that start a character).
std::size_t largeur(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Label of lead `k` of a couplet (UTF-8): "1.", "–", "1a.", "1'." with its back-reference.
std::string etiquette(const Section& s, const Couplet& c, std::size_t k, const OptionsExport& o) {
  std::string numero = u8(c.numero);
  if (o.renvoisArriere && k == 0 && c.parent != Aucun) numero += "(" + u8(s.couplets[c.parent].numero) + ")";
  switch (o.branches) {
    case StyleBranches::Tirets: return k == 0 ? numero + "." : "\u2013";
    case StyleBranches::Lettres: {
      std::string lettres;
      std::size_t n = k;
      do {
        lettres.insert(lettres.begin(), static_cast<char>('a' + n % 26));
        n = n / 26;
      } while (n-- > 0);
      if (k == 0) return numero + lettres + ".";
      return u8(c.numero) + lettres + ".";
    }
    case StyleBranches::Primes:
      if (k == 0) return numero + ".";
      return u8(c.numero) + std::string(k, '\'') + ".";
  }
  return numero;
}

// What a lead leads to, as printed (UTF-8).
std::string cibleImprimee(const ModeleCle& m, const Section& s, const Branche& b) {
  switch (b.cible) {
    case Cible::Couplet: return b.couplet != Aucun ? u8(s.couplets[b.couplet].numero) : u8(b.numeroCible);
    case Cible::Nom: return u8(b.nom);
    case Cible::SousCle:
      return b.sousCle != Aucun ? u8(m.nomSection(b.sousCle)) : u8(cp1252::W("Clé ") + b.numeroCible);
    case Cible::Vide: return "?";
  }
  return {};
}

// "Clé 2 – title" (UTF-8).
std::string enteteSection(const ModeleCle& m, std::size_t k) {
  const Section& s = m.sections[k];
  std::string t = u8(m.nomSection(k));
  if (!s.titre.empty()) t += " \u2013 " + u8(s.titre);
  return t;
}

bool avecEntetes(const ModeleCle& m) { return m.sections.size() > 1; }

}  // namespace arbolys::exportation
