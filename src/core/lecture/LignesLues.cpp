/*
 * Reads one line of a printed key at a time: it finds the label that opens a lead, cuts the
 * end-point off the lead's text, tells what kind of end-point it is, and spots page furniture,
 * titles and headings. Characters are taken as UTF-8 code points, and any byte that does not start
 * a valid sequence counts as a code point of its own value, so Windows-1252 text is read through
 * the same helpers. lireEtiquette tries each kind of label in a fixed order and takes the first
 * that matches. couperFin tries each separator in a fixed order and accepts a cut only when
 * genreFin recognises what follows it. The functions share no state and depend only on their
 * string arguments.
 */
#include "core/lecture/LignesLues.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys::lecture {

// Precondition: i is inside s. A lead byte at 0xC0 or above must be followed by enough 10xxxxxx
// bytes. Otherwise the byte's own value is returned with length 1. Example: "\xC3\xA9" gives 0xE9
// with length 2, while a lone 0xE9 followed by 'a' gives 0xE9 with length 1.
char32_t pointUtf8(std::string_view s, std::size_t i, std::size_t& longueur) {
  const auto u = static_cast<unsigned char>(s[i]);
  longueur = 1;
  if (u < 0x80) return u;
  std::size_t n = u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) return u;
  // The payload mask for the lead byte depends on the sequence length: 0x1F for two bytes, 0x0F
  // for three, 0x07 for four.
  char32_t c = u & (0x3F >> (n - 1));
  for (std::size_t k = 1; k < n; ++k) {
    const auto v = static_cast<unsigned char>(s[i + k]);
    if ((v & 0xC0) != 0x80) return u;
    c = (c << 6) | (v & 0x3F);
  }
  longueur = n;
  return c;
}

// Case is known only for ASCII, Latin-1 (multiplication and division signs excluded), the even and
// odd code points of U+0100..U+017F, and the basic Greek range. Every other character is neither
// capital nor small.
bool estMajusculeU(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x100 && c <= 0x17F && c % 2 == 0) ||
         (c >= 0x391 && c <= 0x3A9);
}
bool estMinusculeU(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x100 && c <= 0x17F && c % 2 == 1) ||
         (c >= 0x3B1 && c <= 0x3C9);
}
bool estLettreU(char32_t c) { return estMajusculeU(c) || estMinusculeU(c); }

// Counts every byte except UTF-8 continuation bytes, so a two-byte "é" counts as one. This gives
// the character columns stored in Coupe::colonne.
std::size_t caracteres(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

namespace {

bool blanc(char c) { return c == ' ' || c == '\t'; }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

// The code point at `i`, or 0 past the end.
char32_t a(std::string_view s, std::size_t i, std::size_t* n = nullptr) {
  std::size_t l = 0;
  // A length of 0 past the end is the stop signal that the prime loop in lireNombre and the symbol
  // loop in lireEtiquette test.
  if (i >= s.size()) {
    if (n) *n = 0;
    return 0;
  }
  const char32_t c = pointUtf8(s, i, l);
  if (n) *n = l;
  return c;
}

bool estTiretU(char32_t c) { return c == '-' || c == 0x2013 || c == 0x2014 || c == 0x2212; }
// Straight and typographic primes, quotes, the backtick and the acute accent all count, so "5'",
// "5’" and "5´" all mark a second lead.
bool estPrimeU(char32_t c) {
  return c == '\'' || c == 0x2032 || c == 0x2033 || c == 0x2019 || c == '`' || c == 0xB4 || c == '"' || c == 0x201D;
}
bool estGrecMinuscule(char32_t c) { return c >= 0x3B1 && c <= 0x3C9; }
bool estSymbole(char32_t c) { return c == '*' || c == 0x2020 || c == 0x2021 || c == 0xA7 || c == 0xB6 || c == 0x2022; }

std::size_t espacesDepuis(std::string_view s, std::size_t i) {
  while (i < s.size() && blanc(s[i])) ++i;
  return i;
}

// Writes a code point back as UTF-8. A label class or value built from a decoded character is
// therefore always UTF-8, even when the line was Windows-1252.
std::string encode(char32_t c) {
  std::string r;
  if (c < 0x80) r += static_cast<char>(c);
  else if (c < 0x800) {
    r += static_cast<char>(0xC0 | (c >> 6));
    r += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    r += static_cast<char>(0xE0 | (c >> 12));
    r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    r += static_cast<char>(0xF0 | (c >> 18));
    r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (c & 0x3F));
  }
  return r;
}

// Only I, V, X and L, at most six of them, with no check of their order: "XIV" and "IIII" both
// pass.
bool romain(std::string_view s) {
  return !s.empty() && s.size() <= 6 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c == 'I' || c == 'V' || c == 'X' || c == 'L'; });
}

