#include "core/export/ArbreCle.h"

#include <gtest/gtest.h>

#include <string>

#include "core/analysis/ReglagesAnalyse.h"

namespace arbolys::exportation {
namespace {

std::string newick(const Cle& cle) { return exporterNewick(ModeleCle::construire(cle, ReglagesAnalyse())); }

std::size_t compter(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

TEST(KeyTree, NewickOfASmallKey) {
  EXPECT_EQ(newick({"1,2 $ a", "1,0 $ b $ Rosa", "2,0 $ c $ Iris", "2,0 $ d $ Poa"}), "((Iris,Poa)2,Rosa)1;\n");
}

// Labels with blanks or Newick's own signs are quoted, a quote doubled; a sub-key is grafted
// where a lead reaches it; a loop and a missing couplet end on '?'.
TEST(KeyTree, NewickQuotesGraftsAndCuts) {
  const std::string n = newick({"1,CS2 $ a", "1,2 $ b", "2,0 $ c $ Rosa canina", "2,0 $ d $ O'Brien's (x)",
                                "2,1 $ loop", "2,9 $ missing", "CS2,0 $ Grasses", "1,0 $ e $ Poa", "1,0 $ f $ Iris_x"});
  EXPECT_EQ(n, "((Poa,'Iris_x')CS2-1,('Rosa canina','O''Brien''s (x)','?','?')2)1;\n");
}

// A couplet reached from two leads stands once per path; a sub-key no lead reaches is a tree
// of its own.
TEST(KeyTree, SharedCoupletsAndUnreachedSubKeys) {
  const std::string n =
      newick({"1,2 $ a", "1,2 $ b", "2,0 $ c $ A", "2,0 $ d $ B", "CS3,0 $ Lost", "1,0 $ e $ C", "1,0 $ f $ D"});
  EXPECT_EQ(n, "((A,B)2,(A,B)2)1;\n(C,D)CS3-1;\n");
}

TEST(KeyTree, StartIsCoupletOneWhereverItStands) {
  EXPECT_EQ(newick({"2,0 $ b1 $ Poa", "2,0 $ b2 $ Iris", "1,2 $ a1", "1,0 $ a2 $ Rosa"}), "((Poa,Iris)2,Rosa)1;\n");
}

TEST(KeyTree, DeepChainNeedsNoRecursion) {
  Cle cle;
  const int n = 100000;
  for (int i = 1; i <= n; ++i) {
    cle.push_back(std::to_string(i) + ",0 $ t $ N" + std::to_string(i));
    cle.push_back(std::to_string(i) + "," + (i < n ? std::to_string(i + 1) + " $ on" : "0 $ u $ Last"));
  }
  const std::string t = newick(cle);
  EXPECT_EQ(compter(t, "("), static_cast<std::size_t>(n));
  EXPECT_EQ(compter(t, ")"), static_cast<std::size_t>(n));
}

TEST(KeyTree, SizeBoundCutsTheTree) {
  const ModeleCle m = ModeleCle::construire({"1,2 $ a", "1,2 $ b", "2,3 $ c", "2,3 $ d", "3,0 $ e $ A", "3,0 $ f $ B"},
                                            ReglagesAnalyse());
  EXPECT_FALSE(construireArbre(m).tronque);
  const ArbreCle a = construireArbre(m, 6);
  EXPECT_TRUE(a.tronque);
  EXPECT_EQ(a.noeuds.size(), 6u);
}

// Every name is a text of the drawing, escaped; sub-keys are headed; cut leads are marked.
TEST(KeyTree, SvgDrawing) {
  const Cle cle{"1,CS2 $ a",       "1,2 $ b",       "2,0 $ c $ Rosa & <canina>", "2,0 $ d $ Iris",
                "CS2,0 $ Grasses", "1,0 $ e $ Poa", "1,0 $ f $ Festuca"};
  const std::string svg = exporterSvg(ModeleCle::construire(cle, ReglagesAnalyse()), true, "My key");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<title>My key</title>"), std::string::npos);
  EXPECT_NE(svg.find(">Rosa &amp; &lt;canina&gt;</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Sub-key 2: Grasses</text>"), std::string::npos);
  EXPECT_EQ(compter(svg, "font-style=\"italic\""), 4u);
  EXPECT_NE(svg.find("4 end-points"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace arbolys::exportation
