/*
 * Splits key texts into emphasised runs, cuts end-points into a name, its authority and a remark,
 * and counts language words. segmentsEmphase scans for '_' or '*' marks, uses longueurSuite and
 * fermeture to find a closer of the same length, and passes each run to ajouterSegment, which
 * merges it with a neighbour of the same kind. sansEmphase and decouperNom both build on
 * segmentsEmphase. decouperNom first removes the marks. It then cuts the remark at the earliest
 * dash or reference, peels trailing brackets and numbers with remarquesFinales, and walks the
 * remaining words with the genus, epithet, rank and cultivar predicates to part the name from its
 * authority. DetecteurLangue::ajouter lowercases ASCII words of two to eight letters and tallies
 * them against two fixed word lists.
 */
#include "core/export/Nommage.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace arbolys::exportation {

namespace {

using Pos = std::size_t;
// Equal to npos, the largest position, so std::min of Nulle and a found position always yields the
// found one.
constexpr Pos Nulle = std::string_view::npos;

bool estBlanc(char c) { return c == ' ' || c == '\t'; }
bool estMajuscule(char c) { return c >= 'A' && c <= 'Z'; }
// Every byte at or above 0x80 counts as a lower-case letter, so accented letters in Windows-1252
// or UTF-8 pass as letters of an epithet but never as a capital.
bool estMinuscule(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }
bool estChiffre(char c) { return c >= '0' && c <= '9'; }
bool estLettre(char c) { return estMajuscule(c) || estMinuscule(c); }
bool estAlphanumerique(char c) { return estLettre(c) || estChiffre(c); }

std::string_view rogne(std::string_view s) {
  while (!s.empty() && estBlanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && estBlanc(s.back())) s.remove_suffix(1);
  return s;
}

// Empty pieces are dropped, and a piece of the same kind as the last run is appended to it. The
// result therefore never holds two adjacent runs with equal emphasis: adding plain "a" then plain
// "b" gives one run "ab".
void ajouterSegment(std::vector<Segment>& v, std::string_view t, bool emphase) {
  if (t.empty()) return;
  if (!v.empty() && v.back().emphase == emphase) v.back().texte += t;
  else v.push_back({std::string(t), emphase});
}

// Length of the run of `c` starting at `i`.
Pos longueurSuite(std::string_view t, Pos i) {
  // The count includes t[i] itself, so it is at least 1 whenever i is inside the text; for "__x"
  // at 0 it gives 2.
  Pos n = 0;
  while (i + n < t.size() && t[i + n] == t[i]) ++n;
  return n;
}

// Where the mark of `n` characters opened at `i` closes, or Nulle.
Pos fermeture(std::string_view t, Pos i, Pos n) {
  // The search starts at i+n+1, so at least one character must stand between the opening and the
  // closing mark.
  const char m = t[i];
  for (Pos j = i + n + 1; j + n <= t.size(); ++j) {
    if (t[j] != m) continue;
    const Pos l = longueurSuite(t, j);
    // The candidate run must be exactly n long, preceded by a non-blank, and followed by the end
    // or a non-alphanumeric character. In "_a_b_", the '_' at 2 is followed by 'b' and is
    // rejected, while the '_' at 4 closes, so "a_b" becomes the emphasised run.
    if (l == n && !estBlanc(t[j - 1]) && (j + n == t.size() || !estAlphanumerique(t[j + n]))) return j;
    // Skips the rest of this run, so a longer run such as "__" is not tested again from its
    // middle.
    j += l - 1;
  }
  return Nulle;
}

}  // namespace

