/*
 * Checks the action that rewrites a complicated label at the start of each line. A run parses
 * "Numérotation(style^separator)" into the bench, clicks, and compares the one-line or multi-line
 * key it holds. Each suite covers one style, 0 to 5, and each case can override the `renvois` and
 * `Rem` parameters, which default to "... " and "Rem ". Comment lines and empty lines are kept in
 * every style. The step's log line is checked for style -1 and for an empty key.
 */
#include "core/actions/ActionNumerotation.h"

#include <gtest/gtest.h>

#include "core/actions/BancActions.h"

#include <string>
#include <vector>

#include "core/actions/EtatActions.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"
#include "core/text/Cp1252.h"

using namespace arbolys;

namespace {

using cp1252::W;

// The actions dialog, the transformed key and the report of one run.
struct Banc : test::BancActions {
  void lancer(int style, const std::string& separateur) {
    // The separator comes after "^" and may be empty, or longer than one character as in "-.".
    etat.analyser(W("Numérotation(") + std::to_string(style) + "^" + separateur + ")");
    RealiseClick();
  }
};

const std::string EtapeJournal = W("\"Traitement des Numérotation compliquée\", réalisé dans les lignes plus haut");

struct Cas {
  int style;
  std::string separateur;
  std::string ligne;
  std::string attendu;
  // `renvois` is the marker style 0 removes after the number, and `Rem` starts lines that are left
  // alone. Both are copied into the bench parameters before the run.
  std::string renvois = "... ";
  std::string Rem = "Rem ";
};

class Numerotation : public ::testing::TestWithParam<Cas> {};

TEST_P(Numerotation, RewritesTheLabel) {
  const Cas& c = GetParam();
  Banc b;
  b.etat.parametres.renvois = c.renvois;
  b.etat.parametres.Rem = c.Rem;
  b.cle = {W(c.ligne)};
  b.lancer(c.style, c.separateur);
  // Each case is one line, so the whole key must equal the expected line.
  EXPECT_EQ(b.cle, Cle{W(c.attendu)}) << "style " << c.style << " «" << c.ligne << "»";
}

INSTANTIATE_TEST_SUITE_P(
    Type1, Numerotation,
    ::testing::Values(Cas{0, ".", "12... texte", "12texte"}, Cas{0, ".", "12 texte ... 3", "12te ... 3"},
                      Cas{0, ".", "texte ... 3", "texte ... 3"}, Cas{0, ".", "12 texte", "12 texte"},
                      Cas{0, ".", "12... ", "12"}, Cas{0, ".", "12...", "12..."}, Cas{0, ".", "123", "123"},
                      // The marker counts only past the " $" it holds itself.
                      Cas{0, ".", "1ab $ c", "1ab $ c", "ab $"}, Cas{0, ".", "12 ab $ c", "12$ c", "ab $"},
                      Cas{0, ".", "12... texte", "12... texte", ""}));

INSTANTIATE_TEST_SUITE_P(Type1Point1, Numerotation,
                         ::testing::Values(Cas{1, ".", "12.1 texte", "12 texte"},
                                           Cas{1, ".", "12.10 texte", "12 texte"}, Cas{1, ".", "7.2", "7"},
                                           Cas{1, ".", "12.123 texte", "123 texte"},
                                           Cas{1, ".", "12. texte", "12 texte"},
                                           Cas{1, "-.", "12-.1 texte", "12.1 texte"},
                                           Cas{1, ".", "12 texte. 3", "12 texte. 3"}, Cas{1, ".", "123", "123"},
                                           Cas{1, "", "12a texte", "12 texte"}, Cas{1, "", "123", "123"},
                                           // A line without leading number keeps its label.
                                           Cas{1, "", "Feuilles", "Feuilles"}, Cas{1, ".", ".1 texte", ".1 texte"}));

INSTANTIATE_TEST_SUITE_P(Type1PointA, Numerotation,
                         ::testing::Values(Cas{2, ".", "12.a. texte", "12 texte"}, Cas{2, "", "4a) texte", "4 texte"},
                                           Cas{2, ".", "12.a texte", "12texte"},
                                           Cas{2, ".", "12.abc texte", "12 texte"},
                                           Cas{2, ".", "12.abcd texte", "12d texte"}, Cas{2, ".", "12.a", "12"},
                                           Cas{2, ".", "12.é texte", "12 texte"}, Cas{2, ".", "12", "12"},
                                           Cas{2, ".", "12 a. texte", "12 a. texte"},
                                           Cas{2, "", "CS3,0 $ Graminées", "CS3,0 $ Graminées"}));

INSTANTIATE_TEST_SUITE_P(TypeAPointA, Numerotation,
                         ::testing::Values(Cas{3, ".", "A.a texte", "1  texte"}, Cas{3, ".", "AB.c texte", "29  texte"},
                                           Cas{3, ".", "c.d texte", "3  texte"}, Cas{3, ".", ".a texte", "0  texte"},
                                           Cas{3, ".", "B texte", "2  texte"}, Cas{3, ".", "A", "1 "},
                                           Cas{3, ".", "Texte. suite", "Texte. suite"}));

INSTANTIATE_TEST_SUITE_P(TypeAPoint1, Numerotation,
                         ::testing::Values(Cas{4, ".", "A.1 texte", "1  texte"}, Cas{4, ".", "c.2 texte", "3  texte"},
                                           Cas{4, ".", "A.1", "1 "}, Cas{4, ".", "AB.12 texte", "29  texte"},
                                           Cas{4, "-.", "B-.3 t", "2  t"}, Cas{4, ".", "(.1 texte", "-24  texte"},
                                           Cas{4, ".", "A texte 3.2", "A texte 3.2"}, Cas{4, ".", "A texte", "A texte"},
                                           Cas{4, "", "A1 texte", "A1 texte"},
                                           // An absent separator is not "right before the digit".
                                           Cas{4, "ab", "x1 y", "x1 y"}));

INSTANTIATE_TEST_SUITE_P(TypeA, Numerotation,
                         ::testing::Values(Cas{5, ".", "B. texte", "2 texte"}, Cas{5, ".", "B texte", "2  texte"},
                                           Cas{5, ".", "B texte. Suite", "2 Suite"}, Cas{5, ".", "b. texte", "0 texte"},
                                           Cas{5, ".", "ZZ. texte", "78 texte"}, Cas{5, "", "B texte", "2  texte"},
                                           Cas{5, ".", "12 texte", "12 texte"}, Cas{5, ".", "é. texte", "é. texte"},
                                           Cas{5, ".", "Rem x. y", "18 y", "... ", ""}));

class LignesLaissees : public ::testing::TestWithParam<int> {};

TEST_P(LignesLaissees, CommentAndEmptyLinesStayInEveryStyle) {
  Banc b;
  // "Rem 1.1" and "Rem A.1" would match styles 1 and 4, but the "Rem " start keeps them.
  b.cle = {"Rem 1.1 texte", "", "Rem A.1 texte ... 3"};
  const Cle avant = b.cle;
  b.lancer(GetParam(), ".");
  EXPECT_EQ(b.cle, avant);
}

INSTANTIATE_TEST_SUITE_P(ChaqueStyle, LignesLaissees, ::testing::Values(0, 1, 2, 3, 4, 5));

TEST(ActionNumerotation, NoStyleLeavesEveryLineButReportsThem) {
  Banc b;
  b.cle = {"12.1 texte", "B. texte"};
  b.lancer(-1, ".");
  // Style -1 is stored as it is in `Formatindice`. No line changes, but each one is still logged.
  EXPECT_EQ(b.etat.parametres.Formatindice, -1);
  EXPECT_EQ(b.cle, (Cle{"12.1 texte", "B. texte"}));
  const auto journal = b.rapport.journal.lignes();
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[0], Journal::texteLigneATraiter(0));
  EXPECT_EQ(journal[1], Journal::texteLigneATraiter(1));
  EXPECT_EQ(journal[2], EtapeJournal);
}

TEST(ActionNumerotation, WorksLineByLineOverTheWholeKey) {
  Banc b;
  b.cle = {"1.1 Feuilles", "1.2 Tiges", "Rem 2.1 voir", "2.1 Fleurs", "suite sans numéro"};
  b.lancer(1, ".");
  // Only numbered lines change; the comment line and the line without a number keep their text.
  EXPECT_EQ(b.cle, (Cle{"1 Feuilles", "1 Tiges", "Rem 2.1 voir", "2 Fleurs", "suite sans numéro"}));
}

TEST(ActionNumerotation, EmptyKeyStillReportsItsStep) {
  Banc b;
  b.lancer(0, ".");
  // With no line, the log holds only the step line and the position total is 1.
  EXPECT_EQ(b.rapport.journal.lignes(), std::vector<std::string>{EtapeJournal});
  EXPECT_EQ(b.rapport.totalPosition, 1);
}

}  // namespace
