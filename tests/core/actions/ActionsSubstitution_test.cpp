// The text substitution actions: simple replacement, symbol to tab, replacement around a
// number, deletion, replacement after and before a position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/actions/BancActions.h"

using namespace arbolys;
using arbolys::test::BancActions;
using arbolys::test::lisible;
using arbolys::test::lisibles;

namespace {

// One case: an order text and the key lines before and after it, all written in readable UTF-8 so
// that "→" stands for a tab and "␣" for a blank.
struct CasLigne {
  const char* ordre;
  std::vector<std::string> avant;
  std::vector<std::string> apres;
};

// Lets gtest print a failing parameter as its order and input lines rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const CasLigne& c) {
  os << c.ordre << " on";
  for (const auto& l : c.avant) os << " [" << l << "]";
  return os;
}

class Substitution : public ::testing::TestWithParam<CasLigne> {};

// A fresh bench per case, so the action state and the report never carry over between cases.
// appliquer converts the lines, parses the order, runs RealiseClick and returns the key. The key
// is compared with the expected lines after the same conversion.
TEST_P(Substitution, TransformsEachLineInPlace) {
  BancActions banc;
  EXPECT_EQ(banc.appliquer(GetParam().ordre, GetParam().avant), lisibles(GetParam().apres));
}

// Search^replacement. "aa^a" on "aaaa" ends as "a", not "aa", so replacement goes on over the
// result until no occurrence is left. An empty search leaves lines as they are, empty lines are
// kept, and the accented letters of "é^e" match because both sides are converted to Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    RemplacementSimple, Substitution,
    ::testing::Values(CasLigne{"Remplacement simple(aa^a)", {"aaaa"}, {"a"}},
                      CasLigne{"Remplacement simple(1^ - zorel - )", {"1 Plante"}, {" - zorel -  Plante"}},
                      CasLigne{"Remplacement simple(1^22)", {"1a1", "", "b"}, {"22a22", "", "b"}},
                      CasLigne{"Remplacement simple(^x)", {"abc", ""}, {"abc", ""}},
                      CasLigne{"Remplacement simple(é^e)", {"clé échancrée"}, {"cle echancree"}},
                      // The replacement holds the searched text: each occurrence is replaced once.
                      CasLigne{"Remplacement simple(a^ab)", {"aa"}, {"abab"}}));

// The symbol is turned into a tab and runs of tabs are then reduced. "a.....b" with ".." ends as
// "a→.b": a single tab is left, followed by the odd dot. The empty-symbol cases show that the tab
// rule changes lines even when there is no symbol to find, and that a line of tabs only ("→→") is
// also changed.
INSTANTIATE_TEST_SUITE_P(
    TransformeEnTabulation, Substitution,
    ::testing::Values(
        CasLigne{"Transforme en tabulation(.)", {"1. Feuilles opposées........2"}, {"1 Feuilles opposées→2"}},
        CasLigne{"Transforme en tabulation(.)", {"3. Plante naine"}, {"3→ Plante naine"}},
        CasLigne{"Transforme en tabulation(--)", {"a--b"}, {"a→b"}},
        CasLigne{"Transforme en tabulation(..)", {"a.....b"}, {"a→.b"}},
        // The search starts again from the start of the line after each replacement.
        CasLigne{"Transforme en tabulation(→.)", {"a→..b"}, {"a→b"}},
        CasLigne{"Transforme en tabulation()", {"a→b→→c"}, {"ab→c"}},
        CasLigne{"Transforme en tabulation()", {"a→→b→c"}, {"a→b→c"}},
        CasLigne{"Transforme en tabulation()", {"→a→→b→→→c→d"}, {"ab→c→d"}},
        CasLigne{"Transforme en tabulation()", {"→→", "a→b→c", ""}, {"→", "a→b→c", ""}},
        // A single tab as the symbol would be replaced by itself for ever; the tab rule still applies.
        CasLigne{"Transforme en tabulation(→)", {"a→→b→c"}, {"a→b→c"}}));

