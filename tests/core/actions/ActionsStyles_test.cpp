// The two actions that read whole published keys: tables of leads and leads in running text.
#include "core/actions/ActionsStyles.h"

#include <gtest/gtest.h>

#include "core/actions/BancActions.h"

using namespace arbolys;
using test::lisibles;

namespace {

// Converts each result line from Windows-1252 to UTF-8 so that it compares with the UTF-8
// expectations.
std::vector<std::string> enUtf8(const Cle& cle) {
  std::vector<std::string> r;
  for (const auto& l : cle) r.push_back(cp1252::versUtf8(l));
  return r;
}

// A running-text case: the labelling style of the leads, where the renvoi or name sits, the input
// lines, and the key lines expected.
struct CasTexte {
  const char* nom;
  styles::Etiquettes etiquettes;
  styles::PlaceRenvoi place;
  std::vector<std::string> avant;  // UTF-8, "→" for a tab
  std::vector<std::string> apres;
};

// Names a failing case by its nom alone.
void PrintTo(const CasTexte& c, std::ostream* os) { *os << c.nom; }

class CoupletsEnTexte : public ::testing::TestWithParam<CasTexte> {};

// "CS" and "Rem " are passed as the sub-key marker and the comment prefix, which are the forms the
// expected lines use.
TEST_P(CoupletsEnTexte, GivesKeyLines) {
  const CasTexte& c = GetParam();
  const Cle r = styles::convertirCouplets(lisibles(c.avant), c.etiquettes, c.place, "CS", "Rem ");
  EXPECT_EQ(enUtf8(r), c.apres);
}

using E = styles::Etiquettes;
using P = styles::PlaceRenvoi;

// Leader dots, "……" included, split the text from a number or a name. A number becomes the renvoi,
// and a name goes after a second "$" with renvoi 0. With dashes, unlabelled lines continue the
// lead, and "sinuées-den-" is joined to "tées" without a blank. A page note such as "(p. 30)" and
// a back-reference like "2(1)" are dropped. With LigneSuivante, a lead without a name takes the
// next couplet's number, so "9." before "Io." gives "9,10". Lines starting with "### " become
// comments, while "---" and "<!-- -->" lines vanish.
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

// A table case: the field separator, the rows as written, and the key lines expected.
struct CasTableau {
  const char* nom;
  std::string separateur;
  std::vector<std::string> avant;
  std::vector<std::string> apres;
};

// Names a failing case by its nom alone.
void PrintTo(const CasTableau& c, std::ostream* os) { *os << c.nom; }

class TableauDeCouplets : public ::testing::TestWithParam<CasTableau> {};

TEST_P(TableauDeCouplets, GivesKeyLines) {
  const CasTableau& c = GetParam();
  // The third argument is the quote sign. The comma case uses it to hold commas, doubled quotes
  // and a line break inside one field.
  const Cle r = styles::convertirTableau(lisibles(c.avant), c.separateur, "\"", "CS", "Rem ");
  EXPECT_EQ(enUtf8(r), c.apres);
}

// A first row naming the columns is skipped. Fields are trimmed, so "→ Fleurs blanches →" gives
// "Fleurs blanches", and a trailing empty field is ignored. In the comma case a quoted field runs
// over two rows: its break becomes a blank and each doubled quote becomes one. With a subkey
// column, rows where it is empty form the main key. A new value in that column opens a sub-key
// "CS1,0 $ Groupe A", and a lead naming that value gets renvoi CS1. A row that fits no column
// becomes a comment.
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

// Unnumbered nested couplets: a lead ending with ":" followed by unlabelled leads.
class SousCoupletsSansNumero : public ::testing::TestWithParam<CasTexte> {};

// convertirSousCouplets takes the same arguments as convertirCouplets, so both readings can be run
// on the same lines.
TEST_P(SousCoupletsSansNumero, GivesKeyLines) {
  const CasTexte& c = GetParam();
  const Cle r = styles::convertirSousCouplets(lisibles(c.avant), c.etiquettes, c.place, "CS", "Rem ");
  EXPECT_EQ(enUtf8(r), c.apres);
}

// A lead ending with ":" opens an unlabelled couplet. These couplets are numbered from one above
// the highest label, 3 to 7 in the first case, where the third lead "1\"" joins couplet 1. In the
// third case "Feuilles :", followed by a line carrying its own name, is joined into a single lead
// instead. Notes such as "(1) ..." and "Nota : ..." become comments.
INSTANTIATE_TEST_SUITE_P(
    Styles, SousCoupletsSansNumero,
    ::testing::Values(
        CasTexte{"PairsNestedTwoDeepWithFreshNumbers",
                 E::Primes,
                 P::LigneSuivante,
                 {"1. Arbres ; feuilles composées. A :", "Folioles 3. Fruit sec.", "1. Acer.",
                  "Folioles 5-7. Fruit charnu ; graines", "nombreuses..... 2. Sorbus.",
                  "1'. Arbustes. a :", "Fleurs blanches. 3. Prunus. Fleurs jaunes :",
                  "Épines simples.... 4. Berberis. Épines triples..... 5. Mahonia.", "1\". Herbes :", "",
                  "2. Feuilles opposées : Tiges carrées. 6. Lamium.", "Tiges rondes. 7. Galium.",
                  "2'. Feuilles alternes :", "Fleurs bleues. 8. Veronica.", "Fleurs rouges, nom perdu."},
                 // Every couplet's leads together, couplets in the order of their first lead.
                 {"1,3 $ Arbres ; feuilles composées. A :", "1,4 $ Arbustes. a :", "1,2 $ Herbes :",
                  "3,0 $ Folioles 3. Fruit sec. $ Acer",
                  "3,0 $ Folioles 5-7. Fruit charnu ; graines nombreuses $ Sorbus", "4,0 $ Fleurs blanches. $ Prunus",
                  "4,5 $ Fleurs jaunes :", "5,0 $ Épines simples $ Berberis", "5,0 $ Épines triples $ Mahonia",
                  "2,6 $ Feuilles opposées :", "2,7 $ Feuilles alternes :", "6,0 $ Tiges carrées. $ Lamium",
                  "6,0 $ Tiges rondes. $ Galium", "7,0 $ Fleurs bleues. $ Veronica",
                  // The name is lost: an empty renvoi, which the check reports.
                  "7, $ Fleurs rouges, nom perdu."}},
        CasTexte{"NestedLeadEndingWithColonGoesOnToTheNextCouplet",
                 E::Primes,
                 P::LigneSuivante,
                 {"1. Feuilles simples :", "Fleurs blanches. 3. Prunus.",
                  "Fleurs jaunes :", "2. Épines longues ..... 7. Rosa.", "2'. Sans épines ..... 9. Ilex.",
                  "1'. Feuilles composées ..... Sorbus"},
                 {"1,3 $ Feuilles simples :", "1,0 $ Feuilles composées $ Sorbus", "3,0 $ Fleurs blanches. $ Prunus",
                  "3,2 $ Fleurs jaunes :", "2,0 $ Épines longues $ Rosa", "2,0 $ Sans épines $ Ilex"}},
        CasTexte{"LinesThatMakeNoNestedCouplet",
                 E::Primes,
                 P::LigneSuivante,
                 {"1. Feuilles :", "opposées ..... 2. Acer.", "1'. Feuilles alternes :", "(1) Une note de bas de page.",
                  "Nota : une autre.", "2. Fleurs ... II. Ulmus", "2'. Fruits ... Io. Celtis"},
                 {"1,0 $ Feuilles : opposées $ Acer", "1,2 $ Feuilles alternes :", "Rem (1) Une note de bas de page.",
                  "Rem Nota : une autre.", "2,0 $ Fleurs $ Ulmus", "2,0 $ Fruits $ Celtis"}},
        CasTexte{"LeadsAtTheEndOfLinesAndASubKey",
                 E::Primes,
                 P::FinDeLigne,
                 {"1. Feuilles opposées ..... 2", "1'. Feuilles alternes :", "Limbe entier ..... 2",
                  "Limbe denté ..... Ulmus", "2. Fleurs jaunes ..... Acer", "2'. Fleurs blanches ..... Cornus",
                  "Clé des espèces d'Acer", "1. Samares droites ..... A. platanoides",
                  "1'. Samares courbes :", "Écorce lisse ..... A. campestre", "Écorce crevassée ..... A. opalus"},
                 {"1,2 $ Feuilles opposées", "1,3 $ Feuilles alternes :", "3,2 $ Limbe entier",
                  "3,0 $ Limbe denté $ Ulmus", "2,0 $ Fleurs jaunes $ Acer", "2,0 $ Fleurs blanches $ Cornus",
                  "CS1,0 $ Clé des espèces d'Acer", "1,0 $ Samares droites $ A. platanoides", "1,2 $ Samares courbes :",
                  "2,0 $ Écorce lisse $ A. campestre", "2,0 $ Écorce crevassée $ A. opalus"}}));

// Each input line gives exactly one output line, so after the size check r[1] and r.back() index a
// full result.
TEST(ActionsStyles, NestingDeeperThanAnyKeyIsCutWithoutExhaustingTheStack) {
  std::vector<std::string> avant = {"1. Arbres :"};
  for (int k = 0; k < 100000; ++k) avant.push_back("Feuilles :");
  avant.push_back("1'. Herbes ..... Lamium");
  const Cle r = styles::convertirSousCouplets(lisibles(avant), E::Primes, P::LigneSuivante, "CS", "Rem ");
  // No nested couplet can be read to its end: the lines stay as comments, the lead is reported.
  ASSERT_EQ(r.size(), avant.size());
  EXPECT_EQ(r[0], "1, $ Arbres :");
  EXPECT_EQ(r[1], "Rem Feuilles :");
  EXPECT_EQ(r.back(), "1,0 $ Herbes $ Lamium");
}

// Without nesting, a lead ending with ":" takes in the lines up to the next label, and only the
// last name, Berberis, is split off. "1. Prunus." stays in the text.
TEST(ActionsStyles, RunningTextWithoutNestingKeepsTheLinesInTheLead) {
  const Cle r = styles::convertirCouplets(lisibles({"1. Arbres :", "Fleurs blanches. 1. Prunus.",
                                                    "Fleurs jaunes. 2. Berberis.", "1'. Herbes ..... Lamium"}),
                                          E::Primes, P::LigneSuivante, "CS", "Rem ");
  EXPECT_EQ(enUtf8(r), (std::vector<std::string>{"1,0 $ Arbres : Fleurs blanches. 1. Prunus. Fleurs jaunes. $ Berberis",
                                                 "1,0 $ Herbes $ Lamium"}));
}

// One EtatActions parses each order, composes it back and runs it. RealiseClick rewrites cle in
// place, and the current action is checked as 19, 18 and 20 for the three orders.
TEST(ActionsStyles, OrdersParseComposeAndRun) {
  EtatActions etat;
  Rapport rapport;
  rapport.historiqueActif = false;
  QuestionsScriptees questions;
  Cle cle = lisibles({"1. Feuilles ..... 2", "1'. Tiges ..... Quercus"});
  etat.analyser("Couplets en texte(0^0)");
  EXPECT_EQ(etat.actionCourante, 19);
  // V_parametresClick comes before ordreCompose, and the composed order must match the parsed text
  // exactly.
  etat.V_parametresClick();
  EXPECT_EQ(etat.ordreCompose(), "Couplets en texte(0^0)");
  etat.RealiseClick(cle, rapport, questions);
  EXPECT_EQ(enUtf8(cle), (std::vector<std::string>{"1,2 $ Feuilles", "1,0 $ Tiges $ Quercus"}));

  etat.analyser("Tableau de couplets(,^')");
  EXPECT_EQ(etat.actionCourante, 18);
  EXPECT_EQ(etat.parametres.SeparateurTableau, ",");
  EXPECT_EQ(etat.parametres.Guillemets, "'");
  // Out-of-range fields: 9 gives DernierEtiquettes and -4 gives -1.
  etat.analyser("Couplets en texte(9^-4)");
  EXPECT_EQ(etat.parametres.Etiquettes, TParametresActions::DernierEtiquettes);
  EXPECT_EQ(etat.parametres.PlaceRenvoi, -1);

  // The nested couplets' order keeps its own two choices.
  etat.analyser(cp1252::W("Sous-couplets sans numéro(0^1)"));
  // PlaceSousCouplets takes 1 from this order, while PlaceRenvoi keeps the -1 left by the previous
  // one.
  EXPECT_EQ(etat.actionCourante, 20);
  EXPECT_EQ(etat.parametres.PlaceSousCouplets, 1);
  EXPECT_EQ(etat.parametres.PlaceRenvoi, -1);
  etat.V_parametresClick();
  EXPECT_EQ(etat.ordreCompose(), cp1252::W("Sous-couplets sans numéro(0^1)"));
  cle = lisibles(
      {"1. Arbres :", "Fleurs blanches. 1. Prunus.", "Fleurs jaunes. 2. Berberis.", "1'. Herbes ..... Lamium"});
  // These are the lines of the convertirCouplets test above, now read as nested. The nested
  // couplet becomes 2, follows couplet 1, and "1. Prunus" loses its number.
  etat.RealiseClick(cle, rapport, questions);
  EXPECT_EQ(enUtf8(cle),
            (std::vector<std::string>{"1,2 $ Arbres :", "1,0 $ Herbes $ Lamium", "2,0 $ Fleurs blanches. $ Prunus",
                                      "2,0 $ Fleurs jaunes. $ Berberis"}));
}

}  // namespace
