/*
 * Tests the renvoi order in its three passes, then the order for renvois not mentioned. Pass 1
 * (renvois::marquerRenvoi) turns the last marker that has a character after it into a tab. Pass 2
 * (renvois::ecrireLigneCle) rewrites a line with a tab as "number,renvoi $ text". Pass 3 puts a
 * tab before a trailing number below the limit, and asks the user under choice 3. Whole orders run
 * through the Renvois fixture, which exposes the rapport, questions and etat of BancActions, while
 * MiseEnPlace and LignesCle call a single pass directly. The journal tests pin the order in which
 * each pass reports its lines and its step.
 */
#include "core/actions/ActionsRenvois.h"

#include <gtest/gtest.h>

#include "core/actions/BancActions.h"

#include "core/actions/EtatActions.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"
#include "core/text/Cp1252.h"

using namespace arbolys;
using cp1252::W;

namespace {

// Keys and orders are Windows-1252; the cases are written in UTF-8 with "→" for a tab.
using test::lisible;
using test::lisibles;

using test::ligneEtape;
// Builds the journal's wording for line n with Journal's own helper, so the expected lists never
// spell that wording out.
std::string aTraiter(long long n) { return Journal::texteLigneATraiter(n); }

const char* const Etape1 = "Mise en place des renvois";
const char* const Etape2 = "met les renvois mentionnés en fin de ligne";
const char* const Etape3 = "Etude des fins de lignes pour connaitre les renvois";
const char* const Etape17 = "Met les renvois manquant";

// Protected inheritance lets the tests read rapport, questions and etat directly. Here appliquer
// takes a ready Cle and hands it to appliquerCle.
class Renvois : public ::testing::Test, protected test::BancActions {
 protected:
  Cle appliquer(const std::string& ordreUtf8, Cle c) { return appliquerCle(ordreUtf8, std::move(c)); }
};

struct Cas {
  std::string ordre;  // UTF-8
  std::string avant;  // "→" for a tab
  std::string apres;
};
void PrintTo(const Cas& c, std::ostream* os) { *os << c.ordre << " : " << c.avant; }

// The whole action on a one-line key.
class LesRenvois : public Renvois, public ::testing::WithParamInterface<Cas> {};

// Both sides go through cp1252::versUtf8, so the comparison is unchanged while a mismatch prints
// as UTF-8. at(0) fails the test with an exception if no line is left.
TEST_P(LesRenvois, GivesTheKeyLine) {
  const auto& c = GetParam();
  EXPECT_EQ(cp1252::versUtf8(appliquer(c.ordre, {lisible(c.avant)}).at(0)), cp1252::versUtf8(lisible(c.apres)));
}

// The second order field is the limit and the third is the choice. Trace of the first case: pass 1
// gives "12 texte →3", then pass 2 gives "12,3 $ texte ", where the blank before the marker stays
// at the end of the text. Under choice 2 only the first four digits of a trailing number are
// compared, and the value must be below the limit: 1234 against 9999 gets a tab, but 1234 against
// 1234 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, LesRenvois,
    ::testing::Values(Cas{"Les renvois(... ^99^1)", "12 texte ... 3", "12,3 $ texte "},
                      Cas{"Les renvois(... ^99^1)", "12 texte ... Nom latin", "12,0 $ texte  $ Nom latin"},
                      // only the last marker followed by something counts
                      Cas{"Les renvois(... ^99^1)", "1 a ... b ... 4", "1,4 $ a ... b "},
                      // a marker that ends the line names nothing after it: the line stays as written
                      Cas{"Les renvois(... ^99^1)", "12 texte ... ", "12 texte ... "},
                      Cas{"Les renvois(... ^99^1)", "... ", "... "},
                      // an empty marker leaves the tabs already there to pass 2
                      Cas{"Les renvois(^99^1)", "12 texte ... 3", "12 texte ... 3"},
                      Cas{"Les renvois(^99^1)", "12 texte→3", "12,3 $ texte"},
                      // comment lines keep their text, markers included
                      Cas{"Les renvois(... ^99^1)", "Rem voir ... 3", "Rem voir ... 3"},
                      Cas{"Les renvois(... ^99^2)", "Rem voir page 3", "Rem voir page 3"},
                      // the sub-key marker protects the line from pass 2 only
                      Cas{"Les renvois(... ^99^1)", "12 CS texte ... 3", "12 CS texte →3"},
                      // pass 3 puts a tab that the same run does not turn into a key line
                      Cas{"Les renvois(... ^99^2)", "12 texte 3", "12 texte →3"},
                      Cas{"Les renvois(... ^99^2)", "12 texte 99", "12 texte 99"},
                      Cas{"Les renvois(... ^99^2)", "12 texte 98", "12 texte →98"},
                      Cas{"Les renvois(... ^99^2)", "12 texte3", "12 texte3"},
                      Cas{"Les renvois(... ^99^2)", "123", "123"}, Cas{"Les renvois(... ^99^2)", " ", " "},
                      Cas{"Les renvois(... ^99^2)", " 5", " →5"},
                      Cas{"Les renvois(... ^99^1)", "12 texte 3", "12 texte 3"},
                      Cas{"Les renvois(... ^99^0)", "12 texte 3", "12 texte 3"},
                      // only the first four digits are judged
                      Cas{"Les renvois(... ^9999^2)", "12 texte 123456", "12 texte →123456"},
                      Cas{"Les renvois(... ^1234^2)", "12 texte 123456", "12 texte 123456"},
                      Cas{"Les renvois(... ^1235^2)", "12 texte 1234", "12 texte →1234"}));

