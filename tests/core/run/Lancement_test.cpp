/*
 * Tests a Lancement run, which copies the source key without its empty lines and without any "$",
 * applies the orders in list order, and then runs the renvoi check, asking the scripted questions
 * about suspicious lines. Each test reads the outcome from the ResultatLancement, from the output
 * key and from the step names that `etapes` pulls out of the history. The fixture keeps one
 * EtatActions, Rapport and QuestionsScriptees, and its Lancement is bound to them, so several
 * `lancer` calls in one test share that state.
 */
#include "core/run/Lancement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report/QuestionsScriptees.h"
#include "core/text/Cp1252.h"

namespace arbolys {
namespace {

using cp1252::W;

// The step names the history is expected to record for the opening copy and for the closing renvoi
// check, passed through W so they compare with the history's text.
const std::string EtapeCopie = W("Copier la clé d'origine et supprime les $");
const std::string EtapeRenvois = W("Vérifit que les renvois ne soient pas égale aux indice");

// The step names recorded in the history, in order.
std::vector<std::string> etapes(const Historique& h) {
  // Only history lines that start with 27 dashes and "Etape faite : " are step lines; every other
  // line is skipped.
  const std::string debut = std::string(27, '-') + "Etape faite : ";
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < h.nombreLignes(); ++i) {
    const std::string l = h.ligne(i);
    if (l.substr(0, debut.size()) != debut) continue;
    const std::string_view reste = std::string_view(l).substr(debut.size());
    // The name ends before the last numbering marker. If the marker is missing, rfind gives npos
    // and substr keeps the whole rest.
    noms.emplace_back(reste.substr(0, reste.rfind(" n\xB0")));
  }
  return noms;
}

class LancementTest : public testing::Test {
 protected:
  EtatActions actions;
  Rapport rapport;
  QuestionsScriptees questions;
  // Members are built in declaration order, so the three objects above exist before `lancement` is
  // bound to them.
  Lancement lancement{actions, rapport, questions};
  Cle final;

