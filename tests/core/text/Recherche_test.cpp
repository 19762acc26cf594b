// The search of the key windows: from a line down, never wrapping around.
#include "core/text/Recherche.h"

#include <gtest/gtest.h>

#include <vector>

namespace arbolys {
namespace {

std::optional<Occurrence> chercher(const std::vector<std::string>& lignes, std::size_t debut, std::string_view a,
                                   std::vector<std::size_t>* passees = nullptr) {
  return chercherAPartirDe(
      lignes.size(), debut, a, [&lignes](std::size_t i) { return lignes.at(i); },
      [passees](std::size_t i) {
        if (passees) passees->push_back(i);
      });
}

TEST(Recherche, FindsTheFirstLineFromTheStartLineDown) {
  const std::vector<std::string> lignes = {"Poa annua", "1,2 $ feuilles", "2,0 $ Poa", "Poa bulbosa"};
  std::vector<std::size_t> passees;
  const auto o = chercher(lignes, 1, "Poa", &passees);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->ligne, 2u);
  EXPECT_EQ(o->position, 7u);
  EXPECT_EQ(o->longueurSelection, 4u);  // the text and the character after it
  EXPECT_EQ(passees, (std::vector<std::size_t>{1}));
}

TEST(Recherche, TheStartLineItselfCounts) {
  const auto o = chercher({"abc", "xbc"}, 1, "bc");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->ligne, 1u);
  EXPECT_EQ(o->position, 2u);
}

TEST(Recherche, NeverWrapsAroundToTheTop) {
  std::vector<std::size_t> passees;
  EXPECT_FALSE(chercher({"Poa", "Carex", "Juncus"}, 1, "Poa", &passees));
  EXPECT_EQ(passees, (std::vector<std::size_t>{1}));  // the last line is looked at, not passed
}

TEST(Recherche, EmptyTextOrStartBeyondTheEnd) {
  EXPECT_FALSE(chercher({}, 0, "a"));
  EXPECT_FALSE(chercher({"a"}, 1, "a"));
  const auto o = chercher({"a"}, 0, "a");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->ligne, 0u);
}

}  // namespace
}  // namespace arbolys
