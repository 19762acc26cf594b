/*
 * Checks EntreesSorties, which gives each sub-key a pair of columns. "Lien" lists the indices of
 * its couplet lines and "Vers" lists the distinct couplets they lead to, both sorted, with a count
 * and per-row error flags. The tests cover comments, values above Maxi, values longer than five
 * digits and indices that are not whole numbers. The cell helpers that split one line into index
 * and renvoi are checked too. Each case builds its table from an Extraction whose FormActivate
 * succeeded.
 */
#include "core/actions/TParametresActions.h"
#include "core/analysis/EntreesSorties.h"

#include <gtest/gtest.h>

#include "core/analysis/Extraction.h"
#include "core/text/Cp1252.h"

namespace arbolys {
namespace {

using cp1252::W;
using Valeurs = std::vector<std::string>;

EntreesSorties remplir(const Cle& cle, const TParametresActions& p = {}) {
  Extraction e(cle, p);
  EXPECT_TRUE(e.FormActivate());
  return EntreesSorties::RemplirEntreesSorties(e.cle(), e.sousCles(), p);
}

// Each pair gives the line "indice,renvoi $ texte", for example {"2", "4"} gives "2,4 $ texte".
Cle couplets(const std::vector<std::pair<std::string, std::string>>& lignes) {
  Cle cle;
  for (const auto& [indice, renvoi] : lignes) cle.push_back(indice + "," + renvoi + " $ texte");
  return cle;
}

// `lien` and `vers` are the expected sorted values of the two columns, and the counts are their
// `compte`. `erreursLien` holds one flag per value of the first column, in sorted order.
struct CasColonne {
  const char* nom;
  Cle cle;
  Valeurs lien;
  int compteLien;
  Valeurs vers;
  int compteVers;
  std::vector<bool> erreursLien;
};

class ColonnesEntreesSorties : public testing::TestWithParam<CasColonne> {};

// Every case holds a single key with no sub-key heading, so exactly one pair of columns is
// expected.
TEST_P(ColonnesEntreesSorties, SortsAndCounts) {
  const auto t = remplir(GetParam().cle);
  ASSERT_EQ(t.colonnes.size(), 2u);
  EXPECT_EQ(t.colonnes[0].valeurs, GetParam().lien);
  EXPECT_EQ(t.colonnes[0].compte, GetParam().compteLien);
  EXPECT_EQ(t.colonnes[1].valeurs, GetParam().vers);
  EXPECT_EQ(t.colonnes[1].compte, GetParam().compteVers);
  EXPECT_EQ(t.colonnes[0].erreurs, GetParam().erreursLien);
  EXPECT_FALSE(t.echec);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColonnesEntreesSorties,
    testing::Values(
        CasColonne{
            "WholeKey",
            couplets({{"1", "2"}, {"1", "3"}, {"2", "4"}, {"2", "0"}, {"3", "0"}, {"3", "0"}, {"4", "0"}, {"4", "0"}}),
            {"1", "1", "2", "2", "3", "3", "4", "4"},
            0,
            {"2", "3", "4"},
            0,
            std::vector<bool>(8, false)},
        CasColonne{"MissingCouplet",
                   couplets({{"1", "2"}, {"1", "0"}, {"2", "4"}, {"2", "0"}, {"4", "0"}, {"4", "0"}}),
                   {"1", "1", "2", "2", "4", "4"},
                   1,
                   {"2", "4"},
                   1,
                   {false, false, false, true, false, false}},
        CasColonne{"ValueAboveMaxi", couplets({{"5", "150"}, {"150", "0"}}), {"5", "150"}, 2, {"150"}, 1, {true, true}},
        CasColonne{"MoreThanFiveDigitsAndZeros",
                   couplets({{"000003", "00"}, {"123456", "CS 2"}, {"07", "0"}}),
                   {"3", "7", "23456"},
                   3,
                   {"0"},
                   0,
                   {true, true, true}},
        CasColonne{"CommentsInTheMiddle",
                   {"1,2 $ a", "Rem rien", "2,0 $ b $ B", "Rem 9,9 $ c", "1,0 $ d $ D"},
                   {"1", "1", "2"},
                   0,
                   {"2"},
                   0,
                   {false, false, false}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(EntreesSorties, OnePairOfColumnsPerSubKey) {
  const Cle cle = {"1,2 $ a", "2,CS 2 $ b", "CS2,0 $ Titre", "Rem x", "1,3 $ c", "3,0 $ d $ D"};
  const auto t = remplir(cle);
  ASSERT_EQ(t.colonnes.size(), 4u);
  EXPECT_EQ(t.colonnes[0].titre, W("0] Début de la clé"));
  EXPECT_EQ(t.colonnes[0].entete, "Lien");
  EXPECT_EQ(t.colonnes[1].titre, "");
  EXPECT_EQ(t.colonnes[1].entete, "Vers");
  EXPECT_EQ(t.colonnes[2].titre, "2] 2 / Titre");
  EXPECT_EQ(t.colonnes[0].valeurs, (Valeurs{"1", "2"}));
  EXPECT_EQ(t.colonnes[1].valeurs, (Valeurs{"2"}));
  EXPECT_EQ(t.colonnes[2].valeurs, (Valeurs{"1", "3"}));
  EXPECT_EQ(t.colonnes[2].compte, 1);
  EXPECT_EQ(t.colonnes[3].valeurs, (Valeurs{"3"}));
  // Rows: 3 header rows, then two empty rows below the last one written (offset 2 of the
  // sub-key: its comment line writes nothing).
  EXPECT_EQ(t.nombreLignes, 8u);
}

TEST(EntreesSorties, ValueThatIsNotAWholeNumberStopsTheCount) {
  const Cle cle = {"1,2 $ a", "2,0 $ b $ B", "CS2,0 $ T", "1/2,3 $ c", "3,0 $ d $ D", "CS3,0 $ U", "1,5 $ e"};
  const auto t = remplir(cle);
  EXPECT_EQ(t.echec, W("'1/2' n'est pas une valeur entière correcte"));
  ASSERT_EQ(t.colonnes.size(), 6u);
  EXPECT_EQ(t.colonnes[0].compte, 0);
  EXPECT_EQ(t.colonnes[1].compte, 0);
  EXPECT_FALSE(t.colonnes[2].compte);
  EXPECT_FALSE(t.colonnes[5].compte);
  EXPECT_EQ(t.colonnes[2].valeurs, (Valeurs{"3", "1/2"}));  // still sorted, as "00003" < "001/2"
  // Values are still collected for the sub-key after the failing one, even though the counts stay
  // at zero.
  EXPECT_EQ(t.colonnes[5].valeurs, (Valeurs{"5"}));
}

TEST(EntreesSorties, CellsOfOneRow) {
  // The index cell is the text before the first comma.
  EXPECT_EQ(EntreesSorties::indiceCellule("12,5 $ a"), "12");
  EXPECT_EQ(EntreesSorties::renvoiCellule("12,5 $ a"), "5");
  // The renvoi cell runs from the first comma to the next " $" after it, ignoring a " $" that
  // comes before the comma.
  EXPECT_EQ(EntreesSorties::renvoiCellule("CS $ x,7 $ t"), "7");  // the " $" after the comma
  // A line with no comma has empty cells.
  EXPECT_EQ(EntreesSorties::indiceCellule("note Rem"), "");
  EXPECT_EQ(EntreesSorties::renvoiCellule("note Rem $ x"), "");
}

}  // namespace
}  // namespace arbolys
