/*
 * Tests the French-to-English message catalogue: enAnglais translates whole texts and patterns
 * with numbered places, while traduire and traduireCp1252 translate only when fixerLangue has
 * chosen English. catalogue exposes the raw entries so their form can be checked. The chosen
 * language is global state shared by every test, so the fixture puts it back to French after each
 * one. The tests that switch to English rely on that reset, even where they switch back themselves
 * to check the French path.
 */
#include "core/text/Traduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/text/Cp1252.h"

namespace arbolys::traduction {
namespace {

class Traduction : public ::testing::Test {
 protected:
  // TearDown runs even after a failed expectation, so a test that set English cannot leave it set
  // for whichever test gtest runs next.
  void TearDown() override { fixerLangue(Langue::Francais); }
};

TEST_F(Traduction, TextsAndPatternsInEnglish) {
  const struct {
    const char* francais;
    const char* anglais;
  } cas[] = {
      {"Syntaxe correcte.", "Syntax correct."},
      {"Erreurs de syntaxe : 12", "Syntax errors: 12"},
      {"Lignes prises en compte : 7 / 9", "Lines taken into account: 7 / 9"},
      // A piece is itself translated: the system's reason inside the file message.
      {"Impossible de lire le fichier « /tmp/clé.txt » : accès refusé",
       "Cannot read the file \"/tmp/clé.txt\": permission denied"},
      // A piece that is not in the catalogue stays as it is.
      {"Impossible de lire le fichier « a » : raison inconnue", "Cannot read the file \"a\": raison inconnue"},
      {"  ligne 3 :", "  line 3:"},
      {"erreur de syntaxe : \n1,2 $ x", "syntax error: \n1,2 $ x"},
      {"'12a' n'est pas une valeur entière correcte", "'12a' is not a valid whole number"},
      {"5 valeurs, erreurs non comptées", "5 values, errors not counted"},
      // Unknown texts, and near misses of a pattern, come back unchanged.
      {"Supprime les espaces()", "Supprime les espaces()"},
      {"Erreurs de syntaxe 12", "Erreurs de syntaxe 12"},
      {"Syntaxe correcte", "Syntaxe correcte"},
      {"", ""},
  };
  // enAnglais is called directly, so these cases expect English although the language in force is
  // French.
  for (const auto& c : cas) EXPECT_EQ(enAnglais(c.francais), c.anglais) << c.francais;
}

TEST_F(Traduction, FollowsTheLanguageSet) {
  EXPECT_EQ(traduire("Syntaxe correcte."), "Syntaxe correcte.");
  fixerLangue(Langue::Anglais);
  EXPECT_EQ(traduire("Syntaxe correcte."), "Syntax correct.");
  // Windows-1252 in and out.
  EXPECT_EQ(traduireCp1252(cp1252::W("Échec : clé « x »")), cp1252::W("Failure: clé « x »"));
  fixerLangue(Langue::Francais);
  EXPECT_EQ(traduireCp1252(cp1252::W("Échec : x")), cp1252::W("Échec : x"));
}

TEST_F(Traduction, TheWalkWindowsLineStatusesInEnglish) {
  fixerLangue(Langue::Anglais);
  // Only the input is Windows-1252; the expected English is plain ASCII and needs no W.
  EXPECT_EQ(traduireCp1252(cp1252::W("Détermination terminée")), "Identification complete");
  EXPECT_EQ(traduireCp1252(cp1252::W("Doit aller au n°...")), "Leads to couplet ...");
  fixerLangue(Langue::Francais);
  EXPECT_EQ(traduireCp1252(cp1252::W("Début de clé secondaire")), cp1252::W("Début de clé secondaire"));
}

TEST_F(Traduction, EveryEntryKeepsItsPlacesAndIsAscii) {
  std::size_t n = 0;
  const EntreeCatalogue* c = catalogue(&n);
  // The bound only guards against an empty or cut-short catalogue; the exact count is left free.
  ASSERT_GT(n, 20u);
  std::set<std::string> francais;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string f = c[i].francais;
    const std::string a = c[i].anglais;
    // insert returns false in .second for a French text already seen, so a duplicate key fails
    // here.
    EXPECT_TRUE(francais.insert(f).second) << "twice: " << f;
    EXPECT_NE(f, a);
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](char x) { return static_cast<unsigned char>(x) < 0x80; })) << a;
    // Each marker from %1 to %9 must appear on both sides or on neither; a French text holding %2
    // with no %2 in its English fails.
    for (char place = '1'; place <= '9'; ++place) {
      const std::string marque = {'%', place};
      EXPECT_EQ(f.find(marque) == std::string::npos, a.find(marque) == std::string::npos) << f << " / " << a;
    }
  }
}

}  // namespace
}  // namespace arbolys::traduction