std::vector<Segment> segmentsEmphase(std::string_view t) {
  std::vector<Segment> v;
  Pos debut = 0;  // start of the plain text not yet added
  for (Pos i = 0; i < t.size(); ++i) {
    if (t[i] != '_' && t[i] != '*') continue;
    const Pos n = longueurSuite(t, i);
    // Only a single mark can open, so "__init__" and "**" are always kept as text. The opener must
    // stand at the start or after a non-alphanumeric character, and must be followed by a
    // non-blank.
    const bool ouvre = n == 1 && (i == 0 || !estAlphanumerique(t[i - 1])) && i + n < t.size() && !estBlanc(t[i + n]);
    const Pos f = ouvre ? fermeture(t, i, n) : Nulle;
    if (f == Nulle) {
      // Skips the whole run of marks; it stays in the plain text, because debut is not moved.
      i += n - 1;
      continue;
    }
    // Worked example for "x _sp_ y": the opener is at 2 and fermeture returns 5. This adds plain
    // "x " and emphasised "sp", then resumes after the closer with debut at 6, and the tail " y"
    // is added as plain text at the end.
    ajouterSegment(v, t.substr(debut, i - debut), false);
    ajouterSegment(v, t.substr(i + n, f - i - n), true);
    i = f + n - 1;
    debut = f + n;
  }
  // Adds the plain tail; an empty text adds nothing, so it yields no run at all.
  ajouterSegment(v, t.substr(debut), false);
  return v;
}

// Concatenates the run texts, so only the marks that were paired disappear.
std::string sansEmphase(std::string_view texte) {
  std::string r;
  for (const Segment& s : segmentsEmphase(texte)) r += s.texte;
  return r;
}

// ---- names --------------------------------------------------------------------------------