// Pass 1 alone.
struct CasMarque {
  std::string marqueur;
  std::string avant;
  std::string apres;
  // The expected return value of marquerRenvoi: true only when a marker was turned into a tab.
  bool marque;
};
void PrintTo(const CasMarque& c, std::ostream* os) { *os << c.avant; }

class MiseEnPlace : public ::testing::TestWithParam<CasMarque> {};

// marquerRenvoi edits the line in place, so the same string is checked both for the return value
// and for its new text.
TEST_P(MiseEnPlace, LastMarkerFollowedByACharacterBecomesATab) {
  const auto& c = GetParam();
  std::string l = lisible(c.avant);
  EXPECT_EQ(renvois::marquerRenvoi(l, c.marqueur), c.marque);
  EXPECT_EQ(l, lisible(c.apres));
}

// A tab already in the line is kept. "12 texte→ ... 3" becomes "12 texte→→3" because the blank
// after the first tab goes as well. A marker at the very start still counts when a character
// follows it, so "--x" gives "→x".
INSTANTIATE_TEST_SUITE_P(Cases, MiseEnPlace,
                         ::testing::Values(CasMarque{"... ", "12 texte ... 3", "12 texte →3", true},
                                           CasMarque{"... ", "a ... b ... c", "a ... b →c", true},
                                           CasMarque{"... ", "12 texte→ ... 3", "12 texte→→3", true},
                                           // every blank after any tab goes
                                           CasMarque{"... ", "1→   a ... b", "1→a →b", true},
                                           CasMarque{"--", "1 a -- b", "1 a →b", true},
                                           // the occurrence must leave a character after it
                                           CasMarque{"--", "1 a -- b --", "1 a →b --", true},
                                           CasMarque{"--", "1 a --", "1 a --", false},
                                           CasMarque{"--", "--", "--", false}, CasMarque{"--", "--x", "→x", true},
                                           CasMarque{"--", "1 a", "1 a", false}, CasMarque{"", "1→ a", "1→ a", false}));

// Pass 2 alone.
struct CasLigneCle {
  // Copied into TParametresActions::Formatindice. In these cases 4 and 5 turn a capital-letter
  // renvoi into a number, while 0 and 3 keep it as a name.
  int Formatindice;
  std::string avant;
  std::string apres;
};
void PrintTo(const CasLigneCle& c, std::ostream* os) { *os << c.Formatindice << " : " << c.avant; }