// The kind of a short label text: "1", "A", "a", "I" (roman), a symbol, "α".
std::string classeDe(std::string_view t) {
  while (!t.empty() && (t.back() == '.' || t.back() == ')')) t.remove_suffix(1);
  // Trailing points and parentheses are dropped first, so "a." and "a)" get the same class. A text
  // that is nothing but these gives "?".
  if (t.empty()) return "?";
  if (std::all_of(t.begin(), t.end(), chiffre)) return "1";
  // A lone "I" falls through to "A" as a capital letter; only two numerals or more count as roman.
  if (romain(t) && t.size() > 1) return "I";
  const char32_t c = a(t, 0);
  if (estMajusculeU(c)) return "A";
  if (estMinusculeU(c)) return "a";
  // Any other text is its own class, cut to four bytes, so "*" has the class "*".
  return std::string(t.substr(0, 4));
}

// After a label: spaces, a tab, the end, or a dash leader ("1. - Leaves").
bool finEtiquette(std::string_view s, std::size_t i) { return i >= s.size() || blanc(s[i]); }

// longueur is where the lead's text begins, after the label and its blanks: for "12. Leaves" the
// label ends at 3 and longueur is 4.
Etiquette fini(Etiquette e, std::string_view s, std::size_t i) {
  e.longueur = espacesDepuis(s, i);
  return e;
}

// A number label: "12", "12.", "12)", "(12)", "12'", "12''", "12a", "12b.", "4(1).", with
// OCR letters among the digits ("I2", "2o", "l.").
Etiquette lireNombre(std::string_view s) {
  Etiquette e;
  std::size_t i = 0;
  const bool parenthese = !s.empty() && s[0] == '(';
  if (parenthese) ++i;
  std::string chiffres;
  bool vrai = false, ocr = false;
  while (i < s.size()) {
    const char c = s[i];
    if (chiffre(c)) {
      chiffres += c;
      vrai = true;
    } else if (c == 'I' || c == 'l') {
      chiffres += '1';
      ocr = true;
    } else if ((c == 'o' || c == 'O') && !chiffres.empty()) {
      chiffres += '0';
      ocr = true;
    } else {
      break;
    }
    ++i;
  }
  // More than four digits, as in a year, is not a couplet number.
  if (chiffres.empty() || chiffres.size() > 4) return {};
  // OCR letters alone ("I", "lo") only make a label with a prime or a point right after them.
  std::size_t longueurPrime = 0;
  const char32_t apres = a(s, i, &longueurPrime);
  // Without a real digit, the OCR letters need a prime right after them, or a point after one or
  // two of them.
  if (!vrai && !(estPrimeU(apres) || (apres == '.' && !chiffres.empty() && chiffres.size() <= 2))) return {};
  // An OCR "I." or "l." is left to the letter reading further down in lireEtiquette, which takes
  // it first.
  if (!vrai && apres == '.' && chiffres == "1") return {};  // "I." is a roman one as well: read as such
  // A decimal number such as "2.5" or "2,5" is text.
  if (i < s.size() && (s[i] == '.' || s[i] == ',') && i + 1 < s.size() && chiffre(s[i + 1])) return {};  // 2.5
  // A range such as "6-10" or "6–10" is text: a dash followed by a digit refuses the label.
  if (i < s.size() && estTiretU(a(s, i)) && i + 1 < s.size()) {
    std::size_t l = 0;
    a(s, i, &l);
    if (i + l < s.size() && chiffre(s[i + l])) return {};  // 6-10
  }
  e.genre = Etiquette::Nombre;
  e.classe = "1";
  e.numero = std::stol(chiffres);
  e.valeur = chiffres;
  e.ocr = ocr;
  // After the number, in any order: a letter (1a / 1b, 1A / 1B), primes, a back-reference 4(1).
  for (int tour = 0; tour < 3; ++tour) {
    // Each of the three passes may take one suffix letter, any primes and one back-reference, so
    // "12b'" is read whatever the order of its parts. The letter counts only in a..e or A..E and
    // only before a point, ')', a blank, a prime, '(' or the end. A letter other than a or A, or
    // any prime, sets second: "12a" is a first lead, "12b" and "5'" are second leads.
    if (i < s.size()) {
      const char c = s[i];
      const bool lettre = (c >= 'a' && c <= 'e') || (c >= 'A' && c <= 'E');
      const char suivant = i + 1 < s.size() ? s[i + 1] : ' ';
      if (lettre && (suivant == '.' || suivant == ')' || blanc(suivant) || suivant == '\'' || suivant == '(')) {
        e.second = e.second || (c != 'a' && c != 'A');
        ++i;
      }
    }
    for (;;) {
      std::size_t l = 0;
      const char32_t c = a(s, i, &l);
      if (l == 0 || !estPrimeU(c)) break;
      e.second = true;
      i += l;
    }
    // A back-reference such as "(1)" in "4(1)." is skipped only when it holds digits and is
    // closed. Its number is not kept.
    if (i < s.size() && s[i] == '(') {
      std::size_t j = i + 1;
      while (j < s.size() && chiffre(s[j])) ++j;
      if (j > i + 1 && j < s.size() && s[j] == ')') i = j + 1;
    }
  }
  // A label that opened with '(' must close with ')' after its suffixes, as in "(12)".
  if (parenthese) {
    if (i >= s.size() || s[i] != ')') return {};
    ++i;
  }
  if (i < s.size() && (s[i] == '.' || s[i] == ')')) ++i;
  // After one optional point or ')' there must be a blank or the end of the line. The only
  // exception is a point directly before a letter, as in "1.Leaves".
  if (!finEtiquette(s, i)) {
    // "1.Leaves": a point right before a letter still ends the label.
    if (!(i > 0 && s[i - 1] == '.' && estLettreU(a(s, i)))) return {};
  }
  // A number before a measure is text: "2 mm", "6 x 4".
  const std::size_t j = espacesDepuis(s, i);
  const std::string_view reste = s.substr(j);
  for (std::string_view unite : {"mm", "cm", "dm", "m ", "x ", "\xC3\x97", "\xC2\xB5m", "%"}) {
    // The number is text when exactly one space, and no point, stands between it and one of these
    // units. So "2 mm" is refused, while "2. mm" and "2  mm" still give labels.
    if (reste.substr(0, unite.size()) == unite && i == j - 1 && s[i - 1] != '.') return {};
  }
  return fini(e, s, i);
}

}  // namespace