namespace {

struct Mot {
  // A view into the string given to mots; it stays valid only while that string lives.
  std::string_view t;
  Pos debut;  // byte position in the text
};

// Splits on spaces and tabs only, so punctuation stays attached to its word ("L.,", "(1960)").
std::vector<Mot> mots(std::string_view s) {
  std::vector<Mot> v;
  Pos i = 0;
  while (i < s.size()) {
    while (i < s.size() && estBlanc(s[i])) ++i;
    const Pos d = i;
    while (i < s.size() && !estBlanc(s[i])) ++i;
    if (i > d) v.push_back({s.substr(d, i - d), d});
  }
  return v;
}

bool parmi(std::string_view m, std::initializer_list<std::string_view> liste) {
  return std::find(liste.begin(), liste.end(), m) != liste.end();
}

// Trailing ',', '.' and ';' are ignored; the rest must start with a digit and hold only digits,
// '-' and ','. "12-15," is a number, "3a" is not.
bool estNombre(std::string_view m) {
  while (!m.empty() && (m.back() == ',' || m.back() == '.' || m.back() == ';')) m.remove_suffix(1);
  if (m.empty() || !estChiffre(m.front())) return false;
  return std::all_of(m.begin(), m.end(), [](char c) { return estChiffre(c) || c == '-' || c == ','; });
}

bool estAnnee(std::string_view m) {
  while (!m.empty() && (m.back() == ')' || m.back() == '.' || m.back() == ',')) m.remove_suffix(1);
  // After trailing ')', '.' and ',' are stripped, four digits starting with 1 or 2 count as a
  // year: "1960)." qualifies.
  return m.size() == 4 && std::all_of(m.begin(), m.end(), estChiffre) && (m[0] == '1' || m[0] == '2');
}

// Words of an authority: capitalised words and initials, connectors, years.
bool ressembleAutorite(std::string_view contenu) {
  const std::vector<Mot> v = mots(contenu);
  // The first word must be capitalised; each later word must be capitalised, a year, a listed
  // connector, or a short word with an apostrophe. "L., 1753" reads as an authority, "sensu lato"
  // does not.
  if (v.empty() || !estMajuscule(v.front().t.front())) return false;
  for (const Mot& m : v) {
    std::string_view t = m.t;
    while (!t.empty() && (t.back() == ',' || t.back() == ';')) t.remove_suffix(1);
    if (t.empty() || estMajuscule(t.front()) || estAnnee(t) ||
        parmi(t, {"&", "ex", "et", "in", "de", "van", "von", "f."}))
      continue;
    if (t.size() <= 3 && t.find('\'') != std::string_view::npos) continue;  // d', l'
    return false;
  }
  return true;
}

bool estRang(std::string_view m) {
  // Matches whole words only; "subsp", "ssp" and "var" are also accepted without their point.
  return parmi(m, {"subsp.", "ssp.", "var.", "f.", "fo.", "forma", "subvar.", "subf.", "cv.", "nothosubsp.",
                   "nothovar.", "subsp", "ssp", "var"});
}
bool estRangSuperieur(std::string_view m) {
  return parmi(m, {"sect.", "subsect.", "subg.", "subgen.", "ser.", "subser.", "trib.", "gen."});
}
bool estEpithete(std::string_view m) {
  // A word starting lower-case, or with a high byte, that is not a connector and holds only
  // letters and '-': "poculifera" qualifies, while "de" and "l'" do not.
  if (m.empty() || !estMinuscule(m.front())) return false;
  if (parmi(m, {"ex", "et", "in", "de", "van", "von", "der", "den", "du", "la", "le", "and"})) return false;
  return std::all_of(m.begin(), m.end(), [](char c) { return estLettre(c) || c == '-'; });
}
bool estCultivar(std::string_view m) {
  // Needs more than two characters with a quote at both ends, as in "'Alba'".
  return m.size() > 2 && (m.front() == '\'' || m.front() == '"') && (m.back() == '\'' || m.back() == '"');
}
bool estGenre(std::string_view m) {
  if (m.empty() || !estMajuscule(m.front())) return false;
  // At most three bytes ending in '.', with letters before the point ("S.", "Ch."); any longer
  // word must hold only letters and '-'.
  if (m.size() <= 3 && m.back() == '.')  // "S.", "Ch."
    return std::all_of(m.begin(), m.end() - 1, estLettre);
  return std::all_of(m.begin(), m.end(), [](char c) { return estLettre(c) || c == '-'; });
}
bool estSuffixeFamille(std::string_view m) {
  for (const std::string_view s : {"aceae", "idae", "ales", "ineae", "oideae", "inae", "oidea", "phyta", "opsida",
                                   "mycetes", "ACEAE", "IDAE", "ALES"})
    if (m.size() > s.size() + 2 && m.substr(m.size() - s.size()) == s) return true;
  return false;
}

// Where a dash standing between words starts (" - ", en or em dash in UTF-8 or Windows-1252).
Pos tiret(std::string_view s) {
  Pos meilleur = Nulle;
  for (const std::string_view d : {" - ", " \xE2\x80\x93 ", " \xE2\x80\x94 ", " \x96 ", " \x97 "}) {
    const Pos p = s.find(d);
    // Keeps the earliest dash of all kinds. p > 0 requires text before the dash, and p + 1 points
    // past the leading blank to the dash itself. For "Rosa - rare" this returns 5, so the remark
    // becomes "- rare".
    if (p != Nulle && p > 0) meilleur = std::min(meilleur, p + 1);
  }
  return meilleur;
}

// Where a page or figure reference, or a "new species" note, starts.
Pos reference(std::string_view s) {
  const std::vector<Mot> v = mots(s);
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::string_view m = v[i].t;
    Pos debut = v[i].debut;
    // A first word that opens with '(' is skipped entirely; for a later word the bracket is
    // dropped for the tests below, but the returned start still includes it.
    if (!m.empty() && m.front() == '(') {
      m.remove_prefix(1);
      ++debut;
      if (i == 0) continue;
      debut = v[i].debut;
    }
    // A reference word counts only when the next word starts with a digit, or when the number is
    // glued to it, as in "p.118" or "pp.12".
    const bool suivi = i + 1 < v.size() && estChiffre(v[i + 1].t.front());
    const bool colle = m.size() > 2 && (m.substr(0, 2) == "p." || m.substr(0, 3) == "pp.") &&
                       estChiffre(m[m.find('.') + 1 < m.size() ? m.find('.') + 1 : 0]);
    // Never matches the first word, so a reference is cut only after some name. In "Rosa canina p.
    // 118" this returns the start of "p.".
    if (i > 0 && ((suivi && parmi(m, {"p.", "pp.", "fig.", "figs.", "Fig.", "Figs.", "pl.", "Pl.", "page", "pages",
                                      "tab.", "t."})) ||
                  colle))
      return debut;
    // Two-word notes such as "sp. nov." or "comb. n." start the remark at their first word.
    if (i > 0 && parmi(m, {"sp.", "comb.", "stat.", "nom.", "gen.", "ssp.", "subsp."}) && i + 1 < v.size() &&
        parmi(v[i + 1].t, {"n", "n.", "nov", "nov.", "nov.)"}))
      return v[i].debut;
    if (i > 0 && parmi(m, {"sp.n.", "sp.nov.", "sp.n", "comb.nov.", "stat.nov."})) return v[i].debut;
  }
  return Nulle;
}