class LignesCle : public ::testing::TestWithParam<CasLigneCle> {};

// A fresh TParametresActions with only Formatindice set. ecrireLigneCle rewrites l in place and
// leaves unchanged any line it does not take.
TEST_P(LignesCle, PartAfterTheFirstTabIsTheRenvoiOrTheName) {
  const auto& c = GetParam();
  TParametresActions p;
  p.Formatindice = c.Formatindice;
  std::string l = lisible(c.avant);
  renvois::ecrireLigneCle(l, p);
  EXPECT_EQ(l, lisible(c.apres));
}

// The number is the digits before the text, with dots dropped, so "1.2" gives 12. After the first
// tab, digits, with any letters joined to them as in "12a", form the renvoi. Anything else goes
// after a second "$" with renvoi 0. Lines marked CS or Rem, and lines with nothing before the tab,
// stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, LignesCle,
    ::testing::Values(
        CasLigneCle{0, "12 texte →3", "12,3 $ texte "},
        CasLigneCle{0, "12 texte →Nom latin", "12,0 $ texte  $ Nom latin"},
        CasLigneCle{0, "1.2 texte→3", "12,3 $ texte"}, CasLigneCle{0, "12→texte→3", "12,0 $  $ texte→3"},
        CasLigneCle{0, "12 texte→12a", "12,12a $ texte"}, CasLigneCle{0, "12 texte→3 bis", "12,0 $ texte $ 3 bis"},
        CasLigneCle{0, "12 texte→", "12,0 $ texte $ "}, CasLigneCle{0, "12 texte→B", "12,0 $ texte $ B"},
        CasLigneCle{0, "12 CS texte→3", "12 CS texte→3"}, CasLigneCle{0, "Rem texte→3", "Rem texte→3"},
        CasLigneCle{0, "→3", "→3"}, CasLigneCle{0, "12 texte", "12 texte"}, CasLigneCle{0, "", ""},
        // a sign before the first letter starts the text, its digits with it
        CasLigneCle{0, "1 <5 mm long→2", "1,2 $ <5 mm long"}, CasLigneCle{0, "1 >5 mm→Rosa", "1,0 $ >5 mm $ Rosa"},
        CasLigneCle{0, "3) (2) texte→4", "3,4 $ (2) texte"}, CasLigneCle{0, "2 - texte→3", "2,3 $ texte"},
        // capital-letter renvois of the lettered numbering styles
        CasLigneCle{4, "12 texte→B", "12,2 $ texte"}, CasLigneCle{5, "12 texte→AA", "12,28 $ texte"},
        CasLigneCle{4, "12 texte→", "12,0 $ texte"}, CasLigneCle{5, "12 texte→ABCD", "12,0 $ texte $ ABCD"},
        CasLigneCle{4, "12 texte→Bb", "12,0 $ texte $ Bb"}, CasLigneCle{3, "12 texte→B", "12,0 $ texte $ B"}));

// Pass 3, choice 3: the user decides for every candidate line.
TEST_F(Renvois, AsksForEveryTrailingNumberWithTheLineInTheQuestion) {
  // The scripted answers are used in order: yes to the first question, no to the second. Only "3"
  // and "45" are asked about, because 99 is not below the limit and "15 nom" has no trailing
  // number.
  questions.reponsesRenvoi = {true, false};
  const Cle resultat =
      appliquer("Les renvois(... ^99^3)", lisibles({"12 texte 3", "13 autre 45", "14 texte 99", "15 nom"}));
  EXPECT_EQ(resultat, lisibles({"12 texte →3", "13 autre 45", "14 texte 99", "15 nom"}));
  const std::vector<std::string> attendu = {
      W("Considérer le dernier nombre \" 3\" comme un renvois ?\n\n12 texte 3"),
      W("Considérer le dernier nombre \" 45\" comme un renvois ?\n\n13 autre 45")};
  EXPECT_EQ(questions.questionsRenvoi, attendu);
}

