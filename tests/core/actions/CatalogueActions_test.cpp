// The table of the actions: every row in its place, every parameter bound to a field of its kind.
#include "core/actions/CatalogueActions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/text/ErreurEntier.h"

namespace arbolys::catalogue {
namespace {

// The table is indexed by action number: row n describes action n and has a realiser function.
// AucuneAction and NombreActions lie outside it, so they give nullptr, an empty order name and no
// parameters.
TEST(CatalogueActions, RowNDescribesActionN) {
  ASSERT_EQ(descriptions().size(), static_cast<std::size_t>(NombreActions));
  for (int n = 0; n < NombreActions; ++n) {
    ASSERT_NE(description(n), nullptr);
    EXPECT_EQ(description(n)->action, n);
    EXPECT_NE(description(n)->realiser, nullptr);
  }
  EXPECT_EQ(description(AucuneAction), nullptr);
  EXPECT_EQ(description(NombreActions), nullptr);
  EXPECT_EQ(nomOrdre(NombreActions), "");
  EXPECT_FALSE(aDesParametres(AucuneAction));
}

// Parameter names must be unique across all actions, which the set insert checks. A text parameter
// points only to a text field, and every other kind points only to an integer field.
TEST(CatalogueActions, ParametersAreBoundToOneFieldOfTheirKind) {
  std::set<std::string> noms;
  for (const DescriptionAction& d : descriptions()) {
    EXPECT_EQ(aDesParametres(d.action), !d.parametres.empty());
    for (const ParametreAction& p : d.parametres) {
      EXPECT_TRUE(noms.insert(p.nom).second) << p.nom << " belongs to two actions";
      EXPECT_EQ(p.genre == GenreParametre::Texte, p.texte != nullptr) << p.nom;
      EXPECT_EQ(p.genre != GenreParametre::Texte, p.entier != nullptr) << p.nom;
    }
  }
}

// The second parameter of LesRenvois writes Maxi: "123456" is clamped to MaxiMax and reads back as
// "9999". Text that is not a number throws ErreurEntier and leaves the stored value as it was. The
// first parameter of Numerotation clamps -7 up to -1.
TEST(CatalogueActions, ANumberParameterClampsAndRefusesText) {
  const ParametreAction& maxi = description(LesRenvois)->parametres[1];
  TParametresActions p;
  maxi.ecrire(p, "123456");
  EXPECT_EQ(p.Maxi, TParametresActions::MaxiMax);
  EXPECT_EQ(maxi.lire(p), "9999");
  EXPECT_THROW(maxi.ecrire(p, "douze"), ErreurEntier);
  EXPECT_EQ(p.Maxi, TParametresActions::MaxiMax);
  const ParametreAction& choix = description(Numerotation)->parametres[0];
  choix.ecrire(p, "-7");
  EXPECT_EQ(p.Formatindice, -1);
}

// Accepts only printable ASCII (0x20 to 0x7E), so a tab or an accented Windows-1252 byte fails.
bool ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// Each English title must be non-empty, ASCII, different from the page title and the same as the
// row's own field. Because the set ends with one entry per action, no two titles are equal.
TEST(CatalogueActions, EveryRowCarriesItsOwnEnglishTitleAndLabel) {
  std::set<std::string> titres;
  for (int action = 0; action < NombreActions; ++action) {
    const std::string& titre = titreAnglais(action);
    EXPECT_FALSE(titre.empty()) << action;
    EXPECT_TRUE(ascii(titre)) << titre;
    EXPECT_NE(titre, titrePage(action)) << action;
    EXPECT_EQ(titre, description(action)->titreAnglais);
    EXPECT_FALSE(libelleAnglais(action).empty()) << action;
    EXPECT_TRUE(ascii(libelleAnglais(action))) << libelleAnglais(action);
    EXPECT_EQ(libelleAnglais(action), description(action)->libelleAnglais);
    titres.insert(titre);
  }
  EXPECT_EQ(titres.size(), static_cast<std::size_t>(NombreActions));
}

// A negative index, one past the end and a far index all give empty strings rather than an error.
TEST(CatalogueActions, NoEnglishTextOutsideTheTable) {
  for (int action : {-1, NombreActions, 1000}) {
    EXPECT_TRUE(titreAnglais(action).empty());
    EXPECT_TRUE(libelleAnglais(action).empty());
  }
}

}  // namespace
}  // namespace arbolys::catalogue