// Trims spaces and tabs only.
std::string rogne(std::string_view s) {
  std::size_t d = 0, f = s.size();
  while (d < f && blanc(s[d])) ++d;
  while (f > d && blanc(s[f - 1])) --f;
  return std::string(s.substr(d, f - d));
}

// The kinds of label are tried in this order: emphasis, brackets, symbols, Greek, dashes, word
// with label, numbers, letters, roman numerals. The first match wins. When nothing matches, a
// default Etiquette is returned. The roman branch is reached only when the letter reading fails,
// as for "IV." or "XII.".
Etiquette lireEtiquette(std::string_view s) {
  if (s.empty()) return {};
  // Emphasis marks around the label: _a._, =B.=
  if ((s[0] == '_' || s[0] == '=') && s.size() > 2) {
    const std::size_t fin = s.find(s[0], 1);
    // The closing mark must lie within 8 bytes, and the inner label must cover the whole inner
    // text. For "_a._ Leaves", the closing '_' is at 3, the inner "a." has length 2, and the
    // lead's text starts at 5.
    if (fin != std::string_view::npos && fin <= 8 && fin > 1) {
      Etiquette dedans = lireEtiquette(s.substr(1, fin - 1));
      if (dedans.genre != Etiquette::Aucune && dedans.longueur >= fin - 1 && finEtiquette(s, fin + 1))
        return fini(dedans, s, fin + 1);
    }
  }
  // Bracketed labels, repeated for the next alternatives: [A.], [1.], [*], [*][*], [+][+].
  if (s[0] == '[') {
    std::size_t i = 0;
    std::string classe, valeur;
    while (i < s.size() && s[i] == '[') {
      const std::size_t fin = s.find(']', i);
      // Each bracket must hold 1 to 5 bytes. The class comes from the first bracket's content and
      // the value joins every bracket.
      if (fin == std::string_view::npos || fin - i > 6 || fin == i + 1) break;
      const std::string_view dedans = s.substr(i + 1, fin - i - 1);
      if (classe.empty()) classe = "[" + classeDe(dedans) + "]";
      valeur += std::string(s.substr(i, fin - i + 1));
      i = fin + 1;
    }
    if (!classe.empty() && finEtiquette(s, i)) {
      Etiquette e;
      e.genre = Etiquette::Crochets;
      e.classe = classe;
      e.valeur = valeur;
      // A label is second only when its value is more than one byte longer than its class. "[*]"
      // (3 bytes against 3) and "[A.]" (4 against 3) are first leads; "[*][*]" (6 against 3) is a
      // second lead.
      e.second = valeur.size() > classe.size() + 1;
      return fini(e, s, i);
    }
  }
  // Symbols, repeated for the next alternatives: *, **, * *, †, † †, ‡, §.
  {
    std::size_t n = 0;
    const char32_t c = a(s, 0, &n);
    if (estSymbole(c)) {
      // Counts repeats of the same symbol, with at most one space between them: "* * Leaves" gives
      // a count of 2 and the value "*2".
      std::size_t i = n, compte = 1;
      for (;;) {
        std::size_t j = i;
        if (j < s.size() && s[j] == ' ') ++j;
        std::size_t m = 0;
        if (a(s, j, &m) != c || m == 0) break;
        i = j + m;
        ++compte;
      }
      if (i < s.size() && s[i] == '.') ++i;
      if (finEtiquette(s, i)) {
        Etiquette e;
        e.genre = Etiquette::Symbole;
        e.classe = encode(c);
        e.valeur = e.classe + std::to_string(compte);
        e.second = compte > 1;
        // "§ 1." : the section sign with its number.
        const std::size_t j = espacesDepuis(s, i);
        // For the section sign, a number label that follows replaces the count in the value, and
        // the lead's text starts after that number.
        if (c == 0xA7) {
          Etiquette n2 = lireNombre(s.substr(j));
          if (n2.genre == Etiquette::Nombre) {
            e.valeur = e.classe + n2.valeur;
            return fini(e, s, j + n2.longueur);
          }
        }
        return fini(e, s, i);
      }
    }
  }
  // Greek letters: α. β.
  {
    std::size_t n = 0;
    const char32_t c = a(s, 0, &n);
    // A Greek small letter needs a point or ')' right after it. Every letter other than alpha is a
    // second lead.
    if (estGrecMinuscule(c) && n < s.size() && (s[n] == '.' || s[n] == ')') && finEtiquette(s, n + 1)) {
      Etiquette e;
      e.genre = Etiquette::Grec;
      e.classe = "\xCE\xB1";
      e.valeur = encode(c);
      e.second = c != 0x3B1;
      return fini(e, s, n + 1);
    }
  }
  // Dashes that stand for the second lead's label.
  {
    std::size_t n = 0;
    const char32_t c = a(s, 0, &n);
    if (estTiretU(c)) {
      std::size_t i = n;
      while (i < s.size() && s[i] == '-') ++i;
      // A run of dashes counts only when a blank follows it, so "-5" is no label. A dash label is
      // always a second lead.
      if (i < s.size() && blanc(s[i])) {
        Etiquette e;
        e.genre = Etiquette::Tiret;
        e.classe = "-";
        e.valeur = "-";
        e.second = true;
        return fini(e, s, i);
      }
    }
  }
  // A word and a label: "DIVISION A.", "SECT. I.", "Tribe II.", "CLASS I."
  {
    std::size_t i = 0;
    bool majuscules = true;
    std::size_t lettres = 0;
    while (i < s.size()) {
      std::size_t n = 0;
      const char32_t c = a(s, i, &n);
      if (estLettreU(c)) {
        ++lettres;
        if (!estMajusculeU(c)) majuscules = false;
      } else if (c != '-' && c != '.') {
        break;
      }
      i += n;
    }
    // The word is 3 to 10 letters, possibly with hyphens and points, starts with a capital and is
    // followed by a space. For "SECT. I." the word run is "SECT." with 4 letters, so i is 5.
    if (lettres >= 3 && lettres <= 10 && i < s.size() && s[i] == ' ' && estMajusculeU(a(s, 0))) {
      const std::size_t j = espacesDepuis(s, i);
      std::size_t k = j;
      while (k < s.size() && (std::isalnum(static_cast<unsigned char>(s[k])) != 0)) ++k;
      const std::string_view etiquette = s.substr(j, k - j);
      const bool ro = romain(etiquette);
      const bool lettre = etiquette.size() == 1 && etiquette[0] >= 'A' && etiquette[0] <= 'Z';
      const bool nombre = !etiquette.empty() && std::all_of(etiquette.begin(), etiquette.end(), chiffre);
      // A roman label is accepted after a word in any case, as in "Tribe II.". A letter or number
      // label needs a word in capitals: "DIVISION A." is read, "Tribe A." is not.
      if (k < s.size() && s[k] == '.' && finEtiquette(s, k + 1) && ((majuscules && (ro || lettre || nombre)) || ro)) {
        std::string mot;
        for (char c : s.substr(0, i))
          if (c != '.') mot += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Etiquette e;
        e.genre = Etiquette::Mot;
        // The class keeps the word in lower case, without its points, together with the kind of
        // label. "DIVISION B." gives the class "division:A" and the value "division:AB". Only I, A
        // and 1 are first leads.
        e.classe = mot + ":" + (ro ? "I" : lettre ? "A" : "1");
        e.valeur = e.classe + std::string(etiquette);
        e.second = !(etiquette == "I" || etiquette == "A" || etiquette == "1");
        return fini(e, s, k + 1);
      }
    }
  }
  // Numbers.
  {
    Etiquette e = lireNombre(s);
    if (e.genre == Etiquette::Nombre) return e;
  }
  // Letters, doubled for the next alternatives: A. AA. a) (a) aa.
  {
    std::size_t i = 0;
    const bool parenthese = s[0] == '(';
    if (parenthese) ++i;
    const char c = i < s.size() ? s[i] : '\0';
    // One letter repeated up to four times, then a point or ')'. An opening '(' needs a ')'. "AA."
    // gives class "A", value "A" and a second lead; "(a)" gives a first lead.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      std::size_t j = i;
      while (j < s.size() && s[j] == c) ++j;
      const std::size_t compte = j - i;
      const bool ferme = j < s.size() && (s[j] == '.' || s[j] == ')');
      if (compte <= 4 && ferme && (!parenthese || s[j] == ')') && finEtiquette(s, j + 1)) {
        Etiquette e;
        e.genre = Etiquette::Lettre;
        e.classe = (c >= 'a') ? "a" : "A";
        e.valeur = std::string(1, c);
        e.second = compte > 1;
        return fini(e, s, j + 1);
      }
      // A roman numeral: "II. PERISTOME ...".
      std::size_t k = i;
      while (k < s.size() && (s[k] == 'I' || s[k] == 'V' || s[k] == 'X')) ++k;
      // The roman reading takes no parenthesis.
      if (!parenthese && k > i && k < s.size() && s[k] == '.' && finEtiquette(s, k + 1)) {
        Etiquette e;
        e.genre = Etiquette::Romain;
        e.classe = "I";
        e.valeur = std::string(s.substr(i, k - i));
        e.second = e.valeur != "I";
        return fini(e, s, k + 1);
      }
    }
  }
  return {};
}

