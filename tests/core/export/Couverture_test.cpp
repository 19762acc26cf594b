/*
 * Checks comparerNoms, which sets a key's names (first argument) against a reference list
 * (second). Names equal once case, extra blanks, emphasis underscores and a final full stop are
 * set aside count as common. Close pairs go to proches with their kind, and the remaining names go
 * to the two absent lists. A close pair leaves neither name absent, yet the result is not
 * couverte. lireListeNoms and nomsAtteints supply the two sides, from a list file's lines and from
 * a built key.
 */
#include "core/export/Couverture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/analysis/ReglagesAnalyse.h"

namespace arbolys::exportation {
namespace {

using Noms = std::vector<std::string>;

TEST(NameCoverage, ExactNamesIgnoringCaseBlanksMarksAndFullStop) {
  // Festuca ovina is only in the list, so it is absent from the key; Poa annua is only in the key,
  // so it is absent from the list.
  const Couverture c = comparerNoms({"_Rosa  canina_", "Iris germanica.", "Poa annua"},
                                    {"Rosa canina", "iris germanica", "Festuca ovina"});
  EXPECT_EQ(c.communs, 2u);
  EXPECT_EQ(c.absentsDeLaCle, Noms{"Festuca ovina"});
  EXPECT_EQ(c.absentsDeLaListe, Noms{"Poa annua"});
  EXPECT_TRUE(c.proches.empty());
  EXPECT_FALSE(c.couverte());
}

TEST(NameCoverage, NearMissesArePairedWithTheirKind) {
  const struct {
    const char* cle;
    const char* liste;
    GenreProche genre;
  } cas[] = {
      {"Pinus rigida Mill.", "Pinus rigida", GenreProche::Auteur},
      {"Fraxinus pennsylvanica Marshall, p. 118", "Fraxinus pennsylvanica", GenreProche::Auteur},
      {"Quercus robur var. pedunculata", "Quercus robur var. pedunculata (Ehrh.) Fiori", GenreProche::Auteur},
      {"P. strobus", "Pinus strobus", GenreProche::GenreAbrege},
      {"Pinus strobus", "P. strobus", GenreProche::GenreAbrege},
      {"Pinus rigda", "Pinus rigida", GenreProche::Orthographe},
      {"Pinus sylvestirs", "Pinus sylvestris", GenreProche::Orthographe},
      {"Pinus rigda L.", "Pinus rigida", GenreProche::Orthographe},
  };
  // Each pair is compared alone, and the single near miss must carry both names exactly as
  // written, not normalised.
  for (const auto& k : cas) {
    const Couverture c = comparerNoms({k.cle}, {k.liste});
    ASSERT_EQ(c.proches.size(), 1u) << k.cle << " / " << k.liste;
    EXPECT_EQ(c.proches[0].genre, k.genre) << k.cle;
    EXPECT_EQ(c.proches[0].nomCle, k.cle);
    EXPECT_EQ(c.proches[0].nomListe, k.liste);
    EXPECT_TRUE(c.absentsDeLaCle.empty());
    EXPECT_TRUE(c.absentsDeLaListe.empty());
    EXPECT_FALSE(c.couverte());
  }
}

// An initial that does not stand for the genus, or one letter changed in a name as short as Poa,
// gives no pair.
TEST(NameCoverage, DistantNamesAreNotPaired) {
  for (const auto& [cle, liste] : std::vector<std::pair<std::string, std::string>>{
           {"Pinus nigra", "Pinus rigida"}, {"Group A", "Group B"}, {"Poa", "Pea"}, {"Q. robur", "Pinus robur"}}) {
    const Couverture c = comparerNoms({cle}, {liste});
    EXPECT_TRUE(c.proches.empty()) << cle << " / " << liste;
    EXPECT_EQ(c.absentsDeLaCle, Noms{liste});
    EXPECT_EQ(c.absentsDeLaListe, Noms{cle});
  }
}

TEST(NameCoverage, EachKeyNamePairsOnce) {
  // Both list names are close to the one key name, but only one pair is made; the other list name
  // stays absent from the key.
  const Couverture c = comparerNoms({"Pinus rigida Mill."}, {"Pinus rigida", "Pinus rigida L."});
  EXPECT_EQ(c.proches.size(), 1u);
  EXPECT_EQ(c.absentsDeLaCle, Noms{"Pinus rigida L."});
}

TEST(NameCoverage, ListFileAndKeyNames) {
  // The byte order mark, the empty line and the # line are dropped, blanks are trimmed, and the
  // repeated Rosa canina is kept once.
  EXPECT_EQ(lireListeNoms({"\xEF\xBB\xBFRosa canina", "", "  # comment", " Iris  ", "Rosa canina"}),
            (Noms{"Rosa canina", "Iris"}));
  const Cle cle{"1,2 $ a", "1,0 $ b $ Rosa", "2,0 $ c $ Iris", "2,0 $ d $ Rosa", "2,0 $ e $ "};
  // Each name is kept once in reaching order, and the lead with an empty name adds none.
  EXPECT_EQ(nomsAtteints(ModeleCle::construire(cle, ReglagesAnalyse())), (Noms{"Rosa", "Iris"}));
  EXPECT_TRUE(comparerNoms({"Rosa", "Iris"}, {"Iris", "Rosa"}).couverte());
}

// 20,000 names against a list of 20,000, half of them near misses.
TEST(NameCoverage, LargeLists) {
  // Odd i gets "specis", one letter short, so 10,000 names match exactly and 10,000 pair as near
  // misses.
  Noms cle, liste;
  for (int i = 0; i < 20000; ++i) {
    cle.push_back("Genus" + std::to_string(i) + " species");
    liste.push_back("Genus" + std::to_string(i) + (i % 2 ? " specis" : " species"));
  }
  const Couverture c = comparerNoms(cle, liste);
  EXPECT_EQ(c.communs, 10000u);
  EXPECT_EQ(c.proches.size(), 10000u);
}

}  // namespace
}  // namespace arbolys::exportation
