// The two actions that read whole published keys: tables of leads and leads in running text.
#include "core/actions/ActionsStyles.h"

#include <gtest/gtest.h>

#include "core/actions/BancActions.h"

using namespace arbolys;
using test::lisibles;

namespace {

std::vector<std::string> enUtf8(const Cle& cle) {
  std::vector<std::string> r;
  for (const auto& l : cle) r.push_back(cp1252::versUtf8(l));
  return r;
}

struct CasTexte {
  const char* nom;
  styles::Etiquettes etiquettes;
  styles::PlaceRenvoi place;
  std::vector<std::string> avant;  // UTF-8, "→" for a tab
  std::vector<std::string> apres;
};

void PrintTo(const CasTexte& c, std::ostream* os) { *os << c.nom; }

class CoupletsEnTexte : public ::testing::TestWithParam<CasTexte> {};

TEST_P(CoupletsEnTexte, GivesKeyLines) {
  const CasTexte& c = GetParam();
  const Cle r = styles::convertirCouplets(lisibles(c.avant), c.etiquettes, c.place, "CS", "Rem ");
  EXPECT_EQ(enUtf8(r), c.apres);
}

using E = styles::Etiquettes;
using P = styles::PlaceRenvoi;

INSTANTIATE_TEST_SUITE_P(
    Styles, CoupletsEnTexte,
    ::testing::Values(
        CasTexte{"LeaderDotsAndRepeatedNumbers",
                 E::NumeroRepete,
                 P::FinDeLigne,
                 {"1. Feuilles opposées ........ 2", "1. Feuilles alternes ........ Quercus robur",
                  "2. Fleurs jaunes …… Acer campestre", "2. Fleurs blanches .. Acer negundo"},
                 {"1,2 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Quercus robur",
                  "2,0 $ Fleurs jaunes $ Acer campestre", "2,0 $ Fleurs blanches $ Acer negundo"}},
        CasTexte{
            "DashSecondLeadOverSeveralLines",
            E::Tiret,
            P::FinDeLigne,
            {"1. - Feuilles opposées, limbe", "2 fois plus long que large ........ 2", "– Feuilles alternes ; .....",
             "limbe rond ........ Quercus robur (p. 30)", "2. - Fleurs jaunes, sinuées-den-",
             "tées ..... Acer campestre", "— Fleurs blanches ..... Acer negundo"},
            {"1,2 $ Feuilles opposées, limbe 2 fois plus long que large",
             "1,0 $ Feuilles alternes ; limbe rond $ Quercus robur",
             "2,0 $ Fleurs jaunes, sinuées-den-tées $ Acer campestre", "2,0 $ Fleurs blanches $ Acer negundo"}},
        CasTexte{"PrimesWithTabsAndTrailingNumbers",
                 E::Primes,
                 P::FinDeLigne,
                 {"1 Feuilles opposées 2", "1' Feuilles alternes→Quercus robur", "2. Fleurs jaunes→Acer campestre",
                  "2'. Fleurs blanches→Acer negundo"},
                 {"1,2 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Quercus robur",
                  "2,0 $ Fleurs jaunes $ Acer campestre", "2,0 $ Fleurs blanches $ Acer negundo"}},
        CasTexte{"LettersAndAContinuationThatBeginsWithADigit",
                 E::Lettres,
                 P::FinDeLigne,
                 {"1a Feuilles larges de", "3 cm au plus ..... 2", "1b Feuilles alternes ..... Quercus robur",
                  "2a. Fleurs jaunes ..... Acer campestre", "2b. Fleurs blanches ..... Acer negundo"},
                 {"1,2 $ Feuilles larges de 3 cm au plus", "1,0 $ Feuilles alternes $ Quercus robur",
                  "2,0 $ Fleurs jaunes $ Acer campestre", "2,0 $ Fleurs blanches $ Acer negundo"}},
        CasTexte{"BackReferences",
                 E::RenvoiArriere,
                 P::FinDeLigne,
                 {"1. Feuilles opposées ..... 2", "- Feuilles alternes ..... 3", "2(1). Fleurs jaunes ..... Acer",
                  "- Fleurs blanches ..... Negundo", "3 (1) Tiges ailées ..... Quercus", "- Tiges rondes ..... Fagus"},
                 {"1,2 $ Feuilles opposées", "1,3 $ Feuilles alternes", "2,0 $ Fleurs jaunes $ Acer",
                  "2,0 $ Fleurs blanches $ Negundo", "3,0 $ Tiges ailées $ Quercus", "3,0 $ Tiges rondes $ Fagus"}},
        CasTexte{
            "IndentedKeyWithNumberedNames",
            E::Primes,
            P::LigneSuivante,
            {"### CLÉ DES GENRES", "1. Feuilles opposées.", "2. Fleurs jaunes... 1. Acer",
             "2'. Fleurs blanches, pétales 5 2.Negundo", "---", "<!-- page 12 -->", "1'. Feuilles alternes ; écailles",
             "nombreuses. 3. Quercus."},
            {"Rem CLÉ DES GENRES", "1,2 $ Feuilles opposées.", "2,0 $ Fleurs jaunes $ Acer",
             "2,0 $ Fleurs blanches, pétales 5 $ Negundo", "1,0 $ Feuilles alternes ; écailles nombreuses. $ Quercus"}},
        CasTexte{"HeadedSubKeysStartTheirNumberingAgain",
                 E::Tiret,
                 P::FinDeLigne,
                 {"Clé des sections", "1. - Fleurs à 4 tépales ..... sect. Alpha (p. 3)",
                  "- Fleurs à 2 tépales ..... Clé N° 7", "### sect. ALPHA", "### Clé des espèces",
                  "1. - Limbe bullé ..... B. alpha", "- Limbe plan ..... B. beta", "Clé N° 7 Les autres",
                  "1. - Tiges ..... B. gamma", "- Racines ..... B. delta"},
                 {"Rem Clé des sections", "1,0 $ Fleurs à 4 tépales $ sect. Alpha", "1,CS7 $ Fleurs à 2 tépales",
                  "CS8,0 $ sect. ALPHA - Clé des espèces", "1,0 $ Limbe bullé $ B. alpha", "1,0 $ Limbe plan $ B. beta",
                  "CS7,0 $ Clé N° 7 Les autres", "1,0 $ Tiges $ B. gamma", "1,0 $ Racines $ B. delta"}},
        CasTexte{"OpticalReadingDigitsInLabels",
                 E::Primes,
                 P::LigneSuivante,
                 {"9. Carpelles libres.", "Io. Pétales 6 .. 1.Uvaria", "Io'. Pétales 3 .. 2.Annona",
                  "9'. Carpelles soudés. 3.Monodora"},
                 {"9,10 $ Carpelles libres.", "10,0 $ Pétales 6 $ Uvaria", "10,0 $ Pétales 3 $ Annona",
                  "9,0 $ Carpelles soudés. $ Monodora"}}));

struct CasTableau {
  const char* nom;
  std::string separateur;
  std::vector<std::string> avant;
  std::vector<std::string> apres;
};

void PrintTo(const CasTableau& c, std::ostream* os) { *os << c.nom; }

class TableauDeCouplets : public ::testing::TestWithParam<CasTableau> {};

TEST_P(TableauDeCouplets, GivesKeyLines) {
  const CasTableau& c = GetParam();
  const Cle r = styles::convertirTableau(lisibles(c.avant), c.separateur, "\"", "CS", "Rem ");
  EXPECT_EQ(enUtf8(r), c.apres);
}

INSTANTIATE_TEST_SUITE_P(
    Tableaux, TableauDeCouplets,
    ::testing::Values(CasTableau{"TabsWithHeader",
                                 "\t",
                                 {"from→statement→to", "1→Feuilles opposées→2→", "1→Feuilles alternes→Quercus robur",
                                  "2→Fleurs jaunes→Acer", "2→ Fleurs blanches →Negundo"},
                                 {"1,2 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Quercus robur",
                                  "2,0 $ Fleurs jaunes $ Acer", "2,0 $ Fleurs blanches $ Negundo"}},
                      CasTableau{"TabsWithoutHeader",
                                 "\t",
                                 {"1→Feuilles opposées→2", "1→Feuilles alternes→Quercus"},
                                 {"1,2 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Quercus"}},
                      CasTableau{
                          "QuotedCommaSeparatedFieldsOverTwoLines",
                          ",",
                          {"from,statement,to", "1,\"Feuilles opposées, entières\",2", "1,\"Feuilles \"\"alternes\"\",",
                           "rondes\",Quercus"},
                          {"1,2 $ Feuilles opposées, entières", "1,0 $ Feuilles \"alternes\", rondes $ Quercus"}},
                      CasTableau{"SubKeyColumnWithHeader",
                                 "\t",
                                 {"\xEF\xBB\xBFsubkey→from→statement→to", "→1→Feuilles opposées→Groupe A",
                                  "→1→Feuilles alternes→Quercus", "Groupe A→1→\"Fleurs→jaunes\"→Acer",
                                  "Groupe A→1→Fleurs blanches→Negundo"},
                                 {"1,CS1 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Quercus", "CS1,0 $ Groupe A",
                                  "1,0 $ Fleurs jaunes $ Acer", "1,0 $ Fleurs blanches $ Negundo"}},
                      CasTableau{"SubKeyColumnWithoutHeaderAndAStrayLine",
                                 "\t",
                                 {"Une note", "→1→Feuilles opposées→B", "→1→Feuilles alternes→Quercus",
                                  "B→1→Fleurs→Acer", "B→1→Tiges→Negundo"},
                                 {"Rem Une note", "1,CS1 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Quercus",
                                  "CS1,0 $ B", "1,0 $ Fleurs $ Acer", "1,0 $ Tiges $ Negundo"}}));

TEST(ActionsStyles, OrdersParseComposeAndRun) {
  EtatActions etat;
  Rapport rapport;
  rapport.historiqueActif = false;
  QuestionsScriptees questions;
  Cle cle = lisibles({"1. Feuilles ..... 2", "1'. Tiges ..... Quercus"});
  etat.analyser("Couplets en texte(0^0)");
  EXPECT_EQ(etat.actionCourante, 19);
  etat.V_parametresClick();
  EXPECT_EQ(etat.ordreCompose(), "Couplets en texte(0^0)");
  etat.RealiseClick(cle, rapport, questions);
  EXPECT_EQ(enUtf8(cle), (std::vector<std::string>{"1,2 $ Feuilles", "1,0 $ Tiges $ Quercus"}));

  etat.analyser("Tableau de couplets(,^')");
  EXPECT_EQ(etat.actionCourante, 18);
  EXPECT_EQ(etat.parametres.SeparateurTableau, ",");
  EXPECT_EQ(etat.parametres.Guillemets, "'");
  etat.analyser("Couplets en texte(9^-4)");
  EXPECT_EQ(etat.parametres.Etiquettes, TParametresActions::DernierEtiquettes);
  EXPECT_EQ(etat.parametres.PlaceRenvoi, -1);
}

}  // namespace
