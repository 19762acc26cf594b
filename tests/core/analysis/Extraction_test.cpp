/*
 * Checks Extraction, which parses a key once FormActivate passes the syntax check. It lists every
 * line ending on a name or sub-key in `lesfins`, and the headings in `sousCles` after the entry
 * for the start of the key. It also classes each line, marks names that no chain of couplets links
 * back to the first couplet of their section, and counts those marks. A double click on an item
 * replaces the chain returned by Determination and resets the counter. Each item reads "index] "
 * followed by the name or heading.
 */
#include "core/actions/TParametresActions.h"
#include "core/analysis/Extraction.h"

#include <gtest/gtest.h>

#include "core/text/Cp1252.h"

namespace arbolys {
namespace {

using cp1252::W;
using Lignes = std::vector<std::size_t>;

Extraction extraire(const Cle& cle, const TParametresActions& p = {}) {
  Extraction e(cle, p);
  EXPECT_TRUE(e.FormActivate());
  return e;
}

TEST(Extraction, KeyWithoutNamesOrSubKeys) {
  const Cle cle = {"1,2 $ a", "Rem rien"};
  const auto e = extraire(cle);
  EXPECT_TRUE(e.lesfins().empty());
  EXPECT_EQ(e.sousCles(), std::vector<std::string>{W("0] Début de la clé")});
  EXPECT_EQ(e.erreurs(), 0);
  EXPECT_FALSE(e.erreursVisibles());
}

TEST(Extraction, SyntaxErrorStopsEverything) {
  const Cle cle = {"1,2 $ a", "sans virgule", "1,0 $ b $ Rosa"};
  Extraction e(cle, {});
  // A line with no comma fails the syntax check, so nothing is listed. The error records index 1,
  // the position of that line in the key.
  EXPECT_FALSE(e.FormActivate());
  ASSERT_EQ(e.erreursSyntaxe().size(), 1u);
  EXPECT_EQ(e.erreursSyntaxe()[0].index, 1u);
  EXPECT_TRUE(e.lesfins().empty());
  EXPECT_EQ(Extraction::MessageSyntaxe(),
            W("Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue"));
}

TEST(Extraction, ListsOfNamesAndSubKeys) {
  const Cle cle = {
      "1,2 $ Feuilles",     "1,0 $ Tiges $ Rosa canina",
      "2,0 $ Viola",         // no second "$": the whole text is the name
      "2,CS 2 $ Graminées",  // leads to a sub-key: no name
      "Rem x,0 $ y",         // a comment holding ",0 $ " counts as a name
      "CS2,0 $ Les genres", "1,0 $ a $ Poa",
      "CS3, $ sans fin",
  };
  const auto e = extraire(cle);
  EXPECT_EQ(e.lesfins(),
            (std::vector<std::string>{"1]  Rosa canina", "2]  Viola", "4] --> ERREUR   y",
                                      "5] SOUS CLE : 2 / Les genres", "6]  Poa", "7] SOUS CLE :  /3, $ sans fin"}));
  EXPECT_EQ(e.sousCles(),
            (std::vector<std::string>{W("0] Début de la clé"), "5] 2 / Les genres", "7]  /3, $ sans fin"}));
  EXPECT_EQ(e.genres()[0], GenreLigne::VersLigne);
  EXPECT_EQ(e.genres()[1], GenreLigne::VersNom);
  EXPECT_EQ(e.genres()[3], GenreLigne::VersSousCle);
  EXPECT_EQ(e.genres()[4], GenreLigne::Commentaire);
  EXPECT_EQ(e.genres()[5], GenreLigne::DebutSousCle);
}

TEST(Extraction, HeadingOnLineZero) {
  const auto e = extraire({"CS2,0 $ T", "1,0 $ a $ Poa"});
  EXPECT_EQ(e.sousCles(), (std::vector<std::string>{W("0] Début de la clé"), "0] 2 / T"}));
  EXPECT_EQ(e.lesfins()[1], "1]  Poa");
  EXPECT_EQ(e.erreurs(), 0);
}

// `lesfins` holds the expected items after the marking pass, and `erreurs` the expected number of
// names newly marked.
struct CasMarque {
  const char* nom;
  Cle cle;
  std::vector<std::string> lesfins;
  int erreurs;
};

class MarquesErreur : public testing::TestWithParam<CasMarque> {};

TEST_P(MarquesErreur, MarksTheNamesWhosePathIsBroken) {
  const auto e = extraire(GetParam().cle);
  EXPECT_EQ(e.lesfins(), GetParam().lesfins);
  EXPECT_EQ(e.erreurs(), GetParam().erreurs);
  EXPECT_EQ(e.libelleErreurs(), std::to_string(GetParam().erreurs) + " erreurs");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarquesErreur,
    testing::Values(CasMarque{"PathUpToCouplet1", {"1,2 $ a", "1,0 $ b $ A", "2,0 $ c $ B"}, {"1]  A", "2]  B"}, 0},
                    CasMarque{"PathEndingOnCouplet11", {"11,2 $ a", "2,0 $ c $ B"}, {"1]  B"}, 0},
                    CasMarque{"ReachedOnlyFromBelowSubKey",
                              {"1,0 $ a $ A", "2,0 $ c $ B", "1,2 $ d"},
                              {"0]  A", "1] --> ERREUR   B"},
                              1},
                    CasMarque{"LoopOntoItself", {"3,3 $ a", "3,0 $ b $ C"}, {"1] --> ERREUR   C"}, 1},
                    CasMarque{"AlreadyMarkedNotCountedAgain", {"2,0 $ a $ X --> ERREUR"}, {"0]  X --> ERREUR"}, 0},
                    CasMarque{"SubKeyNeverMarked",
                              {"1,CS 2 $ a", "CS2,0 $ T", "1,2 $ b", "2,0 $ c $ B", "3,0 $ d $ C"},
                              {"1] SOUS CLE : 2 / T", "3]  B", "4] --> ERREUR   C"},
                              1},
                    // The path of a name under a sub-key stops at its heading: couplet 1 of the main key
                    // above the heading does not count.
                    CasMarque{"PathBoundedByTheHeading",
                              {"1,2 $ a", "CS2,0 $ T", "2,0 $ c $ B"},
                              {"1] SOUS CLE : 2 / T", "2] --> ERREUR   B"},
                              1}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Extraction, ChronologyOfTheChosenName) {
  const Cle cle = {"1,2 $ a", "1,3 $ b", "2,0 $ c $ A", "2,4 $ d", "3,0 $ e $ B", "4,0 $ f $ C", "Rem 4,0 $ g"};
  auto e = extraire(cle);
  EXPECT_EQ(e.Determination(), (Lignes{6}));  // the last item after the marking pass
  // Gives the position of the item in `lesfins`, or its size when the item is absent.
  const auto trouver = [&](const std::string& item) {
    return static_cast<std::size_t>(std::find(e.lesfins().begin(), e.lesfins().end(), item) - e.lesfins().begin());
  };
  e.lesfinsDblClick(trouver("5]  C"));
  EXPECT_EQ(e.Determination(), (Lignes{0, 3, 5}));
  e.lesfinsDblClick(trouver("4]  B"));
  EXPECT_EQ(e.Determination(), (Lignes{1, 4}));
  EXPECT_EQ(e.erreurs(), 0);
}

TEST(Extraction, AClickResetsTheCounterToZero) {
  auto e = extraire({"2,0 $ a $ A", "3,0 $ b $ B"});
  // Couplets 2 and 3 are never reached from a couplet 1, so both names are marked.
  EXPECT_EQ(e.erreurs(), 2);
  e.lesfinsDblClick(0);
  EXPECT_EQ(e.erreurs(), 0);
  EXPECT_FALSE(e.erreursVisibles());
  // The click sets the counter to 0 but leaves the marks in the list.
  EXPECT_EQ(e.lesfins()[0], "0] --> ERREUR   A");
}

TEST(Extraction, EmptyMarkerMakesNoSubKey) {
  TParametresActions p;
  // With an empty Devient, sousCles keeps only the start entry.
  p.Devient = "";
  Extraction e({"1,0 $ a $ A"}, p);
  ASSERT_TRUE(e.FormActivate());
  EXPECT_EQ(e.lesfins(), std::vector<std::string>{"0]  A"});
  EXPECT_EQ(e.sousCles().size(), 1u);
}

}  // namespace
}  // namespace arbolys