  // With no orders given, only the copy and the check run.
  ResultatLancement lancer(const Cle& source, const std::vector<std::string>& ordres = {}) {
    return lancement.lancer(source, ordres, final);
  }
};

// Empty source lines are dropped first and the "$" are removed after, so "$$$" stays as an empty
// line while the two "" lines disappear.
TEST_F(LancementTest, CopyDropsEmptyLinesAndEveryDollar) {
  const Cle source = {"1,2 $ Feuilles", "", "$$$", "2 $$ Fleurs $", ""};
  lancer(source);
  EXPECT_EQ(final, (Cle{"1,2  Feuilles", "", "2  Fleurs "}));
}

// With no orders the run has exactly two steps, so the position and the maximum both reach 2.
TEST_F(LancementTest, EmptyOrderListMakesTwoSteps) {
  lancer({"1,2 Feuilles"});
  EXPECT_EQ(etapes(rapport.historique), (std::vector<std::string>{EtapeCopie, EtapeRenvois}));
  EXPECT_EQ(rapport.totalPosition, 2);
  EXPECT_EQ(rapport.totalMaximum, 2);
}

// The second run replaces the history of the first, so the count stays at 2 rather than 4.
TEST_F(LancementTest, HistoryHoldsOnlyTheLastRun) {
  lancer({"a"});
  lancer({"b"});
  EXPECT_EQ(etapes(rapport.historique).size(), 2u);
}

// The second replacement only matches because the first has already run: Feuilles becomes
// Folioles, then Bractées. That gives four steps: the copy, the two orders and the check.
TEST_F(LancementTest, OrdersRunInListOrderBetweenCopyAndCheck) {
  const auto r = lancer({"1,1 $ Feuilles", "2,0 $ Fleurs"},
                        {"Remplacement simple(Feuilles^Folioles)", W("Remplacement simple(Folioles^Bractées)")});
  EXPECT_TRUE(r.termine);
  EXPECT_EQ(final[0], W("1,1  Bractées"));
  const auto noms = etapes(rapport.historique);
  ASSERT_EQ(noms.size(), 4u);
  EXPECT_EQ(noms.front(), EtapeCopie);
  EXPECT_EQ(noms.back(), EtapeRenvois);
  EXPECT_EQ(rapport.totalMaximum, 4);
}

// The order at index 1 fails to parse. The first order has already turned "a b" into "x b", the
// third never runs, and the check step is never reached.
TEST_F(LancementTest, ParseFailureStopsTheRunAtThatOrder) {
  const auto r = lancer({"a b"}, {"Remplacement simple(a^x)", W("Numérotation(deux^.)"), "Remplacement simple(b^y)"});
  EXPECT_FALSE(r.termine);
  EXPECT_FALSE(r.syntaxeCorrecte());
  EXPECT_EQ(r.ordreEnErreur, 1u);
  EXPECT_EQ(r.erreur, W("'deux' n'est pas une valeur entière correcte"));
  EXPECT_EQ(final, (Cle{"x b"}));
  const auto noms = etapes(rapport.historique);
  EXPECT_EQ(std::count(noms.begin(), noms.end(), EtapeRenvois), 0);
}

// The check runs only after the orders have put " $" back. "Titre" has no such form, so index 1 is
// reported.
TEST_F(LancementTest, SyntaxCheckReportsBadLinesAfterTheRun) {
  // "$" is removed by the copy, so the orders have to put the " $" back.
  const auto r = lancer({"1,2 X Feuilles", "Titre"}, {"Remplacement simple( X^ $)"});
  ASSERT_TRUE(r.termine);
  ASSERT_EQ(r.erreursSyntaxe.size(), 1u);
  EXPECT_EQ(r.erreursSyntaxe[0].index, 1u);
  EXPECT_EQ(r.erreursSyntaxe[0].texte, "Titre");
}

// Suspicious lines: "12,12 $ Fleurs" after the copy has to be rebuilt, since the copy takes
// every "$" out; the order puts it back.
const std::vector<std::string> RemettreDollar = {"Remplacement simple( X^ $)"};

// Only "2,2" has a renvoi equal to its indice, so question 1 is the only one asked. The correction
// lands in `final` and leaves `source` untouched.
TEST_F(LancementTest, CorrigerReplacesTheSuspiciousLineInTheTransformedKeyOnly) {
  const Cle source = {"1,2 X Feuilles", "2,2 X Fleurs", "3,0 X Tiges"};
  questions.reponsesErreur.push_back({ChoixErreur::Corriger, "2,3 $ Fleurs"});
  lancer(source, RemettreDollar);
  EXPECT_EQ(final[1], "2,3 $ Fleurs");
  EXPECT_EQ(source[1], "2,2 X Fleurs");
  EXPECT_EQ(questions.erreursDemandees, (std::vector<std::size_t>{1}));
}

// Both lines are suspicious after " $" comes back. Abandonner skips only the current line, so a
// question is asked for index 0 and again for index 1.
TEST_F(LancementTest, AbandonnerLeavesTheLineAndAsksAgainForTheNext) {
  questions.reponsesErreur.push_back({ChoixErreur::Abandonner, "ignoré"});
  lancer({"1,1 X a", "2,2 X b"}, RemettreDollar);
  EXPECT_EQ(final, (Cle{"1,1 $ a", "2,2 $ b"}));
  EXPECT_EQ(questions.erreursDemandees, (std::vector<std::size_t>{0, 1}));
}

// After AbandonTotal no further question is asked, yet all three suspicious lines are still listed
// and the run still ends with the check step.
TEST_F(LancementTest, AbandonTotalStopsAskingButStillShowsEveryLine) {
  questions.reponsesErreur.push_back({ChoixErreur::AbandonTotal, ""});
  const auto r = lancer({"1,1 X a", "2,2 X b", "3,3 X c"}, RemettreDollar);
  EXPECT_EQ(questions.erreursDemandees, (std::vector<std::size_t>{0}));
  EXPECT_EQ(questions.lignesSuspectes, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_TRUE(r.syntaxeCorrecte());
  EXPECT_EQ(etapes(rapport.historique).back(), EtapeRenvois);
}

struct CasSuspect {
  const char* ligne;
  const char* devient;
  bool suspecte;
};

class EstSuspecte : public testing::TestWithParam<CasSuspect> {};

// A line is suspicious when its renvoi equals its indice, compared exactly with case, or when it
// has a "$" without spaces. The line is spared when the marker `devient` occurs in it; the cases
// with an empty marker are never spared this way.
TEST_P(EstSuspecte, RenvoiEqualToIndiceUnlessTheMarkerOccurs) {
  const CasSuspect& c = GetParam();
  EXPECT_EQ(Lancement::estSuspecte(c.ligne, c.devient), c.suspecte) << c.ligne << " / " << c.devient;
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, EstSuspecte,
    testing::Values(CasSuspect{"12,12 $ Fleurs", "CS", true}, CasSuspect{"12,13 $ Fleurs", "CS", false},
                    CasSuspect{"12,CS12 $ Fleurs", "CS", false}, CasSuspect{"12,12 $ Fleurs CS", "CS", false},
                    CasSuspect{"Fleurs$rouges", "CS", true}, CasSuspect{"Fleurs $ rouges", "CS", false},
                    CasSuspect{"12,12 Fleurs", "CS", false}, CasSuspect{"CS,CS $ x", "", true},
                    CasSuspect{"12,12 $ Fleurs CS", "", true}, CasSuspect{"a,A $ x", "CS", false}));

// An all-empty source leaves an empty key, yet the copy, the single order and the check are all
// recorded.
TEST_F(LancementTest, EmptySourceKeyStillRunsTheChecks) {
  const auto r = lancer({"", ""}, {"Remplacement simple(a^b)"});
  EXPECT_TRUE(final.empty());
  EXPECT_TRUE(r.syntaxeCorrecte());
  EXPECT_EQ(etapes(rapport.historique).size(), 3u);
}

// A run from a key given up by its caller: the same key, log, history and result as from a
// kept one, and the given key is left empty.
TEST(LancementCleCedee, SameRunAsFromAKeptKeyAndTheKeyIsEmptied) {
  // Keys with "$" and empty lines, a key of only empty lines, and one very long line.
  const std::vector<Cle> sources = {
      {"1 $Feuilles$ opposees . . . 2", "", "2 Fleurs $ rouges . . . Rosa", "", "$", "3 x"},
      {"", ""},
      {"1 " + std::string(100000, 'a') + "$ . . . Rosa"},
  };
  for (const Cle& source : sources) {
    QuestionsScriptees questions;
    EtatActions actionsGardee, actionsCedee;
    Rapport rapportGardee, rapportCedee;
    // `finalCedee` starts non-empty, which shows that the run replaces the output key rather than
    // appending to it.
    Cle finalGardee, finalCedee = {"ancienne ligne"};
    const ResultatLancement gardee =
        Lancement(actionsGardee, rapportGardee, questions).lancer(source, OrdresPredefinis(), finalGardee);
    Cle cedee = source;
    const ResultatLancement r =
        Lancement(actionsCedee, rapportCedee, questions).lancer(std::move(cedee), OrdresPredefinis(), finalCedee);
    // Giving the key up by move leaves the caller's key empty, while the key, journal, history and
    // result match the run from a kept copy.
    EXPECT_TRUE(cedee.empty());
    EXPECT_EQ(finalCedee, finalGardee);
    EXPECT_EQ(rapportCedee.historique.lignes(), rapportGardee.historique.lignes());
    EXPECT_EQ(rapportCedee.journal.lignes(), rapportGardee.journal.lignes());
    EXPECT_EQ(r.termine, gardee.termine);
    EXPECT_EQ(r.erreursSyntaxe.size(), gardee.erreursSyntaxe.size());
  }
}

// Checks the count of predefined orders and spot-checks the text of a few of them by position.
TEST(OrdresPredefinis, FifteenOrdersInTheirOrder) {
  const auto& o = OrdresPredefinis();
  ASSERT_EQ(o.size(), 15u);
  EXPECT_EQ(o[0], "Supprime les espaces()");
  EXPECT_EQ(o[1], "Remplace par, avec nombre(\t^ . E.^#\t^ . E.)");
  EXPECT_EQ(o[2], W("Remplacement simple(N° ^N°)"));
  EXPECT_EQ(o[10], "Les renvois(... ^99^1)");
  EXPECT_EQ(o[14], "Supprimer(#)");
}

}  // namespace
}  // namespace arbolys
