// The syntax check of the transformed key, line by line, then over a whole key.
#include "core/analysis/VerifierSyntaxe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arbolys {
namespace {

struct CasLigne {
  const char* ligne;
  bool correcte;
  const char* devient = "CS";
  const char* rem = "Rem";
};

std::ostream& operator<<(std::ostream& os, const CasLigne& c) {
  return os << "«" << c.ligne << "» marker «" << c.devient << "» comment «" << c.rem << "»";
}

class SyntaxeLigne : public testing::TestWithParam<CasLigne> {};

TEST_P(SyntaxeLigne, AcceptsDigitsAndSlashesInIndiceAndRenvoiOnly) {
  const CasLigne& c = GetParam();
  EXPECT_EQ(ligneSyntaxeCorrecte(c.ligne, c.rem, c.devient), c.correcte);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, SyntaxeLigne,
    testing::Values(CasLigne{"12,5 $ Feuilles opposées", true}, CasLigne{"12,5 $", true},
                    CasLigne{"12,0 $ Fleurs $ Rosa", true}, CasLigne{",5 $ sans indice", true},
                    CasLigne{"12, $ renvoi vide", true}, CasLigne{"1/2,3/4 $ fractions", true},
                    CasLigne{"007,010 $ zéros", true},
                    // Every character but "/" and the digits (codes 47 to 57) is refused.
                    CasLigne{"1.2,3 $ point dans l'indice", false}, CasLigne{"12,3.1 $ point dans le renvoi", false},
                    CasLigne{"1 2,3 $ blanc dans l'indice", false}, CasLigne{"12, 3 $ blanc après la virgule", false},
                    CasLigne{"12a,3 $ lettre", false}, CasLigne{"-1,3 $ signe", false},
                    CasLigne{"12,3: $ deux-points", false},
                    CasLigne{"\xe9"
                             "12,3 $ accent",
                             false},
                    // The comma and the " $" are both needed.
                    CasLigne{"", false}, CasLigne{"12 3 $ sans virgule", false}, CasLigne{"12,3$ sans blanc", false},
                    CasLigne{"12,3 texte sans dollar", false},
                    // " $" before the first ",": the indice holds the " $".
                    CasLigne{"12 $ texte, suite", false}, CasLigne{"CS2 $ texte, suite", true},
                    // The marker exempts the part that holds it, whatever else is in it.
                    CasLigne{"12,CS 3 $ Graminées", true}, CasLigne{"CS2,0 $ Graminées", true},
                    CasLigne{"CS2,x $ renvoi hors marqueur", false}, CasLigne{"12,CS 3 $ x", false, ""},
                    CasLigne{"CS2,0 $ Graminées", false, ""}, CasLigne{"SC2,0 $ autre marqueur", true, "SC"},
                    // A line that holds the comment text anywhere is not examined.
                    CasLigne{"Rem n'importe quoi", true}, CasLigne{"abc Rem", true},
                    CasLigne{"% note", true, "CS", "%"}, CasLigne{"Rem sans marque de commentaire", false, "CS", ""}));

TEST(VerifierSyntaxe, ReportsEveryBadLineInOrderWithItsIndex) {
  const Cle cle = {"Rem titre", "1,2 $ a", "1.5,3 $ b", "2,0 $ c $ Rosa", "", "CS2,0 $ d", "x"};
  const std::vector<LigneErronee> erreurs = VerifierSyntaxe(cle, "Rem", "CS");
  ASSERT_EQ(erreurs.size(), 3u);
  EXPECT_EQ(erreurs[0].index, 2u);
  EXPECT_EQ(erreurs[0].texte, "1.5,3 $ b");
  EXPECT_EQ(erreurs[1].index, 4u);
  EXPECT_EQ(erreurs[2].index, 6u);
  EXPECT_EQ(messageErreurSyntaxe(erreurs[0].texte), "erreur de syntaxe : \n1.5,3 $ b");
}

TEST(VerifierSyntaxe, AnEmptyKeyOrOneOfCommentsPasses) {
  EXPECT_TRUE(VerifierSyntaxe({}, "Rem", "CS").empty());
  EXPECT_TRUE(VerifierSyntaxe({"Rem a", "Rem b"}, "Rem", "CS").empty());
}

}  // namespace
}  // namespace arbolys