// Four parameters: the text before and after a number, then the texts that replace them. "(3)(4)"
// shows that only the first match of a line is changed. "(voir) … (12)" shows that a first pair
// without a number leaves the whole line unchanged. A closer before the opener, or a missing
// closer, also leaves the line unchanged. "()" counts as a pair around an empty number.
INSTANTIATE_TEST_SUITE_P(
    RemplaceAvecNombre, Substitution,
    ::testing::Values(
        CasLigne{"Remplace par, avec nombre((^)^---^---)",
                 {"Feuilles rondes (12) voir"},
                 {"Feuilles rondes (---12--- voir"}},
        CasLigne{"Remplace par, avec nombre(→^ . E.^#→^ . E.)", {"Graminées→12 . E."}, {"Graminées→#→12 . E."}},
        CasLigne{"Remplace par, avec nombre((^)^---^---)", {"(voir) Feuilles (12)"}, {"(voir) Feuilles (12)"}},
        CasLigne{"Remplace par, avec nombre((^)^---^---)", {"Feuilles (12"}, {"Feuilles (12"}},
        CasLigne{"Remplace par, avec nombre((^)^---^---)", {"a) (12"}, {"a) (12"}},
        CasLigne{"Remplace par, avec nombre((^)^---^---)", {"a) ("}, {"a) ("}},
        CasLigne{"Remplace par, avec nombre((^)^---^---)", {"a () b"}, {"a (------ b"}},
        CasLigne{"Remplace par, avec nombre((^)^---^---)", {"Rem (12)", "", "(3)(4)"}, {"Rem (12)", "", "(---3---(4)"}},
        CasLigne{"Remplace par, avec nombre(^)^<^>)", {"a (12)"}, {"a (12)"}},
        CasLigne{"Remplace par, avec nombre(<^>>^[^])", {"x<7>>>"}, {"x<[7]>"}}));

// "ab" on "aabb" gives an empty line: removing the middle "ab" leaves "ab", which is removed as
// well. An empty parameter changes nothing.
INSTANTIATE_TEST_SUITE_P(Supprimer, Substitution,
                         ::testing::Values(CasLigne{"Supprimer(ab)", {"aabb"}, {""}},
                                           CasLigne{"Supprimer(#)", {"#1# a#", "b"}, {"1 a", "b"}},
                                           CasLigne{"Supprimer()", {"abc"}, {"abc"}}));

// Search^replacement^limit. A limit of 0 or below acts on every occurrence, and a limit longer
// than the line changes nothing. On "Fig 1 et 1" a limit of 6 reaches only the last "1", and on
// "abcdef" it still reaches the final "f".
INSTANTIATE_TEST_SUITE_P(
    RemplaceSiEnFin, Substitution,
    ::testing::Values(CasLigne{"Remplace si en fin de ligne(1^X^6)", {"Fig 1 et 1"}, {"Fig 1 et X"}},
                      CasLigne{"Remplace si en fin de ligne(bc^X^3)", {"abcdef"}, {"abcdef"}},
                      CasLigne{"Remplace si en fin de ligne(f^X^6)", {"abcdef"}, {"abcdeX"}},
                      CasLigne{"Remplace si en fin de ligne(1^X^20)", {"1 et 1"}, {"1 et 1"}},
                      CasLigne{"Remplace si en fin de ligne(1^X^0)", {"1 et 1"}, {"X et X"}},
                      CasLigne{"Remplace si en fin de ligne(1^X^-4)", {"1 et 1", ""}, {"X et X", ""}},
                      CasLigne{"Remplace si en fin de ligne(aa^a^2)", {"aaaaa"}, {"aa"}},
                      CasLigne{"Remplace si en fin de ligne(^X^1)", {"abc"}, {"abc"}}));

// Unlike the end-of-line form, a limit of 0 or below replaces nothing, while a limit equal to the
// line length (7) reaches both "1"s. "ab^a^1" on "abb" ends as "a": after the first replacement
// the line reads "ab" and the occurrence at the start is replaced again.
INSTANTIATE_TEST_SUITE_P(
    RemplaceSiEnDebut, Substitution,
    ::testing::Values(CasLigne{"Remplace si en début de ligne(1^X^3)", {"1 Fig 1"}, {"X Fig 1"}},
                      CasLigne{"Remplace si en début de ligne(1^X^0)", {"1 Fig 1"}, {"1 Fig 1"}},
                      CasLigne{"Remplace si en début de ligne(1^X^-1)", {"1 Fig 1"}, {"1 Fig 1"}},
                      CasLigne{"Remplace si en début de ligne(1^X^7)", {"1 Fig 1", "x"}, {"X Fig X", "x"}},
                      // The work on the line ends at the first occurrence beyond the limit.
                      CasLigne{"Remplace si en début de ligne(a^bb^2)", {"aaa"}, {"bbaa"}},
                      CasLigne{"Remplace si en début de ligne(ab^a^1)", {"abb"}, {"a"}}));

// Step names and line reports, on a key of three lines and on an empty key.
struct CasRapport {
  const char* ordre;
  const char* etape;  // nullptr: the action reports no step
};

// Only the order is printed, since the step name is what each case checks.
std::ostream& operator<<(std::ostream& os, const CasRapport& c) { return os << c.ordre; }

class RapportSubstitution : public ::testing::TestWithParam<CasRapport> {};