namespace {

// The end-point without what only decorates it: emphasis, arrows, "go to", a final point.
std::string nettoyerFin(std::string_view t) {
  // Each prefix is stripped at most once, in the order listed, so "-> see 12." loses "->" and then
  // "see ".
  std::string s = rogne(t);
  for (std::string_view debut : {"\xE2\x86\x92", "->", "go to ", "see ", "voir ", "Go to ", "See ", "Voir "}) {
    if (s.rfind(debut, 0) == 0) s = rogne(std::string_view(s).substr(debut.size()));
  }
  std::string r;
  // Emphasis marks are removed anywhere in the text, not only at its ends. Trailing points and
  // spaces go last, so "12." gives "12".
  for (char c : s)
    if (c != '_' && c != '=' && c != '*') r += c;
  r = rogne(r);
  while (!r.empty() && (r.back() == '.' || r.back() == ' ')) r.pop_back();
  return r;
}

std::vector<std::string> mots(std::string_view s) { return texte::mots(s); }

}  // namespace

GenreFin genreFin(std::string_view brut) {
  std::string t = nettoyerFin(brut);
  // The kinds are tried in order: couplet number, list, name. An empty end-point, or one over 100
  // bytes after cleaning, is none of them.
  if (t.empty() || t.size() > 100) return GenreFin::Aucune;
  // A couplet number: 2, (2), 2a.
  {
    std::string_view v = t;
    if (v.front() == '(' && v.back() == ')') v = v.substr(1, v.size() - 2);
    std::size_t i = 0;
    while (i < v.size() && chiffre(v[i])) ++i;
    // One to four digits, optionally in parentheses, and optionally followed by a single letter
    // a..e: "(12)" and "2a" are numbers, "12f" is not.
    if (i > 0 && i <= 4 && (i == v.size() || (i + 1 == v.size() && v[i] >= 'a' && v[i] <= 'e')))
      return GenreFin::Numero;
  }
  // Species or genus numbers: "78, 79, 80", "Sp. 93-95", "No. 2", "36-41", "108, C. arenaria".
  {
    std::string_view v = t;
    // A numbered prefix, digits then a comma or dash then a digit ("36-41"), or digits, a comma
    // and a capital ("108, C. arenaria") make a list.
    for (std::string_view p : {"Sp. ", "Sp.", "Spp. ", "No. ", "Nos. ", "Nos ", "No ", "n. ", "N\xC2\xB0 "}) {
      if (v.substr(0, p.size()) == p && v.size() > p.size() && chiffre(v[p.size()])) return GenreFin::Liste;
    }
    std::size_t i = 0;
    while (i < v.size() && chiffre(v[i])) ++i;
    if (i > 0 && i < v.size() && (v[i] == ',' || estTiretU(a(v, i)))) {
      std::size_t n = 0;
      a(v, i, &n);
      const std::size_t j = espacesDepuis(v, i + n);
      if (j < v.size() && chiffre(v[j])) return GenreFin::Liste;
      if (v[i] == ',' && j < v.size() && estMajusculeU(a(v, j))) return GenreFin::Liste;
    }
  }
  // A name: with its number in the treatment before it ("5. P. rigida", "2. *Everniopsis"),
  // its authority, a page, a remark; a group or table ("Group B", "Tableau II").
  {
    std::string_view v = t;
    std::size_t i = 0;
    while (i < v.size() && chiffre(v[i])) ++i;
    // A leading number followed by a point or space is skipped: "5. P. rigida" is judged on "P.
    // rigida". Digits followed by anything else make the end-point none.
    if (i > 0 && i < v.size() && (v[i] == '.' || v[i] == ' ')) v = v.substr(espacesDepuis(v, i + 1));
    else if (i > 0) return GenreFin::Aucune;
    if (v.empty()) return GenreFin::Aucune;
    const std::vector<std::string> m = mots(v);
    if (m.empty() || m.size() > 9) return GenreFin::Aucune;
    // Text ending on ':' or ',', or holding ';', reads as a clause rather than a name.
    if (v.back() == ':' || v.back() == ',' || v.find(';') != std::string_view::npos) return GenreFin::Aucune;
    const char32_t premier = a(v, 0);
    if (estMajusculeU(premier)) return GenreFin::Nom;
    // A lower-case start is a name only when the second word starts with a capital and there are
    // at most five words.
    if (estMinusculeU(premier) && m.size() >= 2) {
      // "sect. Mezierea", "some SAXIFRAGACEÆ": a lower-case word before a capitalised one.
      if (estMajusculeU(a(m[1], 0)) && m.size() <= 5) return GenreFin::Nom;
    }
  }
  return GenreFin::Aucune;
}

