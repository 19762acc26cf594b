/*
 * Shared pieces of the printed exports: the French and English word sets, lead labels in three
 * styles, targets and section names as printed text, and a reached name split into runs. Text
 * comes in as Windows-1252 and goes out as UTF-8 through `u8`.
 */
#include "core/export/Impression.h"

#include "core/text/Cp1252.h"

namespace arbolys::exportation {

namespace {

// The initializer is positional, so the values must follow the order of the fields of `Libelles`.
constexpr Libelles Francais{
    "fr",
    "french",
    "Clé principale",
    "Clé ",
    "Clé de détermination",
    "Clé interactive",
    "Choisissez une branche (touches 1 à 9 au clavier, ? si vous n’êtes pas sûr) ; Retour arrière revient "
    "d’une étape, Échap recommence.",
    "← Étape précédente",
    "Recommencer",
    "Chemin parcouru",
    "Aucun choix pour l’instant.",
    "Noms encore possibles",
    "Noms écartés",
    "Chercher un nom",
    "Clé complète",
    "% Clé de détermination, écrite par Arbolys. Compiler avec pdflatex.",
    "Figure",
};

constexpr Libelles Anglais{
    "en",
    "english",
    "Main key",
    "Key ",
    "Identification key",
    "Interactive key",
    "Choose a lead (keys 1 to 9, ? when you are not sure); Backspace goes back one step, Escape starts again.",
    "← Previous step",
    "Start again",
    "Path so far",
    "No choice yet.",
    "Names still possible",
    "Names left out",
    "Find a name",
    "Complete key",
    "% Identification key, written by Arbolys. Compile with pdflatex.",
    "Figure",
};

}  // namespace

// Any language but English, and an unset option, gives French.
const Libelles& libelles(Langue langue) { return langue == Langue::Anglais ? Anglais : Francais; }
const Libelles& libelles(const OptionsExport& o) { return libelles(o.langue.value_or(Langue::Francais)); }

std::string u8(std::string_view cp) { return cp1252::versUtf8(cp); }

// Characters of a UTF-8 text (its bytes that start a character).
std::size_t largeur(std::string_view utf8) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character, so "Clé" is four bytes but three characters.
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Label of lead `k` of a couplet (UTF-8): "1.", "–", "1a.", "1'." with its back-reference.
std::string etiquette(const Section& s, const Couplet& c, std::size_t k, const OptionsExport& o) {
  std::string numero = u8(c.numero);
  // Only the first lead carries the back-reference to the parent couplet, as in "3(1).".
  if (o.renvoisArriere && k == 0 && c.parent != Aucun) numero += "(" + u8(s.couplets[c.parent].numero) + ")";
  switch (o.branches) {
    case StyleBranches::Tirets: return k == 0 ? numero + "." : "\u2013";
    case StyleBranches::Lettres: {
      std::string lettres;
      std::size_t n = k;
      // The letters count in bijective base 26: k = 0 gives "a", 25 gives "z", 26 gives "aa" and
      // 27 gives "ab"; the post-decrement makes each further letter start at "a".
      do {
        lettres.insert(lettres.begin(), static_cast<char>('a' + n % 26));
        n = n / 26;
      } while (n-- > 0);
      if (k == 0) return numero + lettres + ".";
      // Later leads take the bare number: "3b.", not "3(1)b.".
      return u8(c.numero) + lettres + ".";
    }
    case StyleBranches::Primes:
      if (k == 0) return numero + ".";
      // One prime is added per rank: "3'.", then "3''.".
      return u8(c.numero) + std::string(k, '\'') + ".";
  }
  return numero;
}

std::string nomSection(const ModeleCle& m, std::size_t k, const OptionsExport& o) {
  const Libelles& l = libelles(o);
  if (k == 0) return l.clePrincipale;
  return l.cle + u8(m.sections[k].numero);
}

std::string cibleImprimee(const ModeleCle& m, const Section& s, const Branche& b, const OptionsExport& o) {
  switch (b.cible) {
    // An unresolved couplet or sub-key is printed from its number as written in the lead.
    case Cible::Couplet: return b.couplet != Aucun ? u8(s.couplets[b.couplet].numero) : u8(b.numeroCible);
    case Cible::Nom: return u8(sansEmphase(b.nom));
    case Cible::SousCle: return b.sousCle != Aucun ? nomSection(m, b.sousCle, o) : libelles(o).cle + u8(b.numeroCible);
    case Cible::Vide: return "?";
  }
  return {};
}

std::string enteteSection(const ModeleCle& m, std::size_t k, const OptionsExport& o) {
  const Section& s = m.sections[k];
  std::string t = nomSection(m, k, o);
  if (!s.titre.empty()) t += " \u2013 " + u8(sansEmphase(s.titre));
  return t;
}

// Headings are needed only when there are sections beyond the main key.
bool avecEntetes(const ModeleCle& m) { return m.sections.size() > 1; }

std::vector<Segment> segmentsCible(std::string_view nomCp1252) {
  const PartiesNom p = decouperNom(nomCp1252);
  std::vector<Segment> v = p.segmentsNom;
  if (!p.autorite.empty()) v.push_back({" " + p.autorite, false});
  if (!p.remarque.empty()) v.push_back({p.avantRemarque + p.remarque, false});
  return v;
}

}  // namespace arbolys::exportation
