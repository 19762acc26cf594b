/*
 * Checks the English titles and labels of the catalogue: every action index from 0 below
 * NombreActions must have a non-empty, printable-ASCII title and label, with a title that differs
 * from its page title and from every other action's title, and indices outside that range must
 * give empty strings.
 */
#include "core/actions/TitresAnglais.h"

#include <gtest/gtest.h>

#include <set>

#include "core/actions/CatalogueActions.h"

namespace arbolys::catalogue {
namespace {

// Only bytes 0x20 to 0x7E pass, so a tab or any accented byte fails the check.
bool ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

TEST(TitresAnglais, EveryActionHasItsOwnEnglishTitleAndLabel) {
  std::set<std::string> titres;
  for (int action = 0; action < NombreActions; ++action) {
    const std::string& titre = titreAnglais(action);
    EXPECT_FALSE(titre.empty()) << action;
    EXPECT_TRUE(ascii(titre)) << titre;
    EXPECT_NE(titre, titrePage(action)) << action;
    EXPECT_FALSE(libelleAnglais(action).empty()) << action;
    EXPECT_TRUE(ascii(libelleAnglais(action))) << libelleAnglais(action);
    titres.insert(titre);
  }
  EXPECT_EQ(titres.size(), static_cast<std::size_t>(NombreActions));
}

TEST(TitresAnglais, NothingOutsideTheCatalogue) {
  for (int action : {-1, NombreActions, 1000}) {
    EXPECT_TRUE(titreAnglais(action).empty());
    EXPECT_TRUE(libelleAnglais(action).empty());
  }
}

}  // namespace
}  // namespace arbolys::catalogue
