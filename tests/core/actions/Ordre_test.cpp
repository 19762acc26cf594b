// Parsing an order text into the current action and its parameters, and composing it back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/actions/TParametresActions.h"
#include "core/actions/CatalogueActions.h"
#include "core/text/ErreurEntier.h"
#include "core/actions/BancActions.h"

using namespace arbolys;
using arbolys::test::BancActions;
using arbolys::test::lisible;

namespace {

using Champs = std::map<std::string, std::string>;

// Every field as text, so a case can state which fields an order changed and check that all
// the others kept their values.
Champs champs(const TParametresActions& p) {
  // Integers are written as decimal text so that every field fits in one map of strings.
  const auto n = [](int v) { return std::to_string(v); };
  return {{"Remplacer2", p.Remplacer2},
          {"Par2", p.Par2},
          {"SiPasNb", n(p.SiPasNb)},
          {"debut", p.debut},
          {"tabulation", p.tabulation},
          {"debutI", p.debutI},
          {"FinI", p.FinI},
          {"debutD", p.debutD},
          {"FinD", p.FinD},
          {"Est", p.Est},
          {"Devient", p.Devient},
          {"Supprime", p.Supprime},
          {"Formatindice", n(p.Formatindice)},
          {"Separateur", p.Separateur},
          {"Com", p.Com},
          {"Rem", p.Rem},
          {"renvois", p.renvois},
          {"Maxi", n(p.Maxi)},
          {"renvoisactions", n(p.renvoisactions)},
          {"remplacerfin", p.remplacerfin},
          {"parfin", p.parfin},
          {"FinNbcar", n(p.FinNbcar)},
          {"remplacerdebut", p.remplacerdebut},
          {"pardebut", p.pardebut},
          {"DebutNbCar", n(p.DebutNbCar)}};
}

// Starts from default-constructed parameters and overwrites the named fields with their converted
// values. at() throws on a misspelled field name, so a typo in a case fails instead of adding a
// new key.
Champs initiauxAvec(const std::map<std::string, std::string>& changesUtf8) {
  Champs attendus = champs(TParametresActions{});
  for (const auto& [nom, valeur] : changesUtf8) attendus.at(nom) = lisible(valeur);
  return attendus;
}

struct CasAnalyse {
  const char* ordre;
  int action;                                  // current action afterwards
  std::map<std::string, std::string> changes;  // fields that differ from their initial values
};

std::ostream& operator<<(std::ostream& os, const CasAnalyse& c) { return os << c.ordre; }

class AnalyseOrdre : public ::testing::TestWithParam<CasAnalyse> {};

// After parsing, resultat holds the recognised order name and only the listed fields differ from
// their defaults.
TEST_P(AnalyseOrdre, MakesTheActionCurrentAndStoresOnlyItsParameters) {
  const CasAnalyse& cas = GetParam();
  BancActions banc;
  banc.analyser(cas.ordre);
  EXPECT_EQ(banc.etat.actionCourante, cas.action);
  EXPECT_EQ(banc.etat.resultat, catalogue::nomOrdre(cas.action));
  EXPECT_EQ(champs(banc.etat.parametres), initiauxAvec(cas.changes));
}

// A missing parameter empties its field: "Sous clé(Clé N°)" blanks Devient. Integers are clamped:
// SiPasNb 7→4 and -5→-1, Formatindice 9→5, Maxi 0→1 and 12345→9999, renvoisactions -2→-1. A
// leading "+" is accepted. Without parentheses the name is still recognised, and the text less its
// last character becomes the first parameter. "-" for debut matches its default, so it is not
// listed.
INSTANTIATE_TEST_SUITE_P(
    Ordres, AnalyseOrdre,
    ::testing::Values(
        CasAnalyse{"Numérotation(0^.)", 6, {}}, CasAnalyse{"Supprime les lignes vides()", 16, {}},
        CasAnalyse{"Supprimer(#)", 5, {{"Supprime", "#"}}}, CasAnalyse{"Sous clé(Clé N°)", 4, {{"Devient", ""}}},
        CasAnalyse{"Sous clé(Clé n°^SC)", 4, {{"Est", "Clé n°"}, {"Devient", "SC"}}},
        CasAnalyse{"Remplacement simple(a^b^c)", 0, {{"Remplacer2", "a"}, {"Par2", "b"}}},
        // Only the first "(" and the last character frame the parameters.
        CasAnalyse{"Remplacement simple(a(b)^c))", 0, {{"Remplacer2", "a(b)"}, {"Par2", "c)"}}},
        CasAnalyse{"Remplacement simple", 0, {{"Remplacer2", "Remplacement simpl"}, {"Par2", ""}}},
        CasAnalyse{"Remplacement simple()", 0, {{"Remplacer2", ""}, {"Par2", ""}}},
        CasAnalyse{"Supprime les lignes vides et plus()", 16, {}}, CasAnalyse{"Supprime les espaces(abc^def)", 9, {}},
        CasAnalyse{"Pas de numéro au début(7^-)", 1, {{"SiPasNb", "4"}}},
        CasAnalyse{"Pas de numéro au début(-5^*)", 1, {{"SiPasNb", "-1"}, {"debut", "*"}}},
        CasAnalyse{"Numérotation(9^-)", 6, {{"Formatindice", "5"}, {"Separateur", "-"}}},
        CasAnalyse{"Les renvois(... ^0^1)", 8, {{"Maxi", "1"}}},
        CasAnalyse{
            "Les renvois(voir ^12345^-2)", 8, {{"renvois", "voir "}, {"Maxi", "9999"}, {"renvoisactions", "-1"}}},
        CasAnalyse{"Les renvois(... ^+250^3)", 8, {{"Maxi", "250"}, {"renvoisactions", "3"}}},
        CasAnalyse{"Remplace si en début de ligne(a^b^-3)",
                   12,
                   {{"remplacerdebut", "a"}, {"pardebut", "b"}, {"DebutNbCar", "-3"}}},
        CasAnalyse{"Remplace si en fin de ligne(x^y^123456)",
                   11,
                   {{"remplacerfin", "x"}, {"parfin", "y"}, {"FinNbcar", "123456"}}},
        CasAnalyse{"Remplace par, avec nombre(→^ . E.^#→^ . E.)",
                   3,
                   {{"debutI", "→"}, {"FinI", " . E."}, {"debutD", "#→"}, {"FinD", " . E."}}},
        CasAnalyse{"Commentaires(%^Note )", 7, {{"Com", "%"}, {"Rem", "Note "}}},
        // Whole numbers of any size are clamped, never refused.
        CasAnalyse{"Les renvois(... ^99999999999^2)", 8, {{"Maxi", "9999"}, {"renvoisactions", "2"}}},
        CasAnalyse{"Les renvois(... ^-99999999999^99999999999)", 8, {{"Maxi", "1"}, {"renvoisactions", "3"}}},
        CasAnalyse{"Pas de numéro au début(4294967297^-)", 1, {{"SiPasNb", "4"}}},
        CasAnalyse{"Remplace si en fin de ligne(1^X^99999999999)",
                   11,
                   {{"remplacerfin", "1"}, {"parfin", "X"}, {"FinNbcar", "2147483647"}}},
        CasAnalyse{"Remplace si en début de ligne(a^b^-000099999999999999999999)",
                   12,
                   {{"remplacerdebut", "a"}, {"pardebut", "b"}, {"DebutNbCar", "-2147483648"}}},
        // More parameters than the parser keeps: the action's own are read, the rest ignored.
        CasAnalyse{"Remplacement simple(1^2^3^4^5^6^7^8^9^10^11^12^13)", 0, {{"Remplacer2", "1"}, {"Par2", "2"}}},
        CasAnalyse{"Remplace par, avec nombre(a^b^c^d^e^f^g^h^i^j^k^l)",
                   3,
                   {{"debutI", "a"}, {"FinI", "b"}, {"debutD", "c"}, {"FinD", "d"}}}));

// The text "1^2" goes to "Supprimer", the current action. Only "1" is kept, since that action has
// a single parameter.
TEST(AnalyseOrdre, ATextWithoutOrderNameFeedsTheActionThatWasCurrent) {
  BancActions banc;
  banc.analyser("Supprimer(#)");
  banc.analyser("Inconnu(1^2)");
  EXPECT_EQ(banc.etat.actionCourante, 5);
  EXPECT_EQ(banc.etat.resultat, catalogue::nomOrdre(5));
  EXPECT_EQ(banc.etat.parametres.Supprime, "1");
}

// "supprimer" is not recognised, so the starting action 17, which stores nothing, receives the
// parameters. resultat stays empty.
TEST(AnalyseOrdre, NamesAreComparedCaseSensitively) {
  BancActions banc;
  banc.analyser("supprimer(#)");
  EXPECT_EQ(banc.etat.actionCourante, 17);  // the action current at start
  EXPECT_EQ(banc.etat.resultat, "");
  EXPECT_EQ(banc.etat.parametres.Supprime, "");
}

// With no current action there is nowhere to store "a^b", so every field keeps its default.
TEST(AnalyseOrdre, WithNoCurrentActionNothingIsStored) {
  BancActions banc;
  banc.etat.actionCourante = catalogue::AucuneAction;
  banc.analyser("Inconnu(a^b)");
  EXPECT_EQ(banc.etat.actionCourante, catalogue::AucuneAction);
  EXPECT_EQ(champs(banc.etat.parametres), champs(TParametresActions{}));
}

struct CasEntierFaux {
  const char* ordre;
  const char* texteFautif;
  int action;
  std::map<std::string, std::string> changes;  // fields stored before the failing one
};

std::ostream& operator<<(std::ostream& os, const CasEntierFaux& c) { return os << c.ordre; }

class EntierFaux : public ::testing::TestWithParam<CasEntierFaux> {};

// The message quotes the faulty text, and texte() returns that text alone. Parsing stops at that
// parameter: the action is current and the fields before it are stored, while the later ones keep
// their defaults.
TEST_P(EntierFaux, StopsTheParseWithTheMessageAndKeepsTheFollowingFields) {
  const CasEntierFaux& cas = GetParam();
  BancActions banc;
  try {
    banc.analyser(cas.ordre);
    FAIL() << "no error for " << cas.ordre;
  } catch (const ErreurEntier& e) {
    EXPECT_EQ(std::string(e.what()),
              lisible(std::string("'") + cas.texteFautif + "' n'est pas une valeur entière correcte"));
    EXPECT_EQ(e.texte(), lisible(cas.texteFautif));
  }
  EXPECT_EQ(banc.etat.actionCourante, cas.action);
  EXPECT_EQ(banc.etat.resultat, catalogue::nomOrdre(cas.action));
  EXPECT_EQ(champs(banc.etat.parametres), initiauxAvec(cas.changes));
}

// Empty text counts as faulty, as in "Numérotation()" or a missing third parameter. "99999999999x"
// is refused, whereas the same digits alone would be clamped.
INSTANTIATE_TEST_SUITE_P(
    Ordres, EntierFaux,
    ::testing::Values(CasEntierFaux{"Numérotation(x^.)", "x", 6, {}}, CasEntierFaux{"Numérotation(^;)", "", 6, {}},
                      CasEntierFaux{"Numérotation()", "", 6, {}},
                      CasEntierFaux{"Pas de numéro au début(1.5^*)", "1.5", 1, {}},
                      CasEntierFaux{"Les renvois(voir^abc^2)", "abc", 8, {{"renvois", "voir"}}},
                      CasEntierFaux{"Les renvois(voir^50^deux)", "deux", 8, {{"renvois", "voir"}, {"Maxi", "50"}}},
                      CasEntierFaux{
                          "Remplace si en fin de ligne(a^b)", "", 11, {{"remplacerfin", "a"}, {"parfin", "b"}}},
                      CasEntierFaux{"Remplace si en début de ligne(a^b^99999999999x)",
                                    "99999999999x",
                                    12,
                                    {{"remplacerdebut", "a"}, {"pardebut", "b"}}}));

struct CasComposition {
  int action;
  const char* texte;  // composed from the initial values
};

class Composition : public ::testing::TestWithParam<CasComposition> {};

// V_parametresClick joins the current action's parameter values with "^" into parametresTexte.
TEST_P(Composition, JoinsTheInitialValuesOfTheCurrentAction) {
  EtatActions etat;
  etat.actionCourante = GetParam().action;
  etat.V_parametresClick();
  EXPECT_EQ(etat.parametresTexte, lisible(GetParam().texte));
}

// Actions without parameters, and -1, compose to an empty text. Actions 11 and 12 share their
// default search and replacement.
INSTANTIATE_TEST_SUITE_P(Actions, Composition,
                         ::testing::Values(CasComposition{0, "1^ - zorel - "}, CasComposition{1, "0^-"},
                                           CasComposition{2, "."}, CasComposition{3, "(^)^---^---"},
                                           CasComposition{4, "Clé N°^CS"}, CasComposition{5, ""},
                                           CasComposition{6, "0^."}, CasComposition{7, "-->^Rem "},
                                           CasComposition{8, "... ^99^1"}, CasComposition{9, ""},
                                           CasComposition{10, ""}, CasComposition{11, "1^ - zorel - ^0"},
                                           CasComposition{12, "1^ - zorel - ^0"}, CasComposition{13, ""},
                                           CasComposition{16, ""}, CasComposition{17, ""}, CasComposition{-1, ""}));

// A SiPasNb of -1, meaning no choice, is written as "-1" and not clamped or skipped.
TEST(Composition, NoChoiceIsWrittenMinusOne) {
  EtatActions etat;
  etat.analyser(lisible("Pas de numéro au début(0^-)"));
  etat.parametres.fixerSiPasNb(-1);
  etat.V_parametresClick();
  EXPECT_EQ(etat.parametresTexte, "-1^-");
}

// ordreCompose wraps parametresTexte in parentheses after the name held in resultat.
TEST(Composition, TheComposedOrderOfTheInitialP11) {
  EtatActions etat;
  etat.actionCourante = 11;
  etat.resultat = catalogue::nomOrdre(11);
  etat.V_parametresClick();
  EXPECT_EQ(etat.ordreCompose(), "Remplace si en fin de ligne(1^ - zorel - ^0)");
}

// Values unlike the initial ones, tabs and parentheses included, for every action that has
// parameters: composing then parsing on a fresh state gives them back.
TEST(Composition, ParsingTheComposedOrderGivesBackTheValues) {
  TParametresActions p;
  p.Remplacer2 = "a(b";
  p.Par2 = "c)";
  p.SiPasNb = 3;
  p.debut = "\t*";
  p.tabulation = "..";
  p.debutI = "[";
  p.FinI = "]";
  p.debutD = "<";
  p.FinD = ">";
  p.Est = "Key ";
  p.Devient = "SK";
  p.Supprime = "#";
  p.Formatindice = 2;
  p.Separateur = ")";
  p.Com = "%";
  p.Rem = "R: ";
  p.renvois = "..";
  p.Maxi = 250;
  p.renvoisactions = 2;
  p.remplacerfin = "e";
  p.parfin = "f";
  p.FinNbcar = -7;
  p.remplacerdebut = "g";
  p.pardebut = "h";
  p.DebutNbCar = 12;

  EtatActions source;
  source.parametres = p;
  // A single state reads every composed order, so each parse adds its own action's fields. Once
  // all the actions are parsed, every field should equal p.
  EtatActions relu;
  for (int action = 0; action < catalogue::NombreActions; ++action) {
    source.actionCourante = action;
    source.resultat = catalogue::nomOrdre(action);
    source.V_parametresClick();
    relu.analyser(source.ordreCompose());
    EXPECT_EQ(relu.actionCourante, action);
  }
  EXPECT_EQ(champs(relu.parametres), champs(p));
}

}  // namespace

// Only orders named "Les renvois" get their second parameter replaced, and the rest of their text
// is kept. An order whose Maxi is not a number ("abc") is left as it is, and 123456 is clamped to
// 9999.
TEST(MaxiDesRenvois, SetsTheMaximumOfEveryLesRenvoisOrderOnly) {
  const std::vector<std::string> ordres = {"Supprime les espaces()", "Les renvois(... ^99^1)", "Supprimer(#)",
                                           "Les renvois(->^50^0)", "Les renvois(...^abc^1)"};
  EXPECT_EQ(ordresAvecMaxi(ordres, 250),
            (std::vector<std::string>{"Supprime les espaces()", "Les renvois(... ^250^1)", "Supprimer(#)",
                                      "Les renvois(->^250^0)", "Les renvois(...^abc^1)"}));
  // Bounded as the dialog bounds it.
  EXPECT_EQ(ordresAvecMaxi({"Les renvois(... ^99^1)"}, 123456), std::vector<std::string>{"Les renvois(... ^9999^1)"});
}