// `s` without trailing bracketed remarks and trailing numbers; `remarque` set to where they start.
Pos remarquesFinales(std::string_view s) {
  Pos fin = s.size();
  for (;;) {
    // Each pass works on the trimmed prefix ending at fin and peels off at most one trailing
    // group; the loop ends when nothing more can be removed.
    const std::string_view t = rogne(s.substr(0, fin));
    if (t.empty()) return fin;
    const char dernier = t.back();
    if (dernier == ']' || dernier == ')') {
      const char ouvrant = dernier == ']' ? '[' : '(';
      int profondeur = 0;
      Pos o = Nulle;
      // Scans back from the end with a depth count, to find the opener that matches the final
      // closing bracket across nested groups.
      for (Pos i = t.size(); i-- > 0;) {
        if (t[i] == dernier) ++profondeur;
        else if (t[i] == ouvrant && --profondeur == 0) {
          o = i;
          break;
        }
      }
      // Stops when there is no matching opener, or when the group spans the whole text, so a name
      // is never reduced to nothing here.
      if (o == Nulle || o == 0) return fin;
      // A final parenthesised authority such as "(L.)" stays in the text. "[...]" groups, and
      // "(...)" groups that do not read as an authority, are removed, and the loop tries again.
      // For "Rosa canina L. [12] (voir)", "(voir)" goes first, then "[12]".
      if (dernier == ')' && ressembleAutorite(t.substr(o + 1, t.size() - o - 2))) return fin;
      fin = o;
      continue;
    }
    const std::vector<Mot> v = mots(t);
    if (v.size() >= 2 && estNombre(v.back().t)) {
      const std::string_view avant = v[v.size() - 2].t;
      const bool virgule = avant.back() == ',';
      // Traced for "Rosa, 1960": the trailing four-digit number follows a comma, so it is kept as
      // the year of the authority.
      if (virgule && estAnnee(v.back().t)) return fin;  // "Kanda, 1960": the year of the authority
      // A trailing number is cut after a comma, or after two or more words: "Carex flava 12" loses
      // "12", but "Carex 12" keeps it.
      if (virgule || v.size() >= 3) {
        fin = v.back().debut;
        continue;
      }
    }
    return fin;
  }
}

}  // namespace