// With 4 as the second argument, the question quotes the blank and 1234 out of 123456, then gives
// the whole line after an empty line.
TEST_F(Renvois, QuestionQuotesTheBlankAndAtMostFourDigits) {
  EXPECT_EQ(renvois::questionRenvoi("1 a 123456", 4),
            W("Considérer le dernier nombre \" 1234\" comme un renvois ?\n\n1 a 123456"));
}

// Choices 0, 1 and 2, run on a line that ends in a number, must leave the list of scripted
// questions empty.
TEST_F(Renvois, ChoicesWithoutQuestionNeverAsk) {
  for (const char* ordre : {"Les renvois(... ^99^0)", "Les renvois(... ^99^1)", "Les renvois(... ^99^2)"}) {
    appliquer(ordre, lisibles({"12 texte 3"}));
  }
  EXPECT_TRUE(questions.questionsRenvoi.empty());
}

// The three steps and where each pass reports its lines.
TEST_F(Renvois, ReportsLineZeroFirstThenEveryLineOfPassesOneAndTwo) {
  appliquer("Les renvois(... ^99^2)", lisibles({"1 a ... 2", "2 b 3"}));
  const std::vector<std::string> attendu = {
      aTraiter(0),        aTraiter(0), aTraiter(1),        ligneEtape(Etape1), aTraiter(0), aTraiter(1),  // pass 1
      aTraiter(0),        aTraiter(1), ligneEtape(Etape2), aTraiter(0),        aTraiter(1),               // pass 2
      ligneEtape(Etape3), aTraiter(0), aTraiter(1)};                                                      // pass 3
  EXPECT_EQ(rapport.journal.lignes(), attendu);
  EXPECT_EQ(rapport.totalPosition, 3);
  EXPECT_EQ(rapport.simpleMaximum, 1);
}

TEST_F(Renvois, EmptyMarkerSkipsPassOneButReportsItsStep) {
  const Cle resultat = appliquer("Les renvois(^99^2)", lisibles({"1 a→2", "2 b 3"}));
  EXPECT_EQ(resultat, lisibles({"1,2 $ a", "2 b →3"}));
  const std::vector<std::string> attendu = {ligneEtape(Etape1), aTraiter(0),        aTraiter(1), aTraiter(0),
                                            aTraiter(1),        ligneEtape(Etape2), aTraiter(0), aTraiter(1),
                                            ligneEtape(Etape3), aTraiter(0),        aTraiter(1)};
  EXPECT_EQ(rapport.journal.lignes(), attendu);
}

TEST_F(Renvois, EmptyKeyReportsTheThreeSteps) {
  EXPECT_TRUE(appliquer("Les renvois(... ^99^2)", {}).empty());
  const std::vector<std::string> attendu = {aTraiter(0), ligneEtape(Etape1), ligneEtape(Etape2), ligneEtape(Etape3)};
  EXPECT_EQ(rapport.journal.lignes(), attendu);
}

// The tab put by pass 3 survives the first run. A second run with choice 1 then takes it up in
// pass 2.
TEST_F(Renvois, ASecondRunTurnsTheTabOfPassThreeIntoAKeyLine) {
  Cle c = appliquer("Les renvois(... ^99^2)", lisibles({"12 texte 3"}));
  EXPECT_EQ(appliquer("Les renvois(... ^99^1)", c), lisibles({"12,3 $ texte "}));
}

// P17.
struct CasNonMentionnes {
  // Run through etat.analyser before the action; its second field is the prefix that marks comment
  // lines.
  std::string ordreRem;  // sets `Rem`
  Cle avant;
  Cle apres;
};

class NonMentionnes : public Renvois, public ::testing::WithParamInterface<CasNonMentionnes> {};

