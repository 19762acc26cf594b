/*
 * Checks how lines that do not start with a number are handled. A run parses an action text "Pas
 * de numéro au début(choice^mark)" into the test bench and clicks; the key it holds is then
 * compared with the expected lines. Choices 0 to 3 apply one treatment to every such line. Choice
 * 4 asks about each line through scripted answers. Lines the action recognises stay as they are,
 * except a "-->" line, which becomes a comment. The helpers `PrefixeNumero`, `joindreSuite` and
 * `appliquerChoixLigneSansNumero` are also checked on their own.
 */
#include "core/actions/ActionLignesSansNumero.h"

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
using Choix = ChoixLigneSansNumero;

// Lines are written in UTF-8 here and handed to the engine in Windows-1252.
Cle cle(std::initializer_list<const char*> lignes) {
  Cle c;
  // Each literal goes through W, so accented text such as "Graminées" is compared in the same
  // encoding the engine writes.
  for (const char* l : lignes) c.push_back(W(l));
  return c;
}

// The actions dialog, the transformed key, the report and scripted answers of one run.
struct Banc : test::BancActions {
  void lancer(int choix, const std::string& debut = "-") {
    // The action text holds accented letters, so it is converted too. `debut` is the mark used by
    // choice 2, for example "-" in "- Feuilles rondes".
    etat.analyser(W("Pas de numéro au début(") + std::to_string(choix) + "^" + debut + ")");
    RealiseClick();
  }
};

// -1 means no choice. 0 to 4 are the treatments used below: 0 empties the line, 1 moves the line
// above into it, 2 gives it the number above, 3 makes it a comment, 4 asks each time.
const int TousLesChoix[] = {-1, 0, 1, 2, 3, 4};

}  // namespace

TEST(PrefixeNumero, DigitsAndTheCharacterThatFollowsThem) {
  const struct {
    const char* texte;
    const char* attendu;
  } cas[] = {{"12 Feuilles", "12 "}, {"12. Feuilles", "12."}, {"12", "12"}, {"7", "7"}, {"", ""},
             {"Feuilles", ""},       {" 12 Feuilles", ""}};
  for (const auto& c : cas) EXPECT_EQ(PrefixeNumero(c.texte), c.attendu) << c.texte;
}

class LignesReconnues : public ::testing::TestWithParam<int> {};

TEST_P(LignesReconnues, AreLeftOrMadeCommentsWhateverTheChoice) {
  Banc b;
  b.cle = cle({"12 Feuilles", "a", "-", "CS3,0 $ Graminées", "Clé N° 3", "Rem voir", "-->voir aussi"});
  b.lancer(GetParam());
  // Only the "-->" line changes, for every choice. It gets "Rem " in front and a tab at its end.
  // No question is asked, even with choice 4.
  EXPECT_EQ(b.cle, cle({"12 Feuilles", "a", "-", "CS3,0 $ Graminées", "Clé N° 3", "Rem voir", "Rem -->voir aussi\t"}));
  EXPECT_TRUE(b.questions.questionsLigneSansNumero.empty());
}

INSTANTIATE_TEST_SUITE_P(ChaqueChoix, LignesReconnues, ::testing::ValuesIn(TousLesChoix));

struct CasChoix {
  const char* nom;
  int choix;
  std::string debut;
  Cle avant;
  Cle apres;
};

class ChoixSansNumero : public ::testing::TestWithParam<CasChoix> {};

