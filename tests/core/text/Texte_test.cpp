#include "core/text/Texte.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <optional>

using namespace arbolys;
using namespace arbolys::texte;

TEST(Texte, PositionsCountFromOneAndEmptyNeverOccurs) {
  EXPECT_EQ(pos("ab", "xxabc"), 3u);
  EXPECT_EQ(pos("zz", "xxabc"), 0u);
  EXPECT_EQ(pos("", "xxabc"), 0u);
  EXPECT_TRUE(commencePar("Rem voir", "Rem "));
  EXPECT_FALSE(commencePar("Rem voir", ""));
  EXPECT_FALSE(commencePar(" Rem voir", "Rem "));
}

TEST(Texte, CopyAndDeleteClampLikeTheAuthorsTools) {
  EXPECT_EQ(copie("abcdef", 2, 3), "bcd");
  EXPECT_EQ(copie("abcdef", 0, 2), "ab");
  EXPECT_EQ(copie("abcdef", 7, 2), "");
  EXPECT_EQ(copie("abcdef", 5, 100), "ef");
  std::string s = "abcdef";
  supprimer(s, 5, 10);
  EXPECT_EQ(s, "abcd");
  supprimer(s, 9, 1);
  EXPECT_EQ(s, "abcd");
  inserer(s, 3, "XY");
  EXPECT_EQ(s, "abXYcd");
}

struct CasRemplacement {
  std::string texte, a, b;
  long long limite;
  std::string attendu;
};

class RemplacerTout : public ::testing::TestWithParam<CasRemplacement> {};

