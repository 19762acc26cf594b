// The one call that analyses a whole key, as the check command and the extraction window use it.
#include "core/analysis/AnalyseCle.h"

#include <gtest/gtest.h>

#include "core/text/Cp1252.h"

namespace arbolys {
namespace {

using cp1252::W;

TEST(AnalyseCle, SyntaxErrorsStopTheAnalysis) {
  const AnalyseCle a = analyserCle({"1,2 $ a", "ligne sans forme", "2,0 $ b $ B"}, ReglagesAnalyse{});
  EXPECT_FALSE(a.syntaxeCorrecte());
  ASSERT_EQ(a.erreursSyntaxe.size(), 1u);
  EXPECT_EQ(a.erreursSyntaxe[0].index, 1u);
  EXPECT_EQ(a.extraction, nullptr);
  EXPECT_FALSE(a.table);
  EXPECT_TRUE(a.arbres.empty());
  EXPECT_FALSE(a.echec);
}

// A line starting with CS opens a sub-key, so this key has two sub-keys, the main key and sub-key
// 2; the table gets four columns, two per sub-key, and there is one tree each.
TEST(AnalyseCle, ACorrectKeyGivesNamesTableAndOneTreePerSubKey) {
  const Cle cle = {"1,CS 2 $ Graminées", "1,0 $ b $ A", "CS2,0 $ T", "1,0 $ x $ Poa"};
  const AnalyseCle a = analyserCle(cle, ReglagesAnalyse{});
  ASSERT_TRUE(a.syntaxeCorrecte());
  ASSERT_NE(a.extraction, nullptr);
  EXPECT_EQ(a.extraction->cle(), cle);
  ASSERT_EQ(a.extraction->sousCles().size(), 2u);
  ASSERT_TRUE(a.table);
  EXPECT_EQ(a.table->colonnes.size(), 4u);
  ASSERT_EQ(a.arbres.size(), 2u);
  // The same trees as built one by one, with their indices.
  for (std::size_t i = 0; i < a.arbres.size(); ++i) {
    // Rebuilding each tree alone, with the extraction's shared index, must give the same node
    // count and extract as the single call.
    const ArbreSousCle seul =
        ArbreSousCle::construire(cle, a.extraction->sousCles(), i, ReglagesAnalyse{}, false, a.extraction->index());
    EXPECT_EQ(a.arbres[i].nombreNoeuds(), seul.nombreNoeuds());
    EXPECT_EQ(a.arbres[i].extrait.size(), seul.extrait.size());
  }
  EXPECT_EQ(a.arbres[0].noeuds[a.arbres[0].racines[0]].texte, "1");
  EXPECT_FALSE(a.echec);
}

TEST(AnalyseCle, TreesCanBeLeftOutOrGivenWholeLines) {
  const Cle cle = {"1,CS 2 $ Graminées", "1,0 $ b $ A", "CS2,0 $ T", "1,0 $ x $ Poa"};
  OptionsAnalyse sansArbres;
  sansArbres.arbres = false;
  const AnalyseCle a = analyserCle(cle, ReglagesAnalyse{}, sansArbres);
  EXPECT_TRUE(a.table);
  EXPECT_TRUE(a.arbres.empty());

  OptionsAnalyse complets;
  complets.titreComplet = true;
  const AnalyseCle b = analyserCle(cle, ReglagesAnalyse{}, complets);
  ASSERT_EQ(b.arbres.size(), 2u);
  EXPECT_EQ(b.arbres[0].noeuds[b.arbres[0].racines[0]].texte, "1,0 $ b $ A");
}

TEST(AnalyseCle, TheFirstFailureIsKept) {
  // A couplet number that is not a whole number stops the table, and the tree of its sub-key.
  const Cle cle = {"1,2 $ a", "2,0 $ b $ B", "CS2,0 $ T", "1/2,3 $ c", "3,0 $ d $ D", "CS3,0 $ U", "1,5 $ e"};
  const AnalyseCle a = analyserCle(cle, ReglagesAnalyse{});
  ASSERT_TRUE(a.syntaxeCorrecte());
  ASSERT_TRUE(a.table);
  EXPECT_EQ(a.table->echec, W("'1/2' n'est pas une valeur entière correcte"));
  EXPECT_EQ(a.echec, a.table->echec);
}

// Here the bad number lies in the main key's range, so tree 0 itself fails, and its message also
// becomes the analysis's echec.
TEST(AnalyseCle, ATreeThatCannotBeBuiltKeepsItsMessage) {
  const AnalyseCle a = analyserCle({"1,2 $ a", "1/2,0 $ b $ A", "2,0 $ c $ B"}, ReglagesAnalyse{});
  ASSERT_TRUE(a.syntaxeCorrecte());
  ASSERT_FALSE(a.arbres.empty());
  EXPECT_TRUE(a.arbres[0].echec);
  EXPECT_EQ(a.arbres[0].message, W("'1/2' n'est pas une valeur entière correcte"));
  EXPECT_EQ(a.echec, W("'1/2' n'est pas une valeur entière correcte"));
}

TEST(AnalyseCle, ProgressIsReported) {
  Cle cle;
  // Each pair links couplet i to i + 1 and names a species on the other lead, and couplet 51 ends
  // on two names, so the key holds 102 lines; only at least one progress call is required.
  for (int i = 1; i <= 50; ++i) {
    cle.push_back(std::to_string(i) + "," + std::to_string(i + 1) + " $ a");
    cle.push_back(std::to_string(i) + ",0 $ b $ Nom" + std::to_string(i));
  }
  cle.push_back("51,0 $ c $ Fin");
  cle.push_back("51,0 $ d $ Autre");
  std::size_t appels = 0;
  OptionsAnalyse options;
  options.progression = [&appels](std::size_t, std::size_t) { ++appels; };
  const AnalyseCle a = analyserCle(cle, ReglagesAnalyse{}, options);
  ASSERT_TRUE(a.syntaxeCorrecte());
  EXPECT_GT(appels, 0u);
}

}  // namespace
}  // namespace arbolys