namespace {
Coupe couperFinBrut(std::string_view corps, bool nombreNu);
}  // namespace

// Cuts the end-point, then tidies the text. For "margin .. 4" the cut leaves "margin .." and the
// end "4". The two trailing points are counted and dropped, giving "margin". A single point, as in
// "ovate. 4", stays in the text.
Coupe couperFin(std::string_view corps, bool nombreNu) {
  Coupe c = couperFinBrut(corps, nombreNu);
  // A short leader of two points left before the end-point ("margin .. 4") is no part of the text.
  std::size_t f = c.texte.size(), points = 0;
  while (f > 0 && (c.texte[f - 1] == '.' || c.texte[f - 1] == ' ')) {
    points += c.texte[f - 1] == '.';
    --f;
  }
  if (points >= 2 && !c.fin.empty()) c.texte = rogne(std::string_view(c.texte).substr(0, f));
  return c;
}

namespace {
// The separators are tried in order: tab, leader dots, runs of spaces, dash, colon, then a bare
// number. The first usable cut wins. colonne is the character column where the end-point's field
// starts, or where the separator starts. With no cut, the whole trimmed line is text.
Coupe couperFinBrut(std::string_view corps, bool nombreNu) {
  Coupe c;
  std::string s = rogne(corps);
  // A tab: the end-point is the last field.
  if (const std::size_t tab = s.rfind('\t'); tab != std::string::npos) {
    // The last tab splits the line, and earlier tabs become spaces in the text.
    std::string fin = rogne(std::string_view(s).substr(tab + 1));
    std::string texte = rogne(std::string_view(s).substr(0, tab));
    std::replace(texte.begin(), texte.end(), '\t', ' ');
    c.texte = texte;
    c.fin = fin;
    c.genre = genreFin(fin);
    c.separateur = Separateur::Tabulation;
    c.colonne = caracteres(std::string_view(s).substr(0, tab));
    // An unrecognised last field is glued back onto the text. The separator and column stay set.
    if (c.genre == GenreFin::Aucune) {
      c.texte = texte + " " + fin;
      c.fin.clear();
    }
    return c;
  }
  // Leader dots: the last run of three points or more (". . ." or "…" too).
  {
    // Only the last run of three points or more is kept. A run may have single spaces between its
    // points, and an ellipsis counts as three. For "Leaves ovate . . . . 4" the run starts at the
    // first point and the end is "4".
    std::size_t fin = std::string::npos, debut = 0;
    std::size_t i = 0;
    while (i < s.size()) {
      std::size_t j = i, points = 0;
      while (j < s.size()) {
        if (s[j] == '.') {
          ++points;
          ++j;
        } else if (s.compare(j, 3, "\xE2\x80\xA6") == 0) {
          points += 3;
          j += 3;
        } else if (s[j] == ' ' && points > 0 && j + 1 < s.size() && s[j + 1] == '.') {
          ++j;
        } else {
          break;
        }
      }
      if (points >= 3) {
        debut = i;
        fin = j;
        i = j;
      } else {
        ++i;
      }
    }
    // debut > 0: a line that starts with dots is not cut.
    if (fin != std::string::npos && debut > 0) {
      c.texte = rogne(std::string_view(s).substr(0, debut));
      c.fin = rogne(std::string_view(s).substr(fin));
      c.separateur = Separateur::Points;
      c.colonne = caracteres(std::string_view(s).substr(0, fin));
      c.genre = genreFin(c.fin);
      // Set when the dots run to the end of the line with nothing after them. The text is still
      // cut there.
      c.attendFin = c.fin.empty();
      // An end after the dots that is not recognised makes the whole line text, with no separator.
      if (c.genre == GenreFin::Aucune && !c.fin.empty()) {
        c.texte = s;
        c.fin.clear();
        c.separateur = Separateur::Aucun;
      }
      return c;
    }
  }
  // A run of two spaces or more: the longest (the right-hand column), else the next longest.
  {
    struct Trou {
      std::size_t debut, longueur;
    };
    std::vector<Trou> trous;
    // Gaps start after the first byte and must be followed by more text. Leading and trailing
    // spaces never count.
    for (std::size_t i = 1; i < s.size();) {
      if (s[i] == ' ') {
        std::size_t j = i;
        while (j < s.size() && s[j] == ' ') ++j;
        if (j - i >= 2 && j < s.size()) trous.push_back({i, j - i});
        i = j;
      } else {
        ++i;
      }
    }
    // Widest gap first; on a tie the later gap comes first. The first gap whose rest reads as an
    // end-point wins, so "Leaves ovate   4" cuts at its three spaces.
    std::stable_sort(trous.begin(), trous.end(), [](const Trou& x, const Trou& y) {
      return x.longueur != y.longueur ? x.longueur > y.longueur : x.debut > y.debut;
    });
    for (const Trou& t : trous) {
      const std::string fin = rogne(std::string_view(s).substr(t.debut + t.longueur));
      const GenreFin g = genreFin(fin);
      if (g == GenreFin::Aucune) continue;
      c.texte = rogne(std::string_view(s).substr(0, t.debut));
      c.fin = fin;
      c.genre = g;
      c.separateur = Separateur::Espaces;
      c.colonne = caracteres(std::string_view(s).substr(0, t.debut + t.longueur));
      return c;
    }
  }
  // A dash leader: "Leaves opposite -- 2", "— Albella", or a lead ending ".--" before its sub-leads.
  for (std::string_view tiret : {"--", " \xE2\x80\x94", " \xE2\x80\x93"}) {
    // Each dash is looked for at its last place in the line; a dash at the very start is ignored.
    // Hyphens left at the start of the end are stripped.
    const std::size_t p = s.rfind(tiret);
    if (p == std::string::npos || p == 0) continue;
    std::string fin = rogne(std::string_view(s).substr(p + tiret.size()));
    while (!fin.empty() && (fin[0] == '-')) fin.erase(0, 1);
    fin = rogne(fin);
    // A "--" with nothing after it cuts the text but leaves no end-point.
    if (fin.empty() && tiret == "--") {
      c.texte = rogne(std::string_view(s).substr(0, p));
      c.separateur = Separateur::Tiret;
      return c;
    }
    const GenreFin g = genreFin(fin);
    // After a dash, only a couplet number or a name of at most 40 characters is taken.
    if (g == GenreFin::Numero || (g == GenreFin::Nom && caracteres(fin) <= 40)) {
      c.texte = rogne(std::string_view(s).substr(0, p));
      c.fin = fin;
      c.genre = g;
      c.separateur = Separateur::Tiret;
      c.colonne = caracteres(std::string_view(s).substr(0, p));
      return c;
    }
  }
  // A colon before a couplet number, or before a name that starts with a capital ("Flowers
  // yellow: Aurea").
  if (const std::size_t p = s.rfind(':'); p != std::string::npos && p + 1 < s.size()) {
    // After a colon, a couplet number is always taken. A name is taken only when it starts with a
    // capital and has at most six words.
    const std::string fin = rogne(std::string_view(s).substr(p + 1));
    const GenreFin g = genreFin(fin);
    const bool nom = g == GenreFin::Nom && p > 0 && estMajusculeU(a(fin, 0)) && mots(fin).size() <= 6;
    if (nom || g == GenreFin::Numero) {
      c.texte = rogne(std::string_view(s).substr(0, p));
      c.fin = fin;
      c.genre = g;
      c.separateur = Separateur::DeuxPoints;
      c.colonne = caracteres(std::string_view(s).substr(0, p));
      return c;
    }
  }
  // Nothing: a couplet number after the last word.
  if (nombreNu) {
    // Only when nombreNu is set. A last word that is a couplet number counts unless the character
    // before the space is a digit or a comma, or the word holds '('. So "Leaves ovate 4" cuts,
    // while "pages 2, 3" and "sizes 3 4" do not.
    const std::size_t p = s.rfind(' ');
    if (p != std::string::npos && p > 0) {
      const std::string fin = s.substr(p + 1);
      const char avant = s[p - 1];
      if (genreFin(fin) == GenreFin::Numero && !chiffre(avant) && avant != ',' && fin.find('(') == std::string::npos) {
        c.texte = rogne(std::string_view(s).substr(0, p));
        c.fin = fin;
        c.genre = GenreFin::Numero;
        c.separateur = Separateur::Rien;
        c.colonne = caracteres(std::string_view(s).substr(0, p));
        return c;
      }
    }
  }
  // No separator matched: the end-point and its kind stay empty.
  c.texte = s;
  return c;
}
}  // namespace

