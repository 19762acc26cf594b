/*
 * Checks how ArbreSousCle lays out the couplet lines of one sub-key as a forest. It covers the
 * order of roots and children, couplets that no line reaches, loops, indices above Maxi or not
 * whole, comment lines, and its counters and labels. Each test runs an Extraction first and hands
 * its key, sub-key list and index to ArbreSousCle::construire. The tree is then compared through
 * `forme`, a compact bracket string of line numbers.
 */
#include "core/actions/TParametresActions.h"
#include "core/analysis/ArbreSousCle.h"

#include <gtest/gtest.h>

#include "core/analysis/Extraction.h"
#include "core/text/Cp1252.h"

namespace arbolys {
namespace {

using cp1252::W;

// FormActivate must succeed before building, since the tree reads the extraction's key, sub-key
// list and index. `element` picks the sub-key, where 0 is the start of the key.
ArbreSousCle construire(const Cle& cle, std::size_t element = 0, const TParametresActions& p = {},
                        bool titreComplet = false) {
  Extraction e(cle, p);
  EXPECT_TRUE(e.FormActivate());
  return ArbreSousCle::construire(e.cle(), e.sousCles(), element, p, titreComplet, e.index());
}

// The tree written as nested "(line children...)" in the order shown.
std::string forme(const ArbreSousCle& a, std::size_t k) {
  std::string t = "(" + std::to_string(a.noeuds[k].ligne);
  for (std::size_t e : a.noeuds[k].enfants) t += forme(a, e);
  return t + ")";
}
std::string forme(const ArbreSousCle& a) {
  std::string t;
  for (std::size_t r : a.racines) t += forme(a, r);
  return t;
}

TEST(ArbreSousCle, EachNewNodeGoesBeforeItsSiblings) {
  const Cle cle = {"1,2 $ a", "1,3 $ b", "2,0 $ c $ A", "2,0 $ d $ B", "3,0 $ e $ C", "3,0 $ f $ D"};
  const auto a = construire(cle);
  EXPECT_EQ(forme(a), "(1(5)(4))(0(3)(2))");
  EXPECT_EQ(a.nombreNoeuds(), 6u);
  EXPECT_EQ(a.libelleLignes(), "Lignes prises en compte : 6 / 6");
  EXPECT_EQ(a.libelleCommentaires(), "Commentaires : 0");
  EXPECT_EQ(a.libelleExtrait, W("Extrait de la clé : 0] Début de la clé"));
  // With titreComplet false the root's text is "1", not the whole line as in the
  // TitreCompletAndPictures test.
  EXPECT_EQ(a.noeuds[a.racines[0]].texte, "1");
  EXPECT_EQ(a.noeuds[a.racines[0]].image, 0);
  EXPECT_EQ(a.noeuds[2].image, 2);
  EXPECT_FALSE(a.message);
}

TEST(ArbreSousCle, CoupletsWithoutAKnownParentBecomeRoots) {
  // 3 is reached from nowhere, 2 only from couplet 4 (built after it), 4 from 1.
  const Cle cle = {"1,4 $ a", "1,0 $ b $ A", "2,0 $ c $ B", "3,0 $ d $ C", "4,2 $ e", "4,0 $ f $ D"};
  const auto a = construire(cle);
  EXPECT_EQ(forme(a), "(3)(2)(1)(0(5)(4))");
}

TEST(ArbreSousCle, TitreCompletAndPictures) {
  const Cle cle = {"1,CS 2 $ Graminées", "1,0 $ b $ A", "CS2,0 $ T", "1,0 $ x $ Poa"};
  const auto a = construire(cle, 0, {}, true);
  ASSERT_EQ(a.racines.size(), 2u);
  EXPECT_EQ(a.noeuds[a.racines[0]].texte, "1,0 $ b $ A");
  EXPECT_EQ(a.noeuds[a.racines[1]].texte, "1,CS 2 $ Graminées");
  EXPECT_EQ(a.noeuds[a.racines[1]].image, 1);
  const auto sousCle = construire(cle, 1);
  EXPECT_EQ(sousCle.plage.debut, 3u);
  EXPECT_EQ(sousCle.nombreNoeuds(), 1u);
}

TEST(ArbreSousCle, IndiceAboveMaxi) {
  TParametresActions p;
  const Cle cle = {"1,100 $ a", "Rem x", "100,0 $ b $ A"};
  const auto a = construire(cle, 0, p);
  // Under the default parameters, renvoi 100 is above Maxi: a warning is set, echec stays false,
  // no node is built and the comment is not counted.
  EXPECT_EQ(a.message, W("Attention erreur sur les renvois, supérieur au maximum à la valeur que vous avez annoncé"));
  EXPECT_FALSE(a.echec);
  EXPECT_EQ(a.extrait.size(), 2u);
  EXPECT_EQ(a.nombreNoeuds(), 0u);
  EXPECT_EQ(a.commentaires, 0);
  p.fixerMaxi(100);
  const auto b = construire(cle, 0, p);
  EXPECT_FALSE(b.message);
  EXPECT_EQ(b.commentaires, 1);
  EXPECT_EQ(forme(b), "(0(2))");
}

TEST(ArbreSousCle, IndiceThatIsNotAWholeNumber) {
  const Cle cle = {"1,2 $ a", "1/2,0 $ b $ A", "2,0 $ c $ B"};
  const auto a = construire(cle);
  // A "1/2" index is a failure, unlike the Maxi warning: only the line before it reaches the
  // extract.
  EXPECT_TRUE(a.echec);
  EXPECT_EQ(a.message, W("'1/2' n'est pas une valeur entière correcte"));
  EXPECT_EQ(a.extrait.size(), 1u);
  EXPECT_EQ(a.nombreNoeuds(), 0u);
}

TEST(ArbreSousCle, EmptyRangeAndCoupletsZero) {
  // The heading is the last line, so sub-key 1 has no lines and no extract label.
  const auto vide = construire({"1,0 $ a $ A", "CS2,0 $ T"}, 1);
  EXPECT_EQ(vide.libelleLignes(), "Lignes prises en compte : 0 / 0");
  EXPECT_FALSE(vide.libelleExtrait);
  // Couplets numbered 0 enter the extract but make no node, and the largest index stays 0.
  const auto zeros = construire({"0,0 $ a $ A", "0,0 $ b $ B"});
  EXPECT_EQ(zeros.extrait.size(), 2u);
  EXPECT_EQ(zeros.nombreNoeuds(), 0u);
  EXPECT_EQ(zeros.plusGrandIndice, 0);
}

TEST(ArbreSousCle, CommentLinesAndLinesWithoutDigits) {
  const Cle cle = {"Rem a", "1,2 $ a", "note Rem b", "2,0 $ c $ B", "Rem c", "01,0 $ d $ C"};
  const auto a = construire(cle);
  EXPECT_EQ(a.commentaires, 2);
  EXPECT_EQ(a.extrait.size(), 3u);  // "01" is a couplet line of the extract...
  EXPECT_EQ(forme(a), "(1(3))");    // ...but never matches couplet 1
}

TEST(ArbreSousCle, PointersInALoopOrUpwards) {
  const Cle cle = {"1,1 $ a", "1,2 $ b", "2,1 $ c", "2,2 $ d", "3,9 $ e", "3,3 $ f"};
  const auto a = construire(cle);
  EXPECT_EQ(forme(a), "(5)(4)(1(3)(2))(0)");
}

TEST(ArbreSousCle, WideRangeWithoutALineLimit) {
  Cle cle;
  for (int j = 1; j <= 1500; ++j) {
    cle.push_back(std::to_string(j) + "," + std::to_string(j + 1) + " $ suite");
    cle.push_back(std::to_string(j) + ",0 $ x $ Nom " + std::to_string(j));
  }
  TParametresActions p;
  p.fixerMaxi(9999);
  const auto a = construire(cle, 0, p);
  // 1500 chained couplets give 3000 nodes, with node k on line k.
  ASSERT_EQ(a.nombreNoeuds(), 3000u);
  // The last couplet hangs under the line that leads to it, deep in the key.
  std::size_t k = a.nombreNoeuds() - 1;
  EXPECT_EQ(a.noeuds[k].ligne, 2999u);
  ASSERT_NE(a.noeuds[k].parent, NoeudArbre::SansParent);
  EXPECT_EQ(a.noeuds[a.noeuds[k].parent].ligne, 2996u);
}

}  // namespace
}  // namespace arbolys