TEST_P(RemplacerTout, RestartsFromTheStartAfterEachReplacement) {
  const auto& c = GetParam();
  std::string s = c.texte;
  remplacerTout(s, c.a, c.b, c.limite);
  EXPECT_EQ(s, c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemplacerTout,
    ::testing::Values(CasRemplacement{"aaaa", "aa", "a", SansLimite, "a"},
                      CasRemplacement{"1 Plante", "1", " - zorel - ", SansLimite, " - zorel -  Plante"},
                      CasRemplacement{"aabb", "ab", "", SansLimite, ""},
                      CasRemplacement{"abc", "", "x", SansLimite, "abc"},
                      CasRemplacement{"xaab", "ab", "b", SansLimite, "xb"},
                      // the inserted text holds the searched one: replaced once, search goes on after it
                      CasRemplacement{"a.b.", ".", "..", SansLimite, "a..b.."},
                      // a limit on the start of the occurrences
                      CasRemplacement{"1 Fig 1", "1", "X", 3, "X Fig 1"},
                      CasRemplacement{"ab1 1", "1", "X", 2, "ab1 1"},
                      // ends after 334 x 334 = 111,556 replacements, and every one is made
                      CasRemplacement{std::string(334, 'b') + std::string(334, 'a'), "ba", "ab", SansLimite,
                                      std::string(334, 'a') + std::string(334, 'b')},
                      CasRemplacement{std::string(2000, 'b') + std::string(2000, 'a'), "ba", "ab", SansLimite,
                                      std::string(2000, 'a') + std::string(2000, 'b')},
                      // a lengthening rewrite that ends: "a" x 12 then "b" gives "b" x 4096 then "a" x 12
                      CasRemplacement{std::string(12, 'a') + "b", "ab", "bba", SansLimite,
                                      std::string(4096, 'b') + std::string(12, 'a')},
                      CasRemplacement{"ccba", "cb", "bcc", SansLimite, "bcccca"},
                      // searched texts longer than 255 and than 65,535 characters: removing the
                      // inner occurrence rebuilds one around it, found from the matcher's state
                      // hundreds or thousands of characters back
                      CasRemplacement{std::string(300, 'x') + std::string(300, 'x') + "yy", std::string(300, 'x') + "y",
                                      "", SansLimite, ""},
                      CasRemplacement{std::string(70000, 'x') + std::string(70000, 'x') + "yyz",
                                      std::string(70000, 'x') + "y", "", SansLimite, "z"}));

// "aba" by "baab" never ends on "aaba" (each replacement rebuilds "aba" one place further):
// the text grows to its ceiling, then the rest is replaced once, and no "aba" is left behind
// the point where the replacing stopped.
TEST(Texte, AnEndlessLengtheningReplacementStops) {
  std::string s = "aaba";
  remplacerTout(s, "aba", "baab");
  EXPECT_GT(s.size(), 16u * 7u);
  EXPECT_LT(s.size(), 70000u);
  EXPECT_EQ(s.find_first_not_of("ab"), std::string::npos);
}

// A lengthening replacement is followed exactly while the text stays within its ceiling (sixteen
// times its size plus the searched text's, plus 64 KiB): "a" x n then "b", with "ab" by "bba",
// ends on "b" x 2^n then "a" x n. Past the ceiling the rest is replaced once, even for a
// replacement that would end: n = 17 would end at 131,089 characters, above the ceiling of 65,856.
TEST(Texte, ALengtheningReplacementIsExactWithinItsCeilingOnly) {
  for (const std::size_t n : {1u, 8u, 16u}) {
    std::string s = std::string(n, 'a') + "b";
    remplacerTout(s, "ab", "bba");
    EXPECT_EQ(s, std::string(std::size_t{1} << n, 'b') + std::string(n, 'a')) << n;
  }
  std::string s = std::string(17, 'a') + "b";
  remplacerTout(s, "ab", "bba");
  EXPECT_NE(s.find("ab"), std::string::npos);
  EXPECT_LT(s.size(), 16u * (18u + 2u) + 65536u + 100u);
}

TEST(Texte, ReplacementIsLinearOnLongLines) {
  std::string s;
  for (int i = 0; i < 100000; ++i) s += "abcdefghi,";
  const auto debut = std::chrono::steady_clock::now();
  remplacerTout(s, ",", ";;");
  (void)debut;
  EXPECT_EQ(s.size(), 1100000u);
  EXPECT_EQ(s.find(','), std::string::npos);
}

TEST(Texte, ChiffresAvantLettreSkipsPunctuationAndStopsAtTheFirstLetter) {
  const auto r = ChiffresAvantLettre("1.2 texte");
  EXPECT_EQ(r.chiffres, "12");
  EXPECT_EQ(r.position, 5u);
  const auto vide = ChiffresAvantLettre(" 3: ");
  EXPECT_EQ(vide.chiffres, "3");
  EXPECT_EQ(vide.position, 5u);
  EXPECT_EQ(ChiffresAvantLettre("\xE9t\xE9").position, 1u);  // accented letters stop the reading
}

TEST(Texte, ValeurLettresGivesTheValueOfTheLetters) {
  EXPECT_EQ(ValeurLettres("A"), 1);
  EXPECT_EQ(ValeurLettres("Z"), 26);
  EXPECT_EQ(ValeurLettres("AA"), 28);
  EXPECT_EQ(ValeurLettres("AB"), 29);
  EXPECT_EQ(ValeurLettres("BA"), 29);
  EXPECT_EQ(ValeurLettres("ZZ"), 78);
  EXPECT_EQ(ValeurLettres("ABC"), 84);
  EXPECT_EQ(ValeurLettres("c"), 3);
  EXPECT_EQ(ValeurLettres("("), -24);
  EXPECT_EQ(ValeurLettres(""), 0);
}

TEST(Texte, LireEntierReadsAWholeNumber) {
  int v = 0;
  EXPECT_TRUE(lireEntier("-3", v));
  EXPECT_EQ(v, -3);
  EXPECT_TRUE(lireEntier("+12", v));
  EXPECT_EQ(v, 12);
  EXPECT_FALSE(lireEntier("", v));
  EXPECT_FALSE(lireEntier("x", v));
  EXPECT_FALSE(lireEntier("1 ", v));
  EXPECT_FALSE(lireEntier("99999999999", v));
}

// The one reader of whole numbers: any number of digits, clamped to 32 bits.
struct CasEntier {
  const char* texte;
  bool entier;  // a whole number at all
  int valeur;   // clamped
  bool exact;   // fits in 32 bits
};

class EntierDecimal : public testing::TestWithParam<CasEntier> {};

TEST_P(EntierDecimal, ReadsAnyWholeNumberAndClampsItTo32Bits) {
  const CasEntier& c = GetParam();
  const std::optional<EntierLu> lu = lireEntierDecimal(c.texte);
  ASSERT_EQ(lu.has_value(), c.entier) << c.texte;
  EXPECT_EQ(lireEntierBorne(c.texte).has_value(), c.entier) << c.texte;
  int v = 0;
  EXPECT_EQ(lireEntier(c.texte, v), c.entier && c.exact) << c.texte;
  if (!lu) return;
  EXPECT_EQ(lu->valeur, c.valeur) << c.texte;
  EXPECT_EQ(lu->exact, c.exact) << c.texte;
  EXPECT_EQ(*lireEntierBorne(c.texte), c.valeur) << c.texte;
}

INSTANTIATE_TEST_SUITE_P(
    Textes, EntierDecimal,
    testing::Values(CasEntier{"0", true, 0, true}, CasEntier{"-0", true, 0, true}, CasEntier{"007", true, 7, true},
                    CasEntier{"2147483647", true, 2147483647, true}, CasEntier{"-2147483648", true, INT_MIN, true},
                    CasEntier{"2147483648", true, 2147483647, false}, CasEntier{"-2147483649", true, INT_MIN, false},
                    CasEntier{"4294967297", true, 2147483647, false},
                    CasEntier{"99999999999999999999999999", true, 2147483647, false},
                    CasEntier{"-99999999999999999999999999", true, INT_MIN, false},
                    CasEntier{"9999999999999999999999999x", false, 0, false}, CasEntier{"+", false, 0, false},
                    CasEntier{"-", false, 0, false}, CasEntier{" 1", false, 0, false},
                    CasEntier{"1.5", false, 0, false}, CasEntier{"--1", false, 0, false}));

TEST(Texte, RognerTakesTheGivenBlanksOffBothEnds) {
  struct Cas {
    std::string texte, blancs, rogne;
  } cas[] = {
      {"", " \t", ""},
      {" \t ", " \t", ""},
      {"\t a b \t", " \t", "a b"},
      {"a", " \t", "a"},
      {"\xA0"
       "a\xA0",
       " \t",
       "\xA0"
       "a\xA0"},
      {"\xA0 a \xA0", " \t\xA0", "a"},
      {"  x\ny  ", " \t", "x\ny"},
  };
  for (const Cas& c : cas) EXPECT_EQ(rogner(c.texte, c.blancs), c.rogne) << c.texte;
  EXPECT_EQ(rogner(" \t Rem \t "), "Rem");
}

TEST(Texte, MotsAreTheRunsBetweenBlanks) {
  using V = std::vector<std::string>;
  EXPECT_EQ(mots(""), V{});
  EXPECT_EQ(mots(" \t "), V{});
  EXPECT_EQ(mots("  Pinus \t rigida  Mill. "), (V{"Pinus", "rigida", "Mill."}));
  EXPECT_EQ(mots("a\nb c"), (V{"a\nb", "c"}));
  EXPECT_EQ(mots("a\nb c", " \t\r\n"), (V{"a", "b", "c"}));
}