// Each line without a renvoi takes the number that opens the next line, keeping its own blank
// ahead of the text: "1 texte" before "2 autre texte" gives "1,2 $  texte". If the next line is a
// comment or has no leading number, the renvoi is left empty, as in "1, $  texte".
TEST_P(NonMentionnes, LineLeadsToTheCoupletOfTheNextLine) {
  const auto& c = GetParam();
  etat.analyser(W(c.ordreRem));
  EXPECT_EQ(appliquer("Met les renvois non mentionnés()", c.avant), c.apres);
}

const char* const RemParDefaut = "Commentaires(-->^Rem )";

INSTANTIATE_TEST_SUITE_P(
    Cases, NonMentionnes,
    ::testing::Values(
        CasNonMentionnes{RemParDefaut, lisibles({"1 texte", "2 autre texte"}),
                         lisibles({"1,2 $  texte", "2 autre texte"})},
        CasNonMentionnes{RemParDefaut, lisibles({"1 texte", "Rem voir"}), lisibles({"1, $  texte", "Rem voir"})},
        CasNonMentionnes{RemParDefaut, lisibles({"1 texte", "mot 5"}), lisibles({"1, $  texte", "mot 5"})},
        CasNonMentionnes{RemParDefaut, lisibles({"texte sans numero", "5 texte"}),
                         lisibles({",5 $ texte sans numero", "5 texte"})},
        CasNonMentionnes{RemParDefaut, lisibles({"1 texte ... ", "2 b"}), lisibles({"1,2 $  texte ... ", "2 b"})},
        // the next line is read in its current form, before its own turn
        CasNonMentionnes{RemParDefaut, lisibles({"1 a", "2 b", "3 c"}), lisibles({"1,2 $  a", "2,3 $  b", "3 c"})},
        // lines already written, comments, sub-key lines and empty lines stay
        CasNonMentionnes{RemParDefaut, lisibles({"1,2 $ a", "1 a→3", "Rem 1 a", "1 CS a", "", "4 d"}),
                         lisibles({"1,2 $ a", "1 a→3", "Rem 1 a", "1 CS a", "", "4 d"})},
        // with an empty `Rem` no line is a comment
        CasNonMentionnes{"Commentaires(-->^)", lisibles({"Rem 1 a", "2 b"}), lisibles({",2 $ Rem 1 a", "2 b"})},
        CasNonMentionnes{RemParDefaut, lisibles({"1 texte"}), lisibles({"1 texte"})},
        CasNonMentionnes{RemParDefaut, Cle{}, Cle{}}));

// Before its step the action reports every line except the last, which has no next line. After the
// step it reports all three lines.
TEST_F(Renvois, NonMentionnesNeverReportsTheLastLine) {
  appliquer("Met les renvois non mentionnés()", lisibles({"1 a", "2 b", "3 c"}));
  const std::vector<std::string> attendu = {aTraiter(0), aTraiter(1), ligneEtape(Etape17),
                                            aTraiter(0), aTraiter(1), aTraiter(2)};
  EXPECT_EQ(rapport.journal.lignes(), attendu);
}

TEST_F(Renvois, NonMentionnesOnOneLineReportsOnlyItsStep) {
  appliquer("Met les renvois non mentionnés()", lisibles({"1 a"}));
  EXPECT_EQ(rapport.journal.lignes(), (std::vector<std::string>{ligneEtape(Etape17), aTraiter(0)}));
}

// Long lines: pass 1 on many markers and many blanks after tabs.
TEST(RenvoisLignesLongues, MarkerAndBlanksOnALongLine) {
  // 20000 markers come before a tab, then 50000 blanks, then a last marker followed by "7". Only
  // that last marker becomes a tab, and every blank after the first tab goes.
  std::string l;
  for (int k = 0; k < 20000; ++k) l += "a ... ";
  l += "\t" + std::string(50000, ' ') + "x ... 7";
  ASSERT_TRUE(renvois::marquerRenvoi(l, "... "));
  std::string attendu;
  for (int k = 0; k < 20000; ++k) attendu += "a ... ";
  attendu += "\tx \t7";
  EXPECT_EQ(l, attendu);
}

}  // namespace