PartiesNom decouperNom(std::string_view fin) {
  PartiesNom p;
  // Marks are taken off before the split; avecMarques remembers whether any emphasis existed, so
  // that the author's marks can override the result at the end.
  const std::vector<Segment> marques = segmentsEmphase(fin);
  const bool avecMarques = std::any_of(marques.begin(), marques.end(), [](const Segment& s) { return s.emphase; });
  std::string nu;
  for (const Segment& s : marques) nu += s.texte;
  const std::string_view s = rogne(nu);

  // The remark starts at the earlier of the first dash and the first reference; trailing brackets
  // and numbers are then peeled from the part before it.
  Pos r = std::min(tiret(s), reference(s));
  if (r == Nulle) r = s.size();
  r = remarquesFinales(s.substr(0, r));
  std::string_view principal = rogne(s.substr(0, r));
  while (!principal.empty() && (principal.back() == ',' || principal.back() == ';')) principal.remove_suffix(1);
  principal = rogne(principal);
  // For "Rosa canina L., p. 12", the reference starts at "p." and principal is "Rosa canina L.".
  // The comma found between them sets avantRemarque to ", ", and the remark is "p. 12".
  if (r < s.size() && s.substr(0, r).find(',', principal.size()) != Nulle) p.avantRemarque = ", ";
  // When everything would be remark, the whole text is taken as the name and the remark stays
  // empty.
  if (principal.empty()) {  // nothing before the remark: the whole is the name
    principal = s;
    r = s.size();
  }
  p.remarque = std::string(rogne(s.substr(std::min(r, s.size()))));

  // The name: its words, then the authority.
  const std::vector<Mot> v = mots(principal);
  std::size_t i = 0;
  std::vector<std::pair<std::string_view, bool>> morceaux;  // words of the name, italic or not
  // A higher rank word ("sect.") directly followed by a genus-shaped word is kept as an upright
  // prefix of the name.
  if (i + 1 < v.size() && estRangSuperieur(v[i].t) && estGenre(v[i + 1].t)) {
    morceaux.push_back({v[i].t, false});
    ++i;
  }
  bool genre = false;
  if (i < v.size()) {
    std::string_view g = v[i].t;
    // "B.poculifera": an abbreviated genus glued to its epithet.
    const Pos point = g.find('.');
    // The point must be at index 1 or 2 ("B.", "Ch."), with a genus-shaped abbreviation before it
    // and an epithet after it, so "B.poculifera" splits into two italic pieces.
    if (point != Nulle && point <= 2 && point + 1 < g.size() && estGenre(g.substr(0, point + 1)) &&
        estEpithete(g.substr(point + 1))) {
      morceaux.push_back({g.substr(0, point + 1), true});
      morceaux.push_back({g.substr(point + 1), true});
      genre = true;
      ++i;
    } else if (estGenre(g) ||
               ((g == "x" || g == "\xC3\x97" || g == "\xD7") && i + 1 < v.size() && estGenre(v[i + 1].t))) {
      if (!estGenre(g)) {
        morceaux.push_back({g, false});
        ++i;
      }
      morceaux.push_back({v[i].t, true});
      genre = true;
      ++i;
    }
  }
  if (genre) {
    // Traced for "Rosa canina subsp. dumalis Bechst.": "canina" is italic; "subsp." and "dumalis"
    // are taken as a pair, the rank upright and the epithet italic; "Bechst." fits no case and
    // ends the name at i.
    while (i < v.size()) {
      const std::string_view m = v[i].t;
      const bool suivant = i + 1 < v.size() && (estEpithete(v[i + 1].t) || estCultivar(v[i + 1].t));
      const bool hybride = m == "x" || m == "\xC3\x97" || m == "\xD7";
      if ((estRang(m) || hybride) && suivant) {
        morceaux.push_back({m, false});
        morceaux.push_back({v[i + 1].t, true});
        ++i;
      } else if (!hybride && (estEpithete(m) || estCultivar(m))) {
        morceaux.push_back({m, true});
      } else if (parmi(m, {"sp.", "spp.", "sp", "spp", "cf.", "aff.", "agg."})) {
        morceaux.push_back({m, false});
      } else {
        break;
      }
      ++i;
    }
    // What follows must read as an authority; else the text is one name that is not Latin.
    if (i < v.size() && !(estMajuscule(v[i].t.front()) || v[i].t.front() == '(' || estAnnee(v[i].t))) genre = false;
  }
  if (!genre) {
    p.nom = std::string(principal);
    ajouterSegment(p.segmentsNom, principal, false);
  } else {
    p.scientifique = true;
    // The authority starts at the byte position of the first word that ended the name, or is empty
    // when every word belonged to the name.
    const Pos finNom = i < v.size() ? v[i].debut : principal.size();
    p.nom = std::string(rogne(principal.substr(0, finNom)));
    p.autorite = std::string(rogne(principal.substr(finNom)));
    // Only the last piece decides: a family or order ending such as "Rosaceae" turns off italics
    // and the scientific flag for the whole name.
    const bool italique = !estSuffixeFamille(morceaux.back().first);
    if (!italique) p.scientifique = false;
    for (std::size_t k = 0; k < morceaux.size(); ++k) {
      // A joining blank is italic only between two italic pieces. After merging, "Rosa canina"
      // therefore prints as a single italic run, while "subsp." stays a separate upright run.
      if (k > 0) ajouterSegment(p.segmentsNom, " ", italique && morceaux[k - 1].second && morceaux[k].second);
      ajouterSegment(p.segmentsNom, morceaux[k].first, morceaux[k].second && italique);
    }
    // A glued "B.poculifera" is printed glued.
    if (p.nom.find(' ') == std::string::npos && morceaux.size() == 2) {
      p.segmentsNom.clear();
      ajouterSegment(p.segmentsNom, p.nom, italique);
    }
  }
  // The runs as the author marked them replace the computed runs, authority and remark are
  // emptied, and trailing blank runs are dropped; nom keeps the split computed above.
  if (avecMarques) {  // the author's marks decide what is in italics
    p.segmentsNom = marques;
    p.autorite.clear();
    p.remarque.clear();
    while (!p.segmentsNom.empty() && rogne(p.segmentsNom.back().texte).empty()) p.segmentsNom.pop_back();
  }
  return p;
}