// While it works, the action reports each of the three lines once (0, 1, 2). An action that has a
// step reports them a second time for its snapshot, which gives six positions and a totalPosition
// of 1. An action without a step leaves the history empty and totalPosition at 0.
TEST_P(RapportSubstitution, ReportsEachLineThenItsStep) {
  BancActions banc;
  banc.appliquer(GetParam().ordre, {"a", "b", "c"});
  if (GetParam().etape == nullptr) {
    EXPECT_EQ(banc.observateur.lignes, (std::vector<long long>{0, 1, 2}));
    EXPECT_TRUE(banc.observateur.etapes.empty());
    EXPECT_EQ(banc.rapport.historique.nombreLignes(), 0u);
    EXPECT_EQ(banc.rapport.totalPosition, 0);
  } else {
    // The pass, then the snapshot of the step.
    EXPECT_EQ(banc.observateur.lignes, (std::vector<long long>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(banc.observateur.etapes, std::vector<std::string>{lisible(GetParam().etape)});
    EXPECT_EQ(banc.rapport.totalPosition, 1);
  }
  // In both branches the journal opens with the line for position 0.
  EXPECT_EQ(banc.rapport.journal.ligne(0), lisible("Ligne 0 à traiter"));
}

// With no lines nothing is reported per line, yet the step is still reported and the history still
// gets three lines. An action without a step leaves the journal empty.
TEST_P(RapportSubstitution, AnEmptyKeyStillReportsTheStep) {
  BancActions banc;
  banc.appliquer(GetParam().ordre, {});
  EXPECT_TRUE(banc.cle.empty());
  EXPECT_TRUE(banc.observateur.lignes.empty());
  if (GetParam().etape == nullptr) {
    EXPECT_TRUE(banc.observateur.etapes.empty());
    EXPECT_EQ(banc.rapport.journal.nombreLignes(), 0u);
  } else {
    EXPECT_EQ(banc.observateur.etapes, std::vector<std::string>{lisible(GetParam().etape)});
    EXPECT_EQ(banc.rapport.historique.nombreLignes(), 3u);
  }
}

// The step names are compared byte for byte after conversion, so their exact spacing matters: "par
// ...(au début)" has no blank before the parenthesis, while "par ... (à la fin)" has one.
INSTANTIATE_TEST_SUITE_P(
    Actions, RapportSubstitution,
    ::testing::Values(CasRapport{"Remplacement simple(^)", "remplace ... par ..."},
                      CasRapport{"Transforme en tabulation(.)", "Remplace les symboles en tabulation"},
                      CasRapport{"Remplace par, avec nombre((^)^---^---)", nullptr},
                      CasRapport{"Supprimer(#)", "supprime le texte"},
                      CasRapport{"Remplace si en fin de ligne(1^X^0)", "remplace ... par ... (à la fin)"},
                      CasRapport{"Remplace si en début de ligne(1^X^0)", "remplace ... par ...(au début)"}));

// actionCourante -1 stands for no current action here. RealiseClick then touches neither the key
// nor the observer, journal or history.
TEST(RealiseClick, WithNoCurrentActionNothingHappens) {
  BancActions banc;
  banc.cle = {"1 a", "2 b"};
  banc.etat.actionCourante = -1;
  banc.RealiseClick();
  EXPECT_EQ(banc.cle, (Cle{"1 a", "2 b"}));
  EXPECT_TRUE(banc.observateur.lignes.empty());
  EXPECT_TRUE(banc.observateur.etapes.empty());
  EXPECT_EQ(banc.rapport.journal.nombreLignes(), 0u);
  EXPECT_EQ(banc.rapport.historique.nombreLignes(), 0u);
}

// The maximum is the index of the last line: four lines give 3, and an empty key gives 0 rather
// than -1.
TEST(RealiseClick, SetsTheLineIndicatorMaximumFromTheKey) {
  BancActions banc;
  banc.appliquer("Supprimer(#)", {"a", "b", "c", "d"});
  EXPECT_EQ(banc.rapport.simpleMaximum, 3);
  banc.appliquer("Supprimer(#)", {});
  EXPECT_EQ(banc.rapport.simpleMaximum, 0);
}

// An unknown order text applies the action that was current again, with the new parameters.
TEST(RealiseClick, AnUnknownOrderRunsThePreviousActionAgain) {
  BancActions banc;
  // The first run removes "#" and leaves "ab-".
  banc.appliquer("Supprimer(#)", {"#a#b-"});
  // The name is not recognised, so "Supprimer" stays current and receives "-" as its parameter.
  banc.analyser("Inconnu(-)");
  banc.RealiseClick();
  // The second run removes "-", and each run reports its step once, hence the two steps below.
  EXPECT_EQ(banc.cle, (Cle{"ab"}));
  EXPECT_EQ(banc.observateur.etapes.size(), 2u);
}

}  // namespace
