/*
 * Tests the sort of a key's lines. `AjouteZeros` pads the indice and renvoi fields to five
 * characters so that numbers compare as text, and `EnleveZeros` takes the padding off again.
 * `TrierCle` sorts each run of lines between sub-key headings, ignoring letter case and folding
 * accented letters, then writes each field back without its leading zeros, and it logs its start
 * and end in a `Journal`. Fixed cases pin the order and the rewriting. Two property checks, over
 * chosen and over generated malformed keys, require that a second sort changes nothing and that
 * only "0" characters ever leave a line.
 */
#include "core/analysis/TriCle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/Cp1252.h"

namespace arbolys {
namespace {

using cp1252::W;

// Sorts a copy of the key with a journal that is thrown away. The default marker is "CS".
Cle trier(Cle cle, std::string_view devient = "CS") {
  Journal journal;
  TrierCle(cle, devient, journal);
  return cle;
}

// Each field is left-padded with "0" to five characters: "12" becomes "00012" and "CS 2" becomes
// "0CS 2". A six-character indice such as "123456" keeps only its last five characters, "23456".
TEST(AjouteZeros, PadsIndiceAndRenvoiToFiveCharacters) {
  EXPECT_EQ(AjouteZeros("12,3 $ Fleurs"), "00012,00003 $ Fleurs");
  EXPECT_EQ(AjouteZeros(W("7,CS 2 $ Graminées")), W("00007,0CS 2 $ Graminées"));
  EXPECT_EQ(AjouteZeros("123456,3 $ x"), "23456,00003 $ x");
}

// Leading zeros go, but a field of zeros keeps one "0" ("00000" gives "0"). A field that is not a
// number, such as "0012a", loses them too.
TEST(EnleveZeros, UndoesThePaddingOfNumbersAndOfOtherTexts) {
  EXPECT_EQ(EnleveZeros("00012,00003 $ Fleurs"), "12,3 $ Fleurs");
  EXPECT_EQ(EnleveZeros("00000,00000 $ x"), "0,0 $ x");
  EXPECT_EQ(EnleveZeros(W("00007,0CS 2 $ Graminées")), W("7,CS 2 $ Graminées"));
  EXPECT_EQ(EnleveZeros("0012a,00003 $ x"), "12a,3 $ x");
}

struct CasFidelite {
  const char* ligne;
  bool fidele;
};

class TriReecritFidelement : public testing::TestWithParam<CasFidelite> {};

TEST_P(TriReecritFidelement, SaysWhetherTheRoundTripGivesTheLineBack) {
  EXPECT_EQ(triReecritFidelement(GetParam().ligne), GetParam().fidele) << GetParam().ligne;
}

// True for fields of at most five characters in "indice,renvoi $" form. False for a longer field
// ("123456", "CS 123"), for " $" before the first comma, and for a line with no " $".
INSTANTIATE_TEST_SUITE_P(Lignes, TriReecritFidelement,
                         testing::Values(CasFidelite{"12,3 $ x", true}, CasFidelite{"012,3 $ x", true},
                                         CasFidelite{"12a,3 $ x", true}, CasFidelite{"7,CS 2 $ x", true},
                                         CasFidelite{"12345,0 $ x $ Rosa", true}, CasFidelite{"123456,3 $ x", false},
                                         CasFidelite{"1,CS 123 $ x", false}, CasFidelite{",3 $ x", true},
                                         CasFidelite{"0a,3 $ x", true}, CasFidelite{"12, $ x", true},
                                         CasFidelite{"7,0CS 2 $ y", true}, CasFidelite{"12 $ x, y", false},
                                         CasFidelite{"12,3$ x", false}, CasFidelite{"$ seul", false}));

TEST(TrierCle, SortsEachRunBetweenHeadingsAndKeepsHeadingsInPlace) {
  const Cle cle = {"3,0 $ Fleurs rouges $ Rosa", "1,2 $ Feuilles", W("CS1,0 $ Graminées"), "12,13 $ Epis",
                   "10,11 $ Tiges"};
  const Cle attendu = {"1,2 $ Feuilles", "3,0 $ Fleurs rouges $ Rosa", W("CS1,0 $ Graminées"), "10,11 $ Tiges",
                       "12,13 $ Epis"};
  EXPECT_EQ(trier(cle), attendu);
}

TEST(TrierCle, OrdersLinesOfOneCoupletByRenvoiAndNumbersNumerically) {
  EXPECT_EQ(trier({"4,9 $ a", "4,0 $ b"}), (Cle{"4,0 $ b", "4,9 $ a"}));
  // Padded to "00009", "00010" and "00100", the indices sort as numbers: 9, then 10, then 100.
  EXPECT_EQ(trier({"10,0 $ a", "9,10 $ b", "100,0 $ c"}), (Cle{"9,10 $ b", "10,0 $ a", "100,0 $ c"}));
}

TEST(TrierCle, DropsLeadingZerosOfNumbersOnly) {
  EXPECT_EQ(trier({"012,3 $ x"}), (Cle{"12,3 $ x"}));
  EXPECT_EQ(trier({"12a,3 $ x"}), (Cle{"12a,3 $ x"}));
}

// The two lines without " $" form keep their relative order once sorted, after the couplet lines.
TEST(TrierCle, CommentLinesWithoutDollarSortAfterCoupletLines) {
  EXPECT_EQ(trier({"Rem voir aussi", "2,0 $ b", "1,2 $ a"}), (Cle{"1,2 $ a", "2,0 $ b", "Rem voir aussi"}));
}

TEST(TrierCle, IgnoresLetterCaseAndBreaksTiesByBytes) {
  // "Rem a" and "rem A" are equal apart from case, so their bytes break the tie: "R" (0x52) comes
  // before "r" (0x72).
  EXPECT_EQ(trier({"Rem b", "rem A", "Rem a"}), (Cle{"Rem a", "rem A", "Rem b"}));
  // Accented letters sort beside their base letter, capitals with small letters.
  EXPECT_EQ(trier({W("1,0 $ étroit"), "1,0 $ Z", W("1,0 $ Étroit")}),
            (Cle{W("1,0 $ Étroit"), W("1,0 $ étroit"), "1,0 $ Z"}));
}

// Sorted key lines, each written back by the zero rules of its fields.
struct CasReecriture {
  Cle cle;
  Cle attendu;
};

class TriReecrit : public testing::TestWithParam<CasReecriture> {};

TEST_P(TriReecrit, WritesEachFieldBackWithoutItsLeadingZeros) { EXPECT_EQ(trier(GetParam().cle), GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(Champs, TriReecrit,
                         testing::Values(
                             // An empty field stays empty (it sorts as 0); a field that is no whole number loses its
                             // leading "0"s; a sign stays with its digits.
                             CasReecriture{{"12, $ x", "7,0CS 2 $ y", "1,2 $ z"}, {"1,2 $ z", "7,CS 2 $ y", "12, $ x"}},
                             CasReecriture{{",3 $ sans indice"}, {",3 $ sans indice"}},
                             CasReecriture{{",5 $ x"}, {",5 $ x"}}, CasReecriture{{"0a,3 $ x"}, {"a,3 $ x"}},
                             CasReecriture{{"00,003 $ x"}, {"0,3 $ x"}}, CasReecriture{{",-0000 $"}, {",-0000 $"}},
                             CasReecriture{{"+05,-03 $ x"}, {"+05,-03 $ x"}},
                             // Longer than five characters, or not in key line form: the line keeps its text.
                             CasReecriture{{"123456,3 $ longue", "2,1 $ b"}, {"2,1 $ b", "123456,3 $ longue"}},
                             CasReecriture{{"1,CS 123 $ x"}, {"1,CS 123 $ x"}},
                             CasReecriture{{"012 $ x, hors forme"}, {"012 $ x, hors forme"}},
                             CasReecriture{{"01,2$ x"}, {"01,2$ x"}}));

// Every Windows-1252 letter that folds onto a base letter sorts beside it: a small accented
// letter between its base letter and the next one, a capital before the small base letter
// (capitals come first among lines equal apart from case).
struct CasLettre {
  unsigned char lettre;
  const char* base;
};

class LettreRepliee : public testing::TestWithParam<CasLettre> {};

TEST_P(LettreRepliee, SortsBesideItsBaseLetter) {
  const std::string lettre(1, static_cast<char>(GetParam().lettre));
  const std::string base = GetParam().base;
  std::string petite = base;
  for (char& c : petite) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool capitale = base != petite;
  // "Rem {" ends the expected order because "{" follows "z" in ASCII, so a letter folded past "z"
  // would show up after it.
  const Cle cle = {"Rem " + petite + "b", "Rem " + lettre + "a", "Rem " + petite + "a", "Rem {"};
  // With a capital base, the accented capital wins the case tie and comes first. With a small
  // base, the plain letter comes first because its byte is below any byte of 0x80 or more.
  const Cle attendu = capitale ? Cle{"Rem " + lettre + "a", "Rem " + petite + "a", "Rem " + petite + "b", "Rem {"}
                               : Cle{"Rem " + petite + "a", "Rem " + lettre + "a", "Rem " + petite + "b", "Rem {"};
  EXPECT_EQ(trier(cle), attendu) << "letter 0x" << std::hex << int(GetParam().lettre);
}

// Pairs each inclusive byte range with the base letters it folds to. Two-letter bases stand for
// ligatures.
std::vector<CasLettre> lettresRepliees() {
  std::vector<CasLettre> cas;
  const auto plage = [&cas](int debut, int fin, const char* base) {
    for (int c = debut; c <= fin; ++c) cas.push_back({static_cast<unsigned char>(c), base});
  };
  plage(0xC0, 0xC5, "A");
  plage(0xE0, 0xE5, "a");
  plage(0xC6, 0xC6, "AE");
  plage(0xE6, 0xE6, "ae");
  plage(0xC7, 0xC7, "C");
  plage(0xE7, 0xE7, "c");
  plage(0xC8, 0xCB, "E");
  plage(0xE8, 0xEB, "e");
  plage(0xCC, 0xCF, "I");
  plage(0xEC, 0xEF, "i");
  plage(0xD0, 0xD0, "D");
  plage(0xF0, 0xF0, "d");
  plage(0xD1, 0xD1, "N");
  plage(0xF1, 0xF1, "n");
  plage(0xD2, 0xD6, "O");
  plage(0xF2, 0xF6, "o");
  plage(0xD8, 0xD8, "O");
  plage(0xF8, 0xF8, "o");
  plage(0xD9, 0xDC, "U");
  plage(0xF9, 0xFC, "u");
  plage(0xDD, 0xDD, "Y");
  plage(0xFD, 0xFD, "y");
  plage(0xFF, 0xFF, "y");
  plage(0x9F, 0x9F, "Y");
  plage(0xDF, 0xDF, "ss");
  plage(0x8A, 0x8A, "S");
  plage(0x9A, 0x9A, "s");
  plage(0x8C, 0x8C, "OE");
  plage(0x9C, 0x9C, "oe");
  plage(0x8E, 0x8E, "Z");
  plage(0x9E, 0x9E, "z");
  return cas;
}

INSTANTIATE_TEST_SUITE_P(Cp1252, LettreRepliee, testing::ValuesIn(lettresRepliees()));

TEST(TrierCle, LigaturesSortAsTheirTwoLetters) {
  // "œuf" sorts as "oeuf", just after the plain "oeuf", which wins the byte tie, and before "of".
  EXPECT_EQ(trier({W("Rem œuf"), "Rem oeuf", "Rem of", "Rem od"}), (Cle{"Rem od", "Rem oeuf", W("Rem œuf"), "Rem of"}));
}

TEST(TrierCle, LeavesTheTextOfLinesItCannotRewrite) {
  const Cle cle = {"123456,3 $ longue", "2,1 $ b", "12 $ x, hors forme"};
  const Cle trie = trier(cle);
  ASSERT_EQ(trie.size(), cle.size());
  EXPECT_EQ(std::count(trie.begin(), trie.end(), "123456,3 $ longue"), 1);
  EXPECT_EQ(std::count(trie.begin(), trie.end(), "12 $ x, hors forme"), 1);
  EXPECT_EQ(std::count(trie.begin(), trie.end(), "2,1 $ b"), 1);
}

// True when `apres` is `avant` with some "0" characters taken out (and nothing else changed).
bool zerosRetiresSeulement(std::string_view avant, std::string_view apres) {
  // Walks `avant` once, keeping `k` as the next unmatched position in `apres`. A character that
  // does not match must be "0". For example, "012" against "12" skips the "0", matches "1" and
  // "2", and ends with k == 2, the full size.
  std::size_t k = 0;
  for (const char c : avant) {
    if (k < apres.size() && apres[k] == c) ++k;
    else if (c != '0') return false;
  }
  return k == apres.size();
}

// A sorted key sorted again does not change, and each line comes out of the sort with at most
// some "0" characters taken out (the zero rules), on malformed lines too.
void verifierRepetable(const Cle& cle) {
  // A second sort must give the same key. Each output line must then match an unused input line
  // whose `ligneTriee` equals it, and `prise` stops two equal outputs from claiming the same
  // input.
  const Cle une = trier(cle, "CS");
  ASSERT_EQ(une.size(), cle.size());
  EXPECT_EQ(trier(une, "CS"), une) << testing::PrintToString(cle);
  std::vector<bool> prise(cle.size(), false);
  for (const std::string& l : une) {
    bool trouvee = false;
    for (std::size_t i = 0; i < cle.size() && !trouvee; ++i) {
      if (prise[i] || ligneTriee(cle[i]) != l) continue;
      prise[i] = trouvee = true;
      EXPECT_TRUE(zerosRetiresSeulement(cle[i], l)) << cle[i] << " -> " << l;
    }
    EXPECT_TRUE(trouvee) << l << " in " << testing::PrintToString(cle);
  }
}

TEST(TrierCle, SortingASortedKeyChangesNothingEvenOnMalformedLines) {
  for (const Cle& cle : {Cle{",-0000 $", "  $"}, Cle{",5 $ x", "0,5 $ x", "00,5 $ y"}, Cle{"-0,1 $", "0,1 $"},
                         Cle{"0 ,0  $ a", " , $", "00 , $"}, Cle{"CS1,0 $ a", "1,00 $", ",0 $"}})
    verifierRepetable(cle);
}

// Keys of a few short lines made of the characters that matter to the sort, all of them.
TEST(TrierCle, SortingIsRepeatableOnEveryShortMalformedKey) {
  // Blank, comma, "$", digits, a sign, a letter and the marker's first letter: the characters that
  // decide fields, padding and headings.
  const std::string alphabet = " ,$0-5aC";
  std::uint32_t graine = 12345;
  // A fixed seed makes every run build the same 20000 keys. The low bits are shifted away before
  // the modulo.
  const auto hasard = [&graine](std::uint32_t n) {
    graine = graine * 1664525u + 1013904223u;
    return (graine >> 8) % n;
  };
  for (int essai = 0; essai < 20000; ++essai) {
    // Each key has 2 to 4 lines, and each line has 0 to 8 characters.
    Cle cle(2 + hasard(3));
    for (std::string& l : cle) {
      const std::size_t longueur = hasard(9);
      for (std::size_t k = 0; k < longueur; ++k) l += alphabet[hasard(static_cast<std::uint32_t>(alphabet.size()))];
    }
    verifierRepetable(cle);
    // Stops at the first failure so one fault does not print thousands of messages.
    if (testing::Test::HasFailure()) return;
  }
}

TEST(TrierCle, EmptyMarkerSortsHeadingsWithTheRest) {
  // With an empty marker no line counts as a heading, so "CS1,0 $ b" sorts with the others and
  // comes last.
  EXPECT_EQ(trier({"3,0 $ a", "CS1,0 $ b", "1,2 $ c"}, ""), (Cle{"1,2 $ c", "3,0 $ a", "CS1,0 $ b"}));
}

TEST(TrierCle, KeyOfHeadingsOnlyIsUnchanged) {
  const Cle cle = {"CS2,0 $ b", "CS1,0 $ a"};
  // No couplet lines lie between the headings, so nothing moves.
  EXPECT_EQ(trier(cle), cle);
}

TEST(TrierCle, EmptyKeyLogsBothLines) {
  Cle cle;
  Journal journal;
  TrierCle(cle, "CS", journal);
  EXPECT_TRUE(cle.empty());
  // Both journal lines are written even when the key has no line to sort.
  EXPECT_EQ(journal.lignes(), (std::vector<std::string>{"Je vais trier", W("Le tri semble avoir réussit")}));
}

}  // namespace
}  // namespace arbolys