// ---- language -----------------------------------------------------------------------------

void DetecteurLangue::ajouter(std::string_view texte) {
  // Short words, then the words keys use most (organs, colours, comparisons).
  static constexpr std::array<std::string_view, 44> francais{
      "le",       "la",     "les",    "des",   "du",      "de",      "et",       "ou",      "avec",
      "sans",     "plus",   "que",    "un",    "une",     "au",      "aux",      "sur",     "est",
      "sont",     "pas",    "ne",     "dans",  "par",     "pour",    "feuilles", "feuille", "fleurs",
      "fleur",    "tige",   "tiges",  "velue", "velues",  "glabre",  "glabres",  "jaunes",  "jaune",
      "blanches", "bleues", "rouges", "moins", "longues", "courtes", "ailes",    "corps"};
  static constexpr std::array<std::string_view, 44> anglais{
      "the",     "and",    "or",     "with",    "without", "than",     "an",     "of",     "to",    "is",     "are",
      "not",     "on",     "at",     "by",      "from",    "into",     "as",     "very",   "less",  "leaves", "leaf",
      "flowers", "flower", "stem",   "stems",   "hairy",   "glabrous", "yellow", "white",  "blue",  "red",    "green",
      "black",   "brown",  "longer", "shorter", "wings",   "body",     "petals", "sepals", "hairs", "seeds",  "more"};
  // Any byte that is not a letter, digits included, separates words; high bytes count as letters,
  // so accented words are not split.
  Pos i = 0;
  while (i < texte.size()) {
    while (i < texte.size() && !estLettre(texte[i])) ++i;
    const Pos d = i;
    while (i < texte.size() && estLettre(texte[i])) ++i;
    // Only words of 2 to 8 letters are compared, which also keeps every word within the 8-byte
    // buffer below.
    if (i - d < 2 || i - d > 8) continue;
    char mot[8] = {};
    // ASCII capitals are lowered by adding 32; other bytes are copied as they are.
    for (Pos k = d; k < i; ++k) mot[k - d] = estMajuscule(texte[k]) ? static_cast<char>(texte[k] + 32) : texte[k];
    const std::string_view m(mot, i - d);
    // A word found in the French list is not looked up in the English one.
    if (std::find(francais.begin(), francais.end(), m) != francais.end()) ++francais_;
    else if (std::find(anglais.begin(), anglais.end(), m) != anglais.end()) ++anglais_;
  }
}

}  // namespace arbolys::exportation
