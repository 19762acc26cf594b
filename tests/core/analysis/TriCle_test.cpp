#include "core/analysis/TriCle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/Cp1252.h"

namespace arbolys {
namespace {

using cp1252::W;

Cle trier(Cle cle, std::string_view devient = "CS") {
  Journal journal;
  TrierCle(cle, devient, journal);
  return cle;
}

TEST(AjouteZeros, PadsIndiceAndRenvoiToFiveCharacters) {
  EXPECT_EQ(AjouteZeros("12,3 $ Fleurs"), "00012,00003 $ Fleurs");
  EXPECT_EQ(AjouteZeros(W("7,CS 2 $ Graminées")), W("00007,0CS 2 $ Graminées"));
  EXPECT_EQ(AjouteZeros("123456,3 $ x"), "23456,00003 $ x");
}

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

INSTANTIATE_TEST_SUITE_P(
    Lignes, TriReecritFidelement,
    testing::Values(CasFidelite{"12,3 $ x", true}, CasFidelite{"012,3 $ x", true}, CasFidelite{"12a,3 $ x", true},
                    CasFidelite{"7,CS 2 $ x", true}, CasFidelite{"12345,0 $ x $ Rosa", true},
                    CasFidelite{"123456,3 $ x", false}, CasFidelite{"1,CS 123 $ x", false},
                    CasFidelite{",3 $ x", false}, CasFidelite{"0a,3 $ x", false}, CasFidelite{"12 $ x, y", false},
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
  EXPECT_EQ(trier({"10,0 $ a", "9,10 $ b", "100,0 $ c"}), (Cle{"9,10 $ b", "10,0 $ a", "100,0 $ c"}));
}

TEST(TrierCle, DropsLeadingZerosOfNumbersOnly) {
  EXPECT_EQ(trier({"012,3 $ x"}), (Cle{"12,3 $ x"}));
  EXPECT_EQ(trier({"12a,3 $ x"}), (Cle{"12a,3 $ x"}));
}

TEST(TrierCle, CommentLinesWithoutDollarSortAfterCoupletLines) {
  EXPECT_EQ(trier({"Rem voir aussi", "2,0 $ b", "1,2 $ a"}), (Cle{"1,2 $ a", "2,0 $ b", "Rem voir aussi"}));
}

TEST(TrierCle, IgnoresLetterCaseAndBreaksTiesByBytes) {
  EXPECT_EQ(trier({"Rem b", "rem A", "Rem a"}), (Cle{"Rem a", "rem A", "Rem b"}));
  // Accented capitals fold onto their small letters: "É" sorts with "é", after "Z".
  EXPECT_EQ(trier({W("1,0 $ étroit"), "1,0 $ Z", W("1,0 $ Étroit")}),
            (Cle{"1,0 $ Z", W("1,0 $ Étroit"), W("1,0 $ étroit")}));
}

TEST(TrierCle, LeavesTheTextOfLinesItCannotRewrite) {
  const Cle cle = {"123456,3 $ longue", "2,1 $ b", ",3 $ sans indice", "12 $ x, hors forme"};
  const Cle trie = trier(cle);
  ASSERT_EQ(trie.size(), cle.size());
  EXPECT_EQ(std::count(trie.begin(), trie.end(), "123456,3 $ longue"), 1);
  EXPECT_EQ(std::count(trie.begin(), trie.end(), ",3 $ sans indice"), 1);
  EXPECT_EQ(std::count(trie.begin(), trie.end(), "12 $ x, hors forme"), 1);
  EXPECT_EQ(std::count(trie.begin(), trie.end(), "2,1 $ b"), 1);
}

TEST(TrierCle, EmptyMarkerSortsHeadingsWithTheRest) {
  EXPECT_EQ(trier({"3,0 $ a", "CS1,0 $ b", "1,2 $ c"}, ""), (Cle{"1,2 $ c", "3,0 $ a", "CS1,0 $ b"}));
}

TEST(TrierCle, KeyOfHeadingsOnlyIsUnchanged) {
  const Cle cle = {"CS2,0 $ b", "CS1,0 $ a"};
  EXPECT_EQ(trier(cle), cle);
}

TEST(TrierCle, EmptyKeyLogsBothLines) {
  Cle cle;
  Journal journal;
  TrierCle(cle, "CS", journal);
  EXPECT_TRUE(cle.empty());
  EXPECT_EQ(journal.lignes(), (std::vector<std::string>{"Je vais trier", W("Le tri semble avoir réussit")}));
}

}  // namespace
}  // namespace arbolys
