// Walking a key lead by lead: the leads offered, where each choice goes, the way back, the
// names still possible, and keys that do not hold together.
#include "core/analysis/ParcoursCle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace arbolys;

namespace {

// Builds a walk over its own shared, read-only copy of the lines, with "Rem" as the comment text
// and "CS" as the sub-key marker that the test keys use.
ParcoursCle parcours(Cle lignes) { return ParcoursCle(std::make_shared<const Cle>(std::move(lignes)), "Rem", "CS"); }

// Gathers the destination of each lead offered at the current couplet, in the order `choix()`
// gives them, so a whole list can be compared in one check.
std::vector<std::string> destinations(const ParcoursCle& p) {
  std::vector<std::string> d;
  for (const ChoixParcours& c : p.choix()) d.push_back(c.destination);
  return d;
}

// Two couplets, a sub-key reached from the main key, a comment between leads.
const Cle Exemple = {
    "Rem une clé d'exemple",      "1,2 $ Feuilles opposées",       "Rem entre deux branches",
    "1,CS 3 $ Feuilles alternes", "2,0 $ Fleurs bleues $ Viola",   "2,0 $ Fleurs jaunes $  Bellis perennis ",
    "CS3,0 $ Graminées",          "1,0 $ Épis $ Festuca",          "1,02 $ Panicules",
    "2,0 $ Glumes velues $ Poa",  "2,0 $ Glumes glabres $ Festuca"};

TEST(ParcoursCle, StartsAtTheFirstCoupletAndOffersItsLeadsInKeyOrder) {
  const ParcoursCle p = parcours(Exemple);
  ASSERT_FALSE(p.vide());
  EXPECT_EQ(p.nombreCouplets(), 4u);  // 1 and 2, then 1 and 2 of sub-key 3
  EXPECT_EQ(p.coupletCourant(), "1");
  EXPECT_EQ(p.sousCleCourante(), "");
  const auto c = p.choix();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].ligne, 1u);
  EXPECT_EQ(c[0].texte, "Feuilles opposées");
  EXPECT_EQ(c[0].cible, CibleChoix::Couplet);
  EXPECT_EQ(c[0].destination, "2");
  EXPECT_EQ(c[1].ligne, 3u);
  EXPECT_EQ(c[1].cible, CibleChoix::SousCle);
  EXPECT_EQ(c[1].destination, "3");
  EXPECT_FALSE(p.auNom());
}

TEST(ParcoursCle, ChoicesGoToCoupletsSubKeysAndNamesAndComeBack) {
  ParcoursCle p = parcours(Exemple);
  ASSERT_TRUE(p.choisir(1));  // into sub-key 3, its first couplet
  EXPECT_EQ(p.sousCleCourante(), "3");
  EXPECT_EQ(p.coupletCourant(), "1");
  EXPECT_EQ(destinations(p), (std::vector<std::string>{"Festuca", "2"}));
  ASSERT_TRUE(p.choisir(1));  // "02" is couplet 2 of the sub-key, not of the main key
  EXPECT_EQ(p.coupletCourant(), "2");
  EXPECT_EQ(p.choix()[0].texte, "Glumes velues");
  ASSERT_TRUE(p.choisir(0));
  EXPECT_TRUE(p.auNom());
  EXPECT_EQ(p.nomAtteint(), "Poa");
  EXPECT_TRUE(p.choix().empty());
  EXPECT_FALSE(p.choisir(0));
  // The path holds the key line of each lead chosen: 3 enters the sub-key, 8 goes to its couplet
  // 2, and 9 ends on Poa.
  EXPECT_EQ(p.chemin(), (std::vector<std::size_t>{3, 8, 9}));

  // Each `retour` undoes one choice. It leaves the name first, then couplet 2 of the sub-key, then
  // the sub-key itself. With the path empty, a fourth call fails.
  ASSERT_TRUE(p.retour());
  EXPECT_FALSE(p.auNom());
  EXPECT_EQ(p.coupletCourant(), "2");
  EXPECT_EQ(p.chemin(), (std::vector<std::size_t>{3, 8}));
  ASSERT_TRUE(p.retour());
  ASSERT_TRUE(p.retour());
  EXPECT_EQ(p.coupletCourant(), "1");
  EXPECT_EQ(p.sousCleCourante(), "");
  EXPECT_FALSE(p.retour());
}