// Returns the reason in French and writes the English one only when raisonAnglais is given. An
// empty result means the line is not page furniture.
std::string mobilier(std::string_view brut, std::string* raisonAnglais) {
  const std::string s = rogne(brut);
  auto dire = [&](const char* fr, const char* en) {
    if (raisonAnglais) *raisonAnglais = en;
    return std::string(fr);
  };
  if (s.empty()) return {};
  if (s.rfind("<!--", 0) == 0) return dire("marque de page", "page-break mark");
  if (s.size() >= 3 &&
      std::all_of(s.begin(), s.end(), [](char c) { return c == '-' || c == '_' || c == '=' || c == ' '; }))
    return dire("marque de page", "page-break mark");
  // A line of at most four digits, such as "127", reads as a page number.
  if (s.size() <= 4 && std::all_of(s.begin(), s.end(), chiffre)) return dire("numéro de page", "page number");
  for (std::string_view l : {"[Illustration", "[Figure", "[Fig", "Figure ", "Fig. ", "FIG. ", "Plate ", "PLATE "}) {
    if (s.rfind(l, 0) == 0) return dire("légende de figure", "figure caption");
  }
  // A running head: words in capitals with a page number at one end.
  const std::vector<std::string> m = mots(s);
  // A running head has at least three words, a number at exactly one end, no comma, no lower-case
  // letter and four letters or more. "GENERA OF FERNS 34" is one.
  if (m.size() >= 2) {
    const bool nombreDebut = std::all_of(m.front().begin(), m.front().end(), chiffre);
    const bool nombreFin = std::all_of(m.back().begin(), m.back().end(), chiffre);
    if (nombreDebut != nombreFin && m.size() >= 3 && s.find(',') == std::string::npos) {
      bool capitales = true;
      std::size_t lettres = 0;
      for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 0;
        const char32_t c = pointUtf8(s, i, n);
        if (estMinusculeU(c)) capitales = false;
        if (estLettreU(c)) ++lettres;
        i += n;
      }
      if (capitales && lettres >= 4) return dire("titre courant", "running head");
    }
  }
  return {};
}

