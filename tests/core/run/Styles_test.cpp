// The library of house styles shipped with the program: each example is true, and the ranking
// finds for each example a style that converts it into the example's "after".
#include "core/run/Styles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/text/Cp1252.h"
#include "core/text/Traduction.h"

namespace arbolys {
namespace {

// Loads the styles folder under the directory named by ARBOLYS_SOURCE_DIR. When the variable is
// unset it uses the current directory, so the tests then find "./styles".
BibliothequeStyles bibliotheque() {
  const char* source = std::getenv("ARBOLYS_SOURCE_DIR");
  return chargerStyles(std::string(source ? source : ".") + "/styles");
}

// Each shipped style must have its French and English texts and both halves of its example. The
// lookups show that trouverStyle finds a style by its bare identifier ("tiret") and by a numbered
// form ("04-tiret"). An unknown identifier gives null.
TEST(Styles, LibraryHoldsTheHouseStylesWithTheirDescriptions) {
  const BibliothequeStyles b = bibliotheque();
  EXPECT_TRUE(b.erreurs.empty());
  ASSERT_GE(b.styles.size(), 9u);
  EXPECT_EQ(b.styles.front().identifiant, "predefini");
  for (const Style& s : b.styles) {
    EXPECT_FALSE(s.ordres.empty()) << s.identifiant;
    EXPECT_FALSE(s.description.empty()) << s.identifiant;
    EXPECT_FALSE(s.nomAnglais.empty()) << s.identifiant;
    EXPECT_FALSE(s.descriptionAnglaise.empty()) << s.identifiant;
    EXPECT_FALSE(s.avant.empty()) << s.identifiant;
    EXPECT_FALSE(s.apres.empty()) << s.identifiant;
  }
  EXPECT_NE(trouverStyle(b.styles, "tiret"), nullptr);
  EXPECT_NE(trouverStyle(b.styles, "04-tiret"), nullptr);
  EXPECT_EQ(trouverStyle(b.styles, "inconnu"), nullptr);
}

// The language is process-wide state set by fixerLangue. The English fields are used only in
// English and only when they are not empty. The last step sets French back, and it checks that
// French ignores filled English fields.
TEST(Styles, NameAndDescriptionComeInTheLanguageOfTheFrontEnd) {
  Style s;
  s.nom = "Points de conduite";
  s.description = "Texte puis points";
  s.nomAnglais = "Leader dots";
  s.descriptionAnglaise = "Text then dots";
  traduction::fixerLangue(traduction::Langue::Anglais);
  EXPECT_EQ(nomDansLaLangue(s), "Leader dots");
  EXPECT_EQ(descriptionDansLaLangue(s), "Text then dots");
  // A sidecar without English: the French is shown.
  Style francais = s;
  francais.nomAnglais.clear();
  francais.descriptionAnglaise.clear();
  EXPECT_EQ(nomDansLaLangue(francais), "Points de conduite");
  EXPECT_EQ(descriptionDansLaLangue(francais), "Texte puis points");
  traduction::fixerLangue(traduction::Langue::Francais);
  EXPECT_EQ(nomDansLaLangue(s), "Points de conduite");
  EXPECT_EQ(descriptionDansLaLangue(s), "Texte puis points");
}

// Each style is evaluated on its own example, with its own index k. It must read the example
// without error, give exactly its "after" lines and find at least one name.
TEST(Styles, EveryStyleTurnsItsExampleIntoItsAfter) {
  const BibliothequeStyles b = bibliotheque();
  for (std::size_t k = 0; k < b.styles.size(); ++k) {
    const EvaluationStyle e = evaluerStyle(b.styles[k].avant, b.styles[k], k, true);
    EXPECT_TRUE(e.sansErreur()) << b.styles[k].identifiant;
    EXPECT_EQ(e.cle, b.styles[k].apres) << b.styles[k].identifiant;
    EXPECT_GT(e.noms, 0u) << b.styles[k].identifiant;
  }
}

// One evaluation comes back per style. The first must turn the example into its "after", even when
// that first entry belongs to another style; the message then names which one. meilleurQue must
// never rank an entry above the one before it, so the list is in descending order.
TEST(Styles, RankingChoosesAStyleThatReadsEachExample) {
  const BibliothequeStyles b = bibliotheque();
  for (const Style& s : b.styles) {
    const std::vector<EvaluationStyle> classement = classerStyles(s.avant, b.styles, true);
    ASSERT_EQ(classement.size(), b.styles.size());
    EXPECT_EQ(classement.front().cle, s.apres)
        << s.identifiant << " read as " << b.styles[classement.front().style].identifiant;
    for (std::size_t k = 1; k < classement.size(); ++k) {
      EXPECT_FALSE(meilleurQue(classement[k], classement[k - 1])) << s.identifiant;
    }
  }
}

// The byte count covers the lines' own bytes only, and a line is kept only if it fits whole. The
// lines take 4, 2 and 6 bytes, so 12 bytes keep all three uncut. With 11 or 6 bytes, "aaaa" and
// "bb" fit; with 5 bytes only "aaaa" fits; with 3 bytes nothing fits.
TEST(Styles, TheStartOfAKeyStaysWithinItsBytes) {
  const Cle cle{"aaaa", "bb", "cccccc"};
  struct Cas {
    std::size_t octets;
    Cle debut;
    bool coupe;
  };
  for (const Cas& c : {Cas{100, cle, false}, Cas{12, cle, false}, Cas{11, {"aaaa", "bb"}, true},
                       Cas{6, {"aaaa", "bb"}, true}, Cas{5, {"aaaa"}, true}, Cas{3, {}, true}}) {
    // The flag starts at the opposite of the expected value, so the test proves debutDeCle sets it
    // both ways rather than leaving it untouched.
    bool coupe = !c.coupe;
    EXPECT_EQ(debutDeCle(cle, c.octets, &coupe), c.debut) << c.octets;
    EXPECT_EQ(coupe, c.coupe) << c.octets;
  }
  // The flag pointer can be left out, and an empty key with no bytes gives an empty start.
  EXPECT_TRUE(debutDeCle({}, 0).empty());
}

TEST(Styles, LongKeysAreScreenedOnTheirFirstLines) {
  const BibliothequeStyles b = bibliotheque();
  Cle cle;
  for (int c = 1; c <= 400; ++c) {
    cle.push_back(std::to_string(c) + "\tFeuilles opposées\t" + std::to_string(c + 1));
    cle.push_back(std::to_string(c) + "\tFeuilles alternes\tTaxon " + std::to_string(c));
  }
  cle.push_back("401\tFleurs\tA");
  cle.push_back("401\tTiges\tB");
  const auto classement = classerStyles(cle, b.styles, false, {100, 2});
  ASSERT_EQ(classement.size(), b.styles.size());
  EXPECT_FALSE(classement[0].partiel);
  EXPECT_FALSE(classement[1].partiel);
  EXPECT_TRUE(classement[2].partiel);
  EXPECT_EQ(classement[0].noms, 402u);
}

}  // namespace
}  // namespace arbolys