TEST(ParcoursCle, NamesStillPossibleAreThoseBelowTheCoupletEachOnceInKeyOrder) {
  ParcoursCle p = parcours(Exemple);
  std::size_t total = 0;
  EXPECT_EQ(p.nomsPossibles(10, &total), (std::vector<std::string>{"Viola", "Bellis perennis", "Festuca", "Poa"}));
  EXPECT_EQ(total, 4u);
  EXPECT_EQ(p.nomsPossibles(2, &total), (std::vector<std::string>{"Viola", "Bellis perennis"}));
  EXPECT_EQ(total, 4u);
  p.choisir(0);
  EXPECT_EQ(p.nomsPossibles(10), (std::vector<std::string>{"Viola", "Bellis perennis"}));
  p.choisir(1);
  // Lead 1 of couplet 2 ends on a name, so only that name is still possible.
  EXPECT_EQ(p.nomsPossibles(10), std::vector<std::string>{"Bellis perennis"});
}

TEST(ParcoursCle, ReplaysAPathAsFarAsTheKeyStillHoldsIt) {
  ParcoursCle p = parcours(Exemple);
  EXPECT_EQ(p.rejouer({3, 8, 9}), 3u);
  EXPECT_EQ(p.nomAtteint(), "Poa");
  // Line 4 is no lead of couplet 1: the walk stays there.
  EXPECT_EQ(p.rejouer({1, 1}), 1u);
  EXPECT_EQ(p.coupletCourant(), "2");
}

struct CasCleRompue {
  const char* nom;
  Cle cle;
};

class CleRompue : public ::testing::TestWithParam<CasCleRompue> {};

TEST_P(CleRompue, ALeadThatGoesNowhereIsOfferedButNotFollowed) {
  ParcoursCle p = parcours(GetParam().cle);
  ASSERT_FALSE(p.vide());
  ASSERT_FALSE(p.choix().empty());
  // The lead is still listed, with no target, so its text stays visible.
  EXPECT_EQ(p.choix()[0].cible, CibleChoix::Aucune);
  EXPECT_FALSE(p.choisir(0));
  EXPECT_TRUE(p.chemin().empty());
}

// One lead goes to couplet 7, which is never written; the other goes to sub-key 4, which has no
// heading. `nom` gives each case its test name.
INSTANTIATE_TEST_SUITE_P(Cases, CleRompue,
                         ::testing::Values(CasCleRompue{"MissingCouplet", {"1,7 $ a", "1,0 $ b $ Rosa"}},
                                           CasCleRompue{"MissingSubKey", {"1,CS 4 $ a", "1,0 $ b $ Rosa"}}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(ParcoursCle, ALoopEndsTheSearchForNames) {
  // Lead "2,1" leads back to couplet 1. The name search lists each name once and stops there.
  // Choosing still follows the loop, so the walk stands at couplet 1 again with two steps in its
  // path.
  ParcoursCle p = parcours({"1,2 $ a", "1,0 $ b $ Rosa", "2,1 $ c", "2,0 $ d $ Viola"});
  EXPECT_EQ(p.nomsPossibles(10), (std::vector<std::string>{"Rosa", "Viola"}));
  p.choisir(0);
  p.choisir(0);
  EXPECT_EQ(p.coupletCourant(), "1");
  EXPECT_EQ(p.chemin().size(), 2u);
}

TEST(ParcoursCle, AKeyWithoutCoupletsHasNothingToWalk) {
  // Neither key has a line in "indice,renvoi $" form: one is empty, the other holds only a comment
  // and free text.
  for (const Cle& cle : {Cle{}, Cle{"Rem rien", "texte libre"}}) {
    ParcoursCle p = parcours(cle);
    EXPECT_TRUE(p.vide());
    EXPECT_TRUE(p.choix().empty());
    EXPECT_FALSE(p.choisir(0));
    EXPECT_TRUE(p.nomsPossibles(10).empty());
  }
}

TEST(ParcoursCle, ALeadWithoutANameEndsTheWalkOnNoName) {
  // "1,0 $ a $ " ends on an empty name. Choosing it reaches a name whose text is empty, and that
  // name is not listed as possible.
  ParcoursCle p = parcours({"1,0 $ a $ ", "1,0 $ b $ Rosa"});
  ASSERT_TRUE(p.choisir(0));
  EXPECT_TRUE(p.auNom());
  EXPECT_EQ(p.nomAtteint(), "");
  EXPECT_TRUE(p.nomsPossibles(10).empty());
}

}  // namespace