TEST_P(ChoixSansNumero, ChangesTheLinesAsChosen) {
  const CasChoix& c = GetParam();
  Banc b;
  b.cle = c.avant;
  b.lancer(c.choix, c.debut);
  EXPECT_EQ(b.cle, c.apres);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChoixSansNumero,
    ::testing::Values(
        CasChoix{"NoChoiceLeaves", -1, "-", cle({"12 Feuilles", "rondes"}), cle({"12 Feuilles", "rondes"})},
        CasChoix{"SupprimeEmpty", 0, "-", cle({"12 Feuilles", "Feuilles rondes", "13 Tiges"}),
                 cle({"12 Feuilles", "", "13 Tiges"})},
        CasChoix{"BlankBeforeTheNumber", 0, "-", cle({" 12 Feuilles"}), cle({""})},
        CasChoix{"RemonteGathersIntoTheLast", 1, "-", cle({"12 Feuilles", "rondes", "et vertes", "13 Tiges"}),
                 cle({"", "", "12 Feuilles rondes et vertes", "13 Tiges"})},
        CasChoix{"RemonteFirstLineLeft", 1, "-", cle({"Feuilles", "rondes"}), cle({"", "Feuilles rondes"})},
        CasChoix{"SameNumberJoinedToTheNumberedLine", 2, "-", cle({"12 Feuilles", "rondes", "et vertes", "13 Tiges"}),
                 cle({"12 Feuilles rondes", "et vertes", "", "13 Tiges"})},
        CasChoix{"SameNumberFirstLineLeft", 2, "-", cle({"Feuilles", "12 Tiges"}), cle({"Feuilles", "12 Tiges"})},
        CasChoix{"SameNumberWithBlank", 2, "-", cle({"12 Feuilles opposées", "- Feuilles rondes"}),
                 cle({"12 Feuilles opposées", "12 - Feuilles rondes"})},
        CasChoix{"SameNumberWithDot", 2, "-", cle({"12. Feuilles", "-rondes"}), cle({"12. Feuilles", "12.-rondes"})},
        CasChoix{"SameNumberWithoutNumberAbove", 2, "-", cle({"Feuilles", "- rondes"}), cle({"Feuilles", "- rondes"})},
        CasChoix{"SameNumberDigitsOnly", 2, "-", cle({"12", "- rondes"}), cle({"12", "12- rondes"})},
        CasChoix{"SameNumberOtherMark", 2, "*", cle({"3) Tige", "*velue", "-lisse"}),
                 cle({"3) Tige", "3)*velue -lisse", ""})},
        CasChoix{"CommentWithoutTab", 3, "-", cle({"Voir\taussi"}), cle({"Rem Voiraussi"})}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(LignesSansNumero, EmptyMarkersRecogniseNothing) {
  Banc b;
  // Emptying these three parameters stops the heading, the "Clé N° 3" line and the "-->" line from
  // being recognised, so choice 0 empties all three.
  b.etat.parametres.Est.clear();
  b.etat.parametres.Devient.clear();
  b.etat.parametres.Com.clear();
  b.cle = cle({"CS3,0 $ Graminées", "Clé N° 3", "-->voir aussi"});
  b.lancer(0);
  EXPECT_EQ(b.cle, cle({"", "", ""}));
}

TEST(LignesSansNumero, ReportsEveryLineThenItsStep) {
  Banc b;
  b.cle = cle({"12 Feuilles", "rondes"});
  b.lancer(0);
  const auto journal = b.rapport.journal.lignes();
  ASSERT_GE(journal.size(), 3u);
  // The log gives one "line to process" entry per key line, in order, and then the step's own
  // line.
  EXPECT_EQ(journal[0], Journal::texteLigneATraiter(0));
  EXPECT_EQ(journal[1], Journal::texteLigneATraiter(1));
  EXPECT_EQ(journal[2], W("\"Gestion des lignes ne commençant pas par un numéro\", réalisé dans les lignes plus haut"));
}

TEST(LignesSansNumero, EmptyKeyStillReportsItsStep) {
  Banc b;
  b.lancer(1);
  EXPECT_EQ(b.rapport.journal.lignes(),
            std::vector<std::string>{
                W("\"Gestion des lignes ne commençant pas par un numéro\", réalisé dans les lignes plus haut")});
  // With no lines, the step line is still written and the position total is 1.
  EXPECT_EQ(b.rapport.totalPosition, 1);
}

TEST(LignesSansNumero, AsksForEveryLineWithoutNumberAndAppliesTheAnswer) {
  Banc b;
  b.cle = cle({"Feuilles", "12 Tiges", "rondes", "- vertes", "voir\tici", "13 Fleurs", "autre"});
  // The answers are used in order, one per question. They apply to "Feuilles", "rondes", "-
  // vertes", "voir\tici" and "autre".
  b.questions.reponsesLigneSansNumero = {Choix::Fermer, Choix::Remonter, Choix::MemeNumero, Choix::Remarque,
                                         Choix::Supprimer};
  b.lancer(4);

  // Traced: Remonter moves "12 Tiges" down onto "rondes". MemeNumero then copies "12 " from that
  // new line. Remarque gives "Rem " plus an extra blank and drops the tab. Supprimer empties
  // "autre".
  EXPECT_EQ(b.cle, cle({"Feuilles", "", "12 Tiges rondes", "12 - vertes", "Rem  voirici", "13 Fleurs", ""}));

  const auto& q = b.questions.questionsLigneSansNumero;
  ASSERT_EQ(q.size(), 5u);
  EXPECT_EQ(q[0].index, 0u);
  EXPECT_EQ(q[0].avant, "");
  EXPECT_EQ(q[0].ligne, "Feuilles");
  EXPECT_EQ(q[0].apres, "12 Tiges");
  EXPECT_FALSE(q[0].remonterPermis);
  // Each question shows the lines as the earlier answers left them.
  EXPECT_EQ(q[2].index, 3u);
  EXPECT_EQ(q[2].avant, "12 Tiges rondes");
  EXPECT_TRUE(q[2].remonterPermis);
  EXPECT_EQ(q[4].index, 6u);
  EXPECT_EQ(q[4].avant, "13 Fleurs");
  // The last line has no line after it, so `apres` is empty.
  EXPECT_EQ(q[4].apres, "");
}

struct CasJonction {
  const char* nom;
  std::string ligne;
  std::string suite;
  std::string jointes;
};

class Jonction : public ::testing::TestWithParam<CasJonction> {};

TEST_P(Jonction, JoinsAContinuationLineWithOneBlank) {
  const CasJonction& c = GetParam();
  std::string ligne = c.ligne;
  joindreSuite(ligne, c.suite);
  EXPECT_EQ(ligne, c.jointes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Jonction,
    ::testing::Values(CasJonction{"OneBlankBetweenWords", "12 Feuilles", "ovales", "12 Feuilles ovales"},
                      CasJonction{"BlankAlreadyAtTheEnd", "12 Feuilles ", "ovales", "12 Feuilles ovales"},
                      CasJonction{"TabAlreadyAtTheEnd", "12 Feuilles\t", "ovales", "12 Feuilles\tovales"},
                      CasJonction{"BlankAlreadyAtTheStart", "12 Feuilles", " ovales", "12 Feuilles ovales"},
                      CasJonction{"WordSplitByAHyphen", "12 Feuilles lan-", "céolées", "12 Feuilles lan-céolées"},
                      CasJonction{"HyphenAfterADigitIsNoSplit", "12 Feuilles 3-", "5 mm", "12 Feuilles 3- 5 mm"},
                      CasJonction{"DashAloneIsNoSplit", "12 Feuilles -", "ovales", "12 Feuilles - ovales"},
                      CasJonction{"EmptyLine", "", "ovales", "ovales"},
                      CasJonction{"EmptyContinuation", "12 Feuilles", "", "12 Feuilles"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasBouton {
  const char* nom;
  Choix choix;
  std::size_t t;
  Cle avant;
  Cle apres;
};

class BoutonQueFaire : public ::testing::TestWithParam<CasBouton> {};

TEST_P(BoutonQueFaire, ChangesLineT) {
  const CasBouton& c = GetParam();
  Cle k = c.avant;
  // Default parameters are used here. `t` is the index of the line being treated; the line above
  // it is the numbered one.
  appliquerChoixLigneSansNumero(k, c.t, c.choix, TParametresActions{});
  EXPECT_EQ(k, c.apres);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoutonQueFaire,
    ::testing::Values(
        CasBouton{"Supprimer", Choix::Supprimer, 1, cle({"12 a", "b"}), cle({"12 a", ""})},
        CasBouton{"Remonter", Choix::Remonter, 1, cle({"12 a", "b"}), cle({"", "12 a b"})},
        CasBouton{"SameNumberWithMark", Choix::MemeNumero, 1, cle({"12 a", "-b"}), cle({"12 a", "12 -b"})},
        CasBouton{"SameNumberWithoutMark", Choix::MemeNumero, 1, cle({"12 a", "b"}), cle({"12 a b", ""})},
        CasBouton{"RemarkWithAnExtraBlank", Choix::Remarque, 0, cle({"Voir\taussi"}), cle({"Rem  Voiraussi"})},
        CasBouton{"Fermer", Choix::Fermer, 1, cle({"12 a", "b"}), cle({"12 a", "b"})},
        // The dialog disables these on the first line; the engine refuses them there too.
        CasBouton{"RemonterFirstLine", Choix::Remonter, 0, cle({"a", "b"}), cle({"a", "b"})},
        CasBouton{"SameNumberFirstLine", Choix::MemeNumero, 0, cle({"-a", "b"}), cle({"-a", "b"})},
        CasBouton{"OutsideTheKey", Choix::Supprimer, 2, cle({"a", "b"}), cle({"a", "b"})}),
    [](const auto& info) { return std::string(info.param.nom); });
