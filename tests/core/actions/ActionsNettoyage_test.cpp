// The clean-up actions: blanks at both ends, blanks around tabs, tabs, empty lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/actions/BancActions.h"

using namespace arbolys;
using arbolys::test::BancActions;
using arbolys::test::lisible;
using arbolys::test::lisibles;

namespace {

// One case: the order to run, the lines handed to appliquer as written, and the lines expected
// after it, which go through lisibles first.
struct CasNettoyage {
  const char* ordre;
  std::vector<std::string> avant;
  std::vector<std::string> apres;
};

// Prints a failing case as its order followed by each input line in brackets, since many cases
// share one order.
std::ostream& operator<<(std::ostream& os, const CasNettoyage& c) {
  os << c.ordre << " on";
  for (const auto& l : c.avant) os << " [" << l << "]";
  return os;
}

class Nettoyage : public ::testing::TestWithParam<CasNettoyage> {};

// A fresh BancActions for each case, so comment settings from another case never reach this one.
TEST_P(Nettoyage, CleansTheKey) {
  BancActions banc;
  EXPECT_EQ(banc.appliquer(GetParam().ordre, GetParam().avant), lisibles(GetParam().apres));
}

// Blanks go at both ends only. "␣␣a␣b␣␣" keeps its inner blank, and a leading tab stops the trim.
// A line of blanks becomes empty but stays, so three lines in give three out.
INSTANTIATE_TEST_SUITE_P(SupprimeLesEspaces, Nettoyage,
                         ::testing::Values(CasNettoyage{"Supprime les espaces()", {"␣␣a␣b␣␣"}, {"a␣b"}},
                                           CasNettoyage{"Supprime les espaces()", {"→␣a␣"}, {"→␣a"}},
                                           CasNettoyage{"Supprime les espaces()", {"␣␣␣", "", "a→"}, {"", "", "a→"}}));

// Blanks and tabs around a tab collapse into that one tab, so "a␣→␣→␣b" gives "a→b". The comment
// cases show a line prefixed only when the sign opens it, and never prefixed twice.
INSTANTIATE_TEST_SUITE_P(
    SupprimeEspaceAvantTabulation, Nettoyage,
    ::testing::Values(CasNettoyage{"Supprime espace avant tabulation()", {"a␣→␣␣b"}, {"a→b"}},
                      CasNettoyage{"Supprime espace avant tabulation()", {"a␣→␣→␣b"}, {"a→b"}},
                      CasNettoyage{"Supprime espace avant tabulation()", {"a→→→b"}, {"a→b"}},
                      CasNettoyage{"Supprime espace avant tabulation()", {"␣␣→a␣␣→→␣b→␣"}, {"→a→b→"}},
                      CasNettoyage{"Supprime espace avant tabulation()", {"a␣␣b", ""}, {"a␣␣b", ""}},
                      // Comment lines of the source key get the comment prefix, once.
                      CasNettoyage{"Supprime espace avant tabulation()", {"-->voir→␣x"}, {"Rem -->voir→x"}},
                      CasNettoyage{"Supprime espace avant tabulation()", {"Rem -->voir→x"}, {"Rem -->voir→x"}},
                      CasNettoyage{"Supprime espace avant tabulation()", {"␣-->voir"}, {"␣-->voir"}}));

// Removing every tab joins the pieces. The start and end orders stop at the first blank, so "␣→12"
// and "a→␣" keep their tabs. A line of tabs only becomes empty and is kept.
INSTANTIATE_TEST_SUITE_P(
    Tabulations, Nettoyage,
    ::testing::Values(CasNettoyage{"Supprime toutes les tabulations()", {"1→a→b", "→→", "x"}, {"1ab", "", "x"}},
                      CasNettoyage{"Supprime les tabulation en début de ligne()", {"→→12 a"}, {"12 a"}},
                      CasNettoyage{"Supprime les tabulation en début de ligne()", {"␣→12", "→→"}, {"␣→12", ""}},
                      CasNettoyage{"Supprime les tabulations en fin de ligne()", {"a→→"}, {"a"}},
                      CasNettoyage{
                          "Supprime les tabulations en fin de ligne()", {"a→␣", "→a→", "→"}, {"a→␣", "→a", ""}}));

// A line is dropped when it is empty or a single blank, so "␣␣" and "→" stay. A key made only of
// empty lines ends with no lines.
INSTANTIATE_TEST_SUITE_P(
    SupprimeLesLignesVides, Nettoyage,
    ::testing::Values(CasNettoyage{"Supprime les lignes vides()", {"", "␣", "␣␣", "→"}, {"␣␣", "→"}},
                      CasNettoyage{"Supprime les lignes vides()", {"1 a", "", "", "", "2 b", "␣"}, {"1 a", "2 b"}},
                      CasNettoyage{"Supprime les lignes vides()", {"", ""}, {}},
                      CasNettoyage{"Supprime les lignes vides()", {"a", "b"}, {"a", "b"}}));

// analyser changes the state that banc keeps, and the next appliquer reads it. After the first
// order "-->" is no longer a comment sign, and after the second no line is prefixed.
TEST(SupprimeEspaceAvantTabulation, UsesTheCommentSignsAsTheyStand) {
  BancActions banc;
  banc.analyser("Commentaires(%^Note )");
  EXPECT_EQ(banc.appliquer("Supprime espace avant tabulation()", {"%a", "-->b"}), (Cle{"Note %a", "-->b"}));
  banc.analyser("Commentaires(^Note )");
  EXPECT_EQ(banc.appliquer("Supprime espace avant tabulation()", {"%a", ""}), (Cle{"%a", ""}));
}

// The empty line sits in the middle, so the line removed is neither the first visited nor the
// last.
TEST(SupprimeLesLignesVides, WalksFromTheLastLineToTheFirst) {
  BancActions banc;
  banc.appliquer("Supprime les lignes vides()", {"a", "", "b"});
  // The walk, then the snapshot of the two lines left.
  EXPECT_EQ(banc.observateur.lignes, (std::vector<long long>{2, 1, 0, 0, 1}));
  EXPECT_EQ(banc.rapport.journal.ligne(0), lisible("Ligne 2 à traiter"));
  EXPECT_EQ(banc.rapport.journal.ligne(2), lisible("Ligne 0 à traiter"));
}

struct CasEtape {
  const char* ordre;
  const char* etape;
};

std::ostream& operator<<(std::ostream& os, const CasEtape& c) { return os << c.ordre; }

class EtapeNettoyage : public ::testing::TestWithParam<CasEtape> {};

// "a" and "b" are changed by none of these orders, so the observer's count depends only on the
// pass and the snapshot.
TEST_P(EtapeNettoyage, ReportsEachLineThenItsStep) {
  BancActions banc;
  banc.appliquer(GetParam().ordre, {"a", "b"});
  EXPECT_EQ(banc.observateur.lignes.size(), 4u);  // the pass and the snapshot
  EXPECT_EQ(banc.observateur.etapes, std::vector<std::string>{lisible(GetParam().etape)});
}

// On an empty key no line is visited, yet the step is still reported, as the journal's only line.
TEST_P(EtapeNettoyage, AnEmptyKeyStillReportsTheStep) {
  BancActions banc;
  banc.appliquer(GetParam().ordre, {});
  EXPECT_TRUE(banc.cle.empty());
  EXPECT_TRUE(banc.observateur.lignes.empty());
  EXPECT_EQ(banc.observateur.etapes, std::vector<std::string>{lisible(GetParam().etape)});
  EXPECT_EQ(banc.rapport.journal.nombreLignes(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, EtapeNettoyage,
    ::testing::Values(CasEtape{"Supprime les espaces()", "Supprime les espaces en début et fin de ligne"},
                      CasEtape{"Supprime espace avant tabulation()",
                               "supprime les espaces après une tabulation et double tabulation"},
                      CasEtape{"Supprime toutes les tabulations()", "supprime le tabulation"},
                      CasEtape{"Supprime les tabulation en début de ligne()",
                               "supprime le tabulation en début de ligne"},
                      CasEtape{"Supprime les tabulations en fin de ligne()", "supprime le tabulation en fin de ligne"},
                      CasEtape{"Supprime les lignes vides()", "supprime les lignes vides"}));

}  // namespace
