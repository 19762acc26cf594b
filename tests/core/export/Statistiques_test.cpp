/*
 * Tests of calculerStatistiques on keys built with default ReglagesAnalyse. For each section they
 * check counts of couplets, branches, end-points and distinct names, and the histogram of steps
 * from couplet 1 to each end-point. They also check the mean, median and balanced mean, the
 * longest paths, and the JSON and text renderings of the same figures.
 */
#include "core/export/Statistiques.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/analysis/ReglagesAnalyse.h"

namespace arbolys::exportation {
namespace {

// Every case goes through the key model, so the statistics see sections and couplets exactly as
// the exports do.
StatistiquesCle stats(const Cle& cle) {
  const ModeleCle m = ModeleCle::construire(cle, ReglagesAnalyse());
  return calculerStatistiques(m);
}

// Turns a braced list into a vector for comparing histograms; index i is the number of end-points
// reached in i steps.
std::vector<std::uint64_t> h(std::initializer_list<std::uint64_t> v) { return v; }

TEST(KeyFigures, BalancedKeyHasRatioOne) {
  // Four names, each two steps from couplet 1, give the histogram {0,0,4}; the mean and the
  // balanced mean are both 2, so the ratio is 1.
  const auto s = stats({"1,2 $ a", "1,3 $ b", "2,0 $ c $ Aa", "2,0 $ d $ Bb", "3,0 $ e $ Cc", "3,0 $ f $ Dd"});
  ASSERT_EQ(s.sections.size(), 1u);
  const StatistiquesSection& m = s.sections[0];
  EXPECT_EQ(m.couplets, 3u);
  EXPECT_EQ(m.branches, 6u);
  EXPECT_EQ(m.pointsFinaux, 4u);
  EXPECT_EQ(m.nomsDistincts, 4u);
  EXPECT_EQ(m.histogramme, h({0, 0, 4}));
  EXPECT_EQ(m.minimum, 2u);
  EXPECT_EQ(m.maximum, 2u);
  EXPECT_DOUBLE_EQ(m.moyenne, 2.0);
  EXPECT_DOUBLE_EQ(m.moyenneEquilibree, 2.0);
  EXPECT_DOUBLE_EQ(m.rapport, 1.0);
}

// A comb: each couplet keys out one name and passes on; the start is couplet 1 although it is
// written last.
TEST(KeyFigures, CombKeyFromItsCoupletOne) {
  // Steps: Aa is 1 step, Bb 2, Cc and Dd 3 each, giving the histogram {0,1,1,2} and a mean of 9/4.
  // The median of 1,2,3,3 is 2.5, and the balanced mean of four end-points is 2.
  const auto s = stats({"2,0 $ c $ Bb", "2,3 $ d", "3,0 $ e $ Cc", "3,0 $ f $ Dd", "1,0 $ a $ Aa", "1,2 $ b"});
  const StatistiquesSection& m = s.sections[0];
  EXPECT_EQ(m.histogramme, h({0, 1, 1, 2}));
  EXPECT_DOUBLE_EQ(m.moyenne, 9.0 / 4);
  EXPECT_DOUBLE_EQ(m.mediane, 2.5);
  EXPECT_DOUBLE_EQ(m.rapport, (9.0 / 4) / 2.0);
  ASSERT_EQ(m.plusLongs.size(), 4u);
  EXPECT_EQ(m.plusLongs[0].etapes, 3u);
  EXPECT_EQ(m.plusLongs[0].couplets, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(m.plusLongs[0].nom, "Cc");
  EXPECT_EQ(m.plusLongs[3].etapes, 1u);
}

// A couplet reached from two leads counts once per path; a lead back up a loop is not followed;
// three leads make a polytomy.
TEST(KeyFigures, SharedCoupletsLoopsAndPolytomies) {
  // Couplets 1 and 2 have three leads each, which makes 2 polytomies. Zz is 1 step away. Leads a
  // and b both reach couplet 2, and each path then ends on Aa or Bb in 2 steps, giving 4 paths.
  // The "back" lead is not followed. That makes 5 paths in all over 3 end-points.
  const auto s = stats({"1,2 $ a", "1,2 $ b", "1,0 $ z $ Zz", "2,0 $ c $ Aa", "2,0 $ d $ Bb", "2,1 $ back"});
  const StatistiquesSection& m = s.sections[0];
  EXPECT_EQ(m.polytomies, 2u);
  EXPECT_EQ(m.pointsFinaux, 3u);
  EXPECT_EQ(m.chemins, 5u);
  EXPECT_EQ(m.histogramme, h({0, 1, 4}));
}

TEST(KeyFigures, SubKeysHaveTheirOwnFigures) {
  // In the first section the lead to CS2 counts as a lead to a sub-key, and b is its only path.
  // The second section takes its number and title from the heading. Leads e and f both end on Cc,
  // so it has 3 end-points but only 2 distinct names.
  const auto s = stats(
      {"1,CS2 $ a", "1,0 $ b $ Aa", "CS2,0 $ Second key", "1,0 $ c $ Bb", "1,2 $ d", "2,0 $ e $ Cc", "2,0 $ f $ Cc"});
  ASSERT_EQ(s.sections.size(), 2u);
  EXPECT_EQ(s.sections[0].versSousCles, 1u);
  EXPECT_EQ(s.sections[0].chemins, 1u);
  EXPECT_EQ(s.sections[1].numero, "2");
  EXPECT_EQ(s.sections[1].titre, "Second key");
  EXPECT_EQ(s.sections[1].pointsFinaux, 3u);
  EXPECT_EQ(s.sections[1].nomsDistincts, 2u);
  EXPECT_EQ(s.sections[1].histogramme, h({0, 1, 2}));
}

TEST(KeyFigures, BalancedMeanTable) {
  const struct {
    std::uint64_t n;
    double moyenne;
  } cas[] = {{0, 0}, {1, 0}, {2, 1}, {3, 5.0 / 3}, {4, 2}, {5, 12.0 / 5}, {8, 3}, {9, 29.0 / 9}};
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(moyenneEquilibree(c.n), c.moyenne) << c.n;
}

// A chain of 200,000 couplets: no recursion, and only the five longest paths are copied.
TEST(KeyFigures, VeryDeepKey) {
  Cle cle;
  const int n = 200000;
  // Couplet i has a lead to the name Ni and a lead on to couplet i+1, and the last couplet's
  // second lead ends on Last. This gives n+1 paths, and the longest one passes through all n
  // couplets.
  for (int i = 1; i <= n; ++i) {
    cle.push_back(std::to_string(i) + ",0 $ t $ N" + std::to_string(i));
    cle.push_back(std::to_string(i) + "," + (i < n ? std::to_string(i + 1) + " $ on" : "0 $ u $ Last"));
  }
  const auto s = stats(cle);
  const StatistiquesSection& m = s.sections[0];
  EXPECT_EQ(m.chemins, static_cast<std::uint64_t>(n) + 1);
  EXPECT_EQ(m.maximum, static_cast<std::size_t>(n));
  ASSERT_EQ(m.plusLongs.size(), 5u);
  EXPECT_EQ(m.plusLongs[0].couplets.size(), static_cast<std::size_t>(n));
}

TEST(KeyFigures, JsonAndTextCarryTheFigures) {
  // The second name holds quote marks, which the JSON must escape as \".
  const auto s = stats({"1,0 $ a $ Aa", "1,0 $ b $ \"Bb\""});
  const std::string j = jsonStatistiques(s);
  EXPECT_NE(j.find("\"steps\":{\"min\":1,\"mean\":1.00,\"median\":1.00,\"max\":1}"), std::string::npos) << j;
  EXPECT_NE(j.find("\"name\":\"\\\"Bb\\\"\""), std::string::npos) << j;
  // The second argument chooses the labels: true gives the English ones and false the French ones,
  // with the same numbers in both.
  EXPECT_NE(texteStatistiques(s, true).find("steps (min / mean / median / max): 1 / 1.00 / 1.00 / 1"),
            std::string::npos);
  EXPECT_NE(texteStatistiques(s, false).find("étapes (min / moyenne / médiane / max) : 1 / 1.00 / 1.00 / 1"),
            std::string::npos);
}

}  // namespace
}  // namespace arbolys::exportation
