/*
 * Tests the sub-key order and the comment order, run through BancActions on one-line keys and on a
 * whole key. Sous clé(heading^marker) rewrites a line that opens with the heading text as a
 * sub-key heading, such as "CS3,0 $ Graminées". It rewrites a tab followed by the heading text as
 * a reference, such as "12,CS 3 $ Graminées". Commentaires(sign^prefix) puts the prefix in place
 * of a sign that opens the line. Both orders report every line, then their step, then every line
 * again.
 */
#include "core/actions/ActionsSousCleCommentaire.h"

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

using test::ligneEtape;

// Gives the tests the rapport from BancActions, and an appliquer that passes a ready Cle on to
// appliquerCle.
class Action : public ::testing::Test, protected test::BancActions {
 protected:
  Cle appliquer(const std::string& ordreUtf8, Cle lignes) { return appliquerCle(ordreUtf8, std::move(lignes)); }
};

struct CasLigne {
  std::string ordre;  // UTF-8, "→" for a tab
  std::string avant;
  std::string apres;
};

void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.ordre << " : " << c.avant; }

class SousCle : public Action, public ::testing::WithParamInterface<CasLigne> {};

// Only the first line is compared. Both sides are converted to UTF-8 so that a mismatch prints
// readably.
TEST_P(SousCle, RewritesHeadingsAndReferences) {
  const auto& c = GetParam();
  const Cle resultat = appliquer(c.ordre, {lisible(c.avant)});
  EXPECT_EQ(cp1252::versUtf8(resultat.at(0)), cp1252::versUtf8(lisible(c.apres)));
}

// A heading must open the line and match case, so "clé" or a leading tab or blank leaves the line
// as it was. Blanks and a colon after the number go. In a reference, a blank after the heading
// text stays, which gives "CS 3" against "CS3". A part such as "autre" between two tabs is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, SousCle,
    ::testing::Values(
        // headings
        CasLigne{"Sous clé(Clé N°^CS)", "Clé N° 3 Graminées", "CS3,0 $ Graminées"},
        CasLigne{"Sous clé(Clé N°^CS)", "Clé N°3 Graminées", "CS3,0 $ Graminées"},
        CasLigne{"Sous clé(Clé N°^CS)", "Clé N° 3: Graminées", "CS3,0 $ Graminées"},
        CasLigne{"Sous clé(Clé N°^CS)", "Clé N° 12", "CS12,0 $ "}, CasLigne{"Sous clé(Clé N°^CS)", "Clé N°", "CS,0 $ "},
        CasLigne{"Sous clé(Clé N°^CS)", "clé N° 3", "clé N° 3"},
        CasLigne{"Sous clé(Clé N°^CS)", "→Clé N° 3", "→Clé N° 3"},
        CasLigne{"Sous clé(Clé N°^CS)", " Clé N° 3 x", " Clé N° 3 x"},
        // references
        CasLigne{"Sous clé(Clé N°^CS)", "12 Graminées→Clé N° 3", "12,CS 3 $ Graminées"},
        CasLigne{"Sous clé(Clé N°^CS)", "12 Graminées→Clé N°3", "12,CS3 $ Graminées"},
        CasLigne{"Sous clé(Clé N°^CS)", "1.2 texte→Clé N° 3 (suite)", "12,CS 3 (suite) $ texte"},
        CasLigne{"Sous clé(Clé N°^CS)", "12 texte→autre→Clé N° 4", "12,CS 4 $ texte"},
        CasLigne{"Sous clé(Clé N°^CS)", "12→Clé N° 4", "12,CS 4 $ "},
        // a heading that also refers to another sub-key goes through both rules
        CasLigne{"Sous clé(Clé N°^CS)", "Clé N° 3 Graminées→Clé N° 5", ",CS 5 $ CS3,0 $ Graminées"},
        // empty heading text: no headings, every tab after the first character is a reference
        CasLigne{"Sous clé(^CS)", "12 texte→3", "12,CS3 $ texte"},
        CasLigne{"Sous clé(^CS)", "Clé N° 3 Graminées", "Clé N° 3 Graminées"},
        // empty marker
        CasLigne{"Sous clé(Clé N°^)", "Clé N° 3 Graminées", "3,0 $ Graminées"},
        CasLigne{"Sous clé(Clé N°^)", "12 Graminées→Clé N° 3", "12, 3 $ Graminées"},
        // another heading text and marker
        CasLigne{"Sous clé(Key^SK)", "Key 7 Poa", "SK7,0 $ Poa"}));

