// Character and search rules shared by every action and check.
//
// A key is a list of Windows-1252 byte strings. Positions follow the authors'
// habit of counting characters from 1; "position 0" means "absent". An empty
// searched text never occurs.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys {

using Ligne = std::string;
using Cle = std::vector<std::string>;

namespace texte {

constexpr char Tab = '\t';

// 1-based position of the first occurrence of `x` in `s`; 0 when absent or when `x` is empty.
std::size_t pos(std::string_view x, std::string_view s);
// 1-based position of the first occurrence of `x` in `s` at or after `depuis` (1-based); 0 when absent.
std::size_t posDepuis(std::string_view x, std::string_view s, std::size_t depuis);
// True when `x` is not empty and occurs anywhere in `s`.
bool contient(std::string_view s, std::string_view x);
// True when the first occurrence of `x` in `s` lies at position 1 (an empty `x` never does).
bool commencePar(std::string_view s, std::string_view x);
bool finitPar(std::string_view s, std::string_view x);

inline bool estChiffre(char c) { return c >= '0' && c <= '9'; }
inline unsigned char code(char c) { return static_cast<unsigned char>(c); }
// Upper-casing as the numbering rules see it: only 'a' to 'z' change.
inline unsigned char majuscule(char c) {
  const unsigned char u = code(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 32) : u;
}
inline bool estLettre(char c) {
  const unsigned char u = majuscule(c);
  return u >= 'A' && u <= 'Z';
}

// The characters of `s` from 1-based position `debut`, at most `longueur` of them.
// Out-of-range arguments are clamped, as authors' tools always did: a start
// below 1 counts from 1, a start past the end gives the empty text.
std::string copie(std::string_view s, long long debut, long long longueur);
// The same characters as `copie`, as a view of `s`.
std::string_view vue(std::string_view s, long long debut, long long longueur);
// The characters of `s` from 1-based position `debut` to the end.
std::string finDepuis(std::string_view s, long long debut);
// Removes `n` characters at 1-based position `debut` (clamped; nothing when out of range).
void supprimer(std::string& s, long long debut, long long n);
// Inserts `x` before 1-based position `debut` (clamped to the ends).
void inserer(std::string& s, long long debut, std::string_view x);

// Replaces every occurrence of `a` by `b`, the search starting again from the start of the
// text after each replacement, so an occurrence made of inserted text and the text around it
// is replaced too ("aaaa", "aa" by "a" gives "a"). Only occurrences whose first character
// lies at or before `limite` (1-based) are replaced, and the work stops at the first one found
// beyond it; pass `SansLimite` for none.
//
// Linear in the text: the left-most occurrence is also the earliest-ending one, so a single
// left-to-right scan that re-reads each inserted text finds exactly the occurrence that a
// restart from the start would find.
//
// When `b` contains `a` the rule above never ends. We then replace each occurrence once and
// carry on after the inserted text, the way ordinary "replace all" commands do. Every other
// case gets the exact restart result, however many replacements it takes ("b" x 2,000 then
// "a" x 2,000 with "ba" by "ab": four million), except when a lengthening replacement would
// make the text more than sixteen times its size (plus 64 KiB): the inserted text then keeps
// rebuilding `a` with its neighbours, perhaps forever, and the rest of the text gets the
// replace-once treatment.
//
// Throws LigneTropLongue (core/text/Limites.h), `s` unchanged, when the result would be longer
// than LongueurLigneMaximum.
constexpr long long SansLimite = std::numeric_limits<long long>::max();
std::size_t remplacerTout(std::string& s, std::string_view a, std::string_view b, long long limite = SansLimite);

// Removes the first occurrence of `x` again and again while it occurs (a removal that joins
// two pieces into a new `x` removes that one too).
void supprimerTout(std::string& s, std::string_view x);

// Digits '0' to '9' read from the first character up to the first character whose
// upper-cased code is 'A' (65) or more; every other character below 'A' is passed over.
struct ChiffresLus {
  std::string chiffres;  // the digits gathered, possibly none
  std::size_t position;  // 1-based position where the reading stopped (length + 1 when nothing stopped it)
};
ChiffresLus ChiffresAvantLettre(std::string_view s);

// Value of a couplet label written in letters: each character at position s (1..L) adds
// (upper-cased code - 64) + (L - s) * 26. 'A' is 1, "AA" 28, "ZZ" 78; empty is 0.
long long ValeurLettres(std::string_view etiquette);

// The one reader of whole numbers in decimal (order texts, analysis, sort, settings files): an
// optional sign, then at least one digit, nothing else (no blank). Any number of digits is
// read; the value is clamped to 32-bit integers and `exact` says whether it fitted.
struct EntierLu {
  int valeur;
  bool exact;
};
std::optional<EntierLu> lireEntierDecimal(std::string_view s);
// A whole number as above that fits in 32 bits; false for any other text.
bool lireEntier(std::string_view s, int& valeur);
// A whole number as above, clamped to 32-bit integers ("99999999999" gives 2147483647).
std::optional<int> lireEntierBorne(std::string_view s);

// `s` without the characters of `blancs` at its two ends (by default space and tab).
std::string rogner(std::string_view s, std::string_view blancs = " \t");
// The words of `s`: its runs of characters that are not `blancs`, in order.
std::vector<std::string> mots(std::string_view s, std::string_view blancs = " \t");

}  // namespace texte
}  // namespace arbolys