// Leading '#' marks and spaces are dropped first, so "## Key to the genera" matches the prefix
// "key ".
bool estTitre(std::string_view brut) {
  std::string s = rogne(brut);
  while (!s.empty() && (s[0] == '#' || s[0] == ' ')) s.erase(0, 1);
  std::string bas;
  // Lower-casing works byte by byte and leaves non-ASCII bytes as they are. The accented prefixes
  // are therefore compared exactly as written.
  for (char c : s) bas += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view debut :
       {"key ", "key.", "keys ", "analytical key", "artificial key", "synopsis", "analysis of", "cl\xC3\xA9 ", "cle ",
        "clef ", "cl\xC3\xA9s ", "clave ", "bestimmungs", "tableau ", "table of", "conspectus"}) {
    if (bas.rfind(debut, 0) == 0) return true;
  }
  // "key to" anywhere in a line shorter than 120 bytes also makes a title. Otherwise the line
  // needs two words or more, no lower-case letter and at least six letters.
  if (bas.find("key to ") != std::string::npos && bas.size() < 120) return true;
  // Words in capitals, two or more, with no lower-case letter.
  const std::vector<std::string> m = mots(s);
  if (m.size() < 2) return false;
  std::size_t lettres = 0;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 0;
    const char32_t c = pointUtf8(s, i, n);
    if (estMinusculeU(c)) return false;
    if (estLettreU(c)) ++lettres;
    i += n;
  }
  return lettres >= 6;
}