class Commentaires : public Action, public ::testing::WithParamInterface<CasLigne> {};

// The prefix replaces the sign only at the very start of the line. Blanks after the sign stay, so
// "--> voir" gives "Rem  voir".
TEST_P(Commentaires, PutsThePrefixInPlaceOfTheCommentSign) {
  const auto& c = GetParam();
  EXPECT_EQ(appliquer(c.ordre, {lisible(c.avant)}).at(0), lisible(c.apres));
}

// An empty sign changes no line, while an empty prefix only removes the sign.
INSTANTIATE_TEST_SUITE_P(Cases, Commentaires,
                         ::testing::Values(CasLigne{"Commentaires(-->^Rem )", "-->voir aussi", "Rem voir aussi"},
                                           CasLigne{"Commentaires(-->^Rem )", "--> voir", "Rem  voir"},
                                           CasLigne{"Commentaires(-->^Rem )", "texte --> x", "texte --> x"},
                                           CasLigne{"Commentaires(-->^Rem )", "", ""},
                                           // the prefix is put once, even when it begins with the sign itself
                                           CasLigne{"Commentaires(-^--)", "-x", "--x"},
                                           CasLigne{"Commentaires(^Rem )", "-->voir", "-->voir"},
                                           CasLigne{"Commentaires(-->^)", "-->voir", "voir"}));

struct CasEtapes {
  std::string ordre;
  std::string etape;
};

class EtapesRapportees : public Action, public ::testing::WithParamInterface<CasEtapes> {};

TEST_P(EtapesRapportees, EveryLineThenTheStep) {
  const auto& c = GetParam();
  const Cle cle = {lisible("Clé N° 3 Graminées"), lisible("-->voir")};
  appliquer(c.ordre, cle);
  const std::vector<std::string> attendu = {Journal::texteLigneATraiter(0), Journal::texteLigneATraiter(1),
                                            ligneEtape(c.etape), Journal::texteLigneATraiter(0),
                                            Journal::texteLigneATraiter(1)};
  EXPECT_EQ(rapport.journal.lignes(), attendu);
  EXPECT_EQ(rapport.totalPosition, 1);
}

TEST_P(EtapesRapportees, EmptyKeyReportsOnlyTheStep) {
  const auto& c = GetParam();
  // An empty key gives back an empty key and a journal that holds only the step.
  EXPECT_TRUE(appliquer(c.ordre, {}).empty());
  EXPECT_EQ(rapport.journal.lignes(), std::vector<std::string>{ligneEtape(c.etape)});
}

INSTANTIATE_TEST_SUITE_P(Cases, EtapesRapportees,
                         ::testing::Values(CasEtapes{"Sous clé(Clé N°^CS)", "Remplace les sous clés"},
                                           CasEtapes{"Commentaires(-->^Rem )", "met la ligne en commentaire"},
                                           CasEtapes{"Commentaires(^Rem )", "met la ligne en commentaire"}));

// "Rem Clé N° 9" is left as written, while the headings and the reference around it are rewritten.
TEST_F(Action, SousCleWorksLineByLineOverTheWholeKey) {
  const Cle resultat = appliquer("Sous clé(Clé N°^CS)", {lisible("Clé N° 1 Poacées"), lisible("1 Feuilles→Clé N° 2"),
                                                         lisible("Rem Clé N° 9"), lisible("Clé N° 2 Cypéracées")});
  const Cle attendu = {lisible("CS1,0 $ Poacées"), lisible("1,CS 2 $ Feuilles"), lisible("Rem Clé N° 9"),
                       lisible("CS2,0 $ Cypéracées")};
  EXPECT_EQ(resultat, attendu);
}

}  // namespace
