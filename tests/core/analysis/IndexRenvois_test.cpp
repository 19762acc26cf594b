#include "core/analysis/IndexRenvois.h"

#include <gtest/gtest.h>

namespace arbolys {
namespace {

using Lignes = std::vector<std::size_t>;

TEST(IndexRenvois, FindsThePatternAnywhereInTheLine) {
  const Cle cle = {
      "1,2 $ Feuilles",                   // 0: leads to 2
      "1,0 $ voir ,3 $ plus bas $ Rosa",  // 1: holds ",3 $" in its text
      "2,CS $ x $ y",                     // 2: ",CS $" and ",CS $ x $" both
      "3,2 $ 2,2 $ encore",               // 3: ",2 $" twice, listed once
      "CS $ x,0 $ titre",                 // 4: indice "CS $ x"
      ",5 $ sans indice",                 // 5: indice ""
      "sans virgule Rem",                 // 6: indice "" too
  };
  const IndexRenvois index(cle);
  EXPECT_EQ(index.lignesVers("2"), (Lignes{0, 3}));
  EXPECT_EQ(index.lignesVers("3"), (Lignes{1}));
  EXPECT_EQ(index.lignesVers("CS $ x"), (Lignes{2}));
  EXPECT_EQ(index.lignesVers("0"), Lignes{});  // no line has the indice "0"
  EXPECT_EQ(index.lignesVers("5"), Lignes{});  // nor "5"
  EXPECT_EQ(index.indice(4), "CS $ x");
  EXPECT_EQ(index.indice(6), "");
}

TEST(IndexRenvois, SearchesUpwardsAndWithinARange) {
  const Cle cle = {"1,2 $ a", "1,3 $ b", "2,0 $ c", "3,2 $ d", "2,0 $ e"};
  const IndexRenvois index(cle);
  EXPECT_EQ(index.plusProcheAuDessus("2", 4, 0), 3u);
  EXPECT_EQ(index.plusProcheAuDessus("2", 2, 0), 0u);
  EXPECT_EQ(index.plusProcheAuDessus("2", 2, 1), std::nullopt);
  EXPECT_EQ(index.plusProcheAuDessus("3", 0, 0), std::nullopt);
  EXPECT_EQ(index.premiereDans("2", 1, 5), 3u);
  EXPECT_EQ(index.premiereDans("2", 1, 3), std::nullopt);
}

}  // namespace
}  // namespace arbolys