// After an optional '[', a leading word of three letters or more must be followed by a point,
// space or comma. A word in capitals is returned as it stands: "ARCHIDIUM (3). ..." gives
// "ARCHIDIUM".
std::string nomEnTete(std::string_view brut) {
  const std::string s = rogne(brut);
  std::string_view v = s;
  if (!v.empty() && v[0] == '[') v.remove_prefix(1);
  // A word in capitals: "ARCHIDIUM (3). ...", "STYLOSTEGIUM. (12).".
  std::size_t i = 0, lettres = 0;
  bool capitales = true;
  while (i < v.size()) {
    std::size_t n = 0;
    const char32_t c = pointUtf8(v, i, n);
    if (!estLettreU(c)) break;
    if (!estMajusculeU(c)) capitales = false;
    ++lettres;
    i += n;
  }
  if (lettres >= 3 && i < v.size() && (v[i] == '.' || v[i] == ' ' || v[i] == ',')) {
    if (capitales) return std::string(v.substr(0, i));
    // "Anemone. Involucre ...": a capitalised word, a point, then the characters.
    if (estMajusculeU(pointUtf8(v, 0, lettres)) && v[i] == '.' && i + 2 < v.size() && v[i + 1] == ' ') {
      std::size_t n = 0;
      const char32_t c = pointUtf8(v, i + 2, n);
      if (estMajusculeU(c) || c == '(') return std::string(v.substr(0, i));
    }
  }
  return {};
}

}  // namespace arbolys::lecture
