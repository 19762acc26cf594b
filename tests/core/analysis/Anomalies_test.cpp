/*
 * Tests ChercherAnomalies on small hand-written keys and on generated ones. chercher runs an
 * Extraction over the key and hands it to ChercherAnomalies with the same settings; resume strips
 * each anomaly to its kind, lines, couplets and sub-key so that expectations can be written as
 * brace lists. Parameterised cases each hold one fault and its exact anomalies, and further tests
 * cover the French and English sentences, severities, ordering, sub-keys, Maxi, a failed syntax
 * check and a 200,000-couplet chain. The language setting is global, so the sentence test sets
 * French back after each English check.
 */
#include "core/analysis/Anomalies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GenerateurCles.h"
#include "core/analysis/Extraction.h"
#include "core/text/Cp1252.h"
#include "core/text/Traduction.h"

namespace arbolys {
namespace {

using cp1252::W;
using Lignes = std::vector<std::size_t>;
using Couplets = std::vector<std::string>;
using G = GenreAnomalie;

// With the default settings Rem is 'Rem ', Devient 'CS' and Maxi 99. EXPECT_TRUE is used because
// ASSERT_* cannot be used in a function returning a value, so a failed syntax check still reaches
// ChercherAnomalies, which then returns nothing.
std::vector<Anomalie> chercher(const Cle& cle, const ReglagesAnalyse& p = {}) {
  Extraction e(cle, p);
  EXPECT_TRUE(e.FormActivate());
  return ChercherAnomalies(e, p);
}

// What a test compares: everything but the sentence, which a few tests check apart.
struct Attendue {
  G genre;
  Lignes lignes;
  Couplets couplets;
  // 0 is the main key; otherwise the sub-key's position among the extraction's sub-key entries, as
  // OrphanSubKey gives 1 for the first CS header.
  std::size_t sousCle = 0;
};

// Keeps kind, lines, couplets and sub-key, dropping both sentences and the severity.
std::vector<Attendue> resume(const std::vector<Anomalie>& anomalies) {
  std::vector<Attendue> r;
  for (const auto& a : anomalies) r.push_back({a.genre, a.lignes, a.couplets, a.sousCle});
  return r;
}

// Declared in the same namespace as Attendue, so EXPECT_EQ and gtest's printer find them by
// argument-dependent lookup and failures list each anomaly readably.
bool operator==(const Attendue& a, const Attendue& b) {
  return a.genre == b.genre && a.lignes == b.lignes && a.couplets == b.couplets && a.sousCle == b.sousCle;
}

void PrintTo(const Attendue& a, std::ostream* os) {
  *os << nomGenre(a.genre) << " sub-key " << a.sousCle << " lines";
  for (auto l : a.lignes) *os << ' ' << l;
  *os << " couplets";
  for (const auto& c : a.couplets) *os << ' ' << c;
}

struct Cas {
  const char* nom;
  Cle cle;
  std::vector<Attendue> attendues;
};

class UneFaute : public testing::TestWithParam<Cas> {};

// The vectors compare in order, so the cases also fix the order in which anomalies come out.
TEST_P(UneFaute, GivesExactlyItsAnomaly) { EXPECT_EQ(resume(chercher(GetParam().cle)), GetParam().attendues); }

// Each fault has its English sentence, with no French word of the French sentences left in it.
TEST_P(UneFaute, SaysItInEnglishToo) {
  for (const Anomalie& a : chercher(GetParam().cle)) {
    ASSERT_FALSE(a.messageAnglais.empty()) << a.message;
    EXPECT_NE(a.messageAnglais, a.message);
    // Each word is padded with blanks, or cut to a stem such as ' sous-cl' or ' mène', so it
    // matches whole French words without hitting English text; 'renvoi' is not in the list because
    // the English sentences keep it.
    for (const char* mot : {" le ", " la ", " les ", " du ", " au ", " est ", " ligne ", " branches ", " dans ",
                            " sous-cl", " mène", " choix"})
      EXPECT_EQ(a.messageAnglais.find(mot), std::string::npos) << a.messageAnglais;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Anomalies, UneFaute,
    testing::Values(
        Cas{"SoundKey", {"1,2 $ a", "1,0 $ b $ Rosa", "2,0 $ c $ Viola", "2,0 $ d $ Poa"}, {}},
        Cas{"CommentsBetweenLeads",
            {"Rem titre", "1,2 $ a", "Rem note", "1,0 $ b $ Rosa", "2,0 $ c $ Viola", "Rem x", "2,0 $ d $ Poa"},
            {}},
        Cas{"LoopOfTwo",
            {"1,2 $ a", "1,0 $ b $ Rosa", "2,1 $ c", "2,0 $ d $ Viola"},
            {{G::Boucle, {0, 2}, {"1", "2"}}}},
        Cas{"LoopOfThreeWalkedFromItsFirstCouplet",
            {"1,2 $ a", "1,0 $ b $ Rosa", "2,3 $ c", "2,0 $ d $ Viola", "3,0 $ e $ Poa", "3,2 $ f"},
            {{G::CoupletAtteintPlusieursFois, {0, 5}, {"2"}}, {G::Boucle, {2, 5}, {"2", "3"}}}},
        Cas{"LeadToItsOwnCouplet",
            {"1,2 $ a", "1,0 $ b $ Rosa", "2,2 $ c", "2,0 $ d $ Viola"},
            {{G::Boucle, {2}, {"2"}}}},
        Cas{"SingleLead", {"1,2 $ a", "1,0 $ b $ Rosa", "2,0 $ c $ Viola"}, {{G::CoupletUnChoix, {2}, {"2"}}}},
        Cas{"ThreeLeads",
            {"1,0 $ a $ Rosa", "1,0 $ b $ Viola", "1,0 $ c $ Poa"},
            {{G::CoupletPlusieursChoix, {0, 1, 2}, {"1"}}}},
        Cas{"RenvoiToMissingCouplet", {"1,7 $ a", "1,0 $ b $ Rosa"}, {{G::RenvoiAbsent, {0}, {"1"}}}},
        Cas{"EmptyRenvoi", {"1, $ a", "1,0 $ b $ Rosa"}, {{G::RenvoiAbsent, {0}, {"1"}}}},
        Cas{"MissingSubKey", {"1,CS 3 $ a", "1,0 $ b $ Rosa"}, {{G::SousCleAbsente, {0}, {"1"}}}},
        Cas{"OrphanCouplet",
            {"1,0 $ a $ Rosa", "1,0 $ b $ Viola", "2,0 $ c $ Poa", "2,0 $ d $ Carex"},
            {{G::CoupletOrphelin, {2, 3}, {"2"}}}},
        Cas{"OrphanSubKey",
            {"1,0 $ a $ Rosa", "1,0 $ b $ Viola", "CS2,0 $ Titre", "1,0 $ c $ Poa", "1,0 $ d $ Carex"},
            {{G::SousCleOrpheline, {2}, {}, 1}}},
        Cas{"NumberUsedByTwoCouplets",
            {"1,2 $ a", "1,3 $ b", "2,0 $ c $ Rosa", "3,0 $ d $ Viola", "3,0 $ e $ Poa", "2,0 $ f $ Carex"},
            {{G::CoupletEnDouble, {2, 5}, {"2"}}}},
        Cas{"AllLeadsToOneName",
            {"1,0 $ a $ Rosa", "1,0 $ b $  Rosa\t"},
            {{G::MemeCible, {0, 1}, {"1"}}, {G::NomPlusieursFois, {0, 1}, {"1", "1"}}}},
        Cas{"AllLeadsToOneCouplet",
            {"1,2 $ a", "1,2 $ b", "2,0 $ c $ Rosa", "2,0 $ d $ Viola"},
            {{G::MemeCible, {0, 1}, {"1"}}, {G::CoupletAtteintPlusieursFois, {0, 1}, {"2"}}}},
        Cas{"CoupletReachedTwice",
            {"1,2 $ a", "1,3 $ b", "2,4 $ c", "2,0 $ d $ Rosa", "3,4 $ e", "3,0 $ f $ Viola", "4,0 $ g $ Poa",
             "4,0 $ h $ Carex"},
            {{G::CoupletAtteintPlusieursFois, {2, 4}, {"4"}}}},
        Cas{"NameReachedTwice",
            {"1,2 $ a", "1,0 $ b $ Rosa canina", "2,0 $ c $ Rosa   canina ", "2,0 $ d $ Viola"},
            {{G::NomPlusieursFois, {1, 2}, {"1", "2"}}}},
        Cas{"NumberAboveMaxi",
            {"1,100 $ a", "1,0 $ b $ Rosa", "100,0 $ c $ Viola", "100,0 $ d $ Poa"},
            {{G::DepasseMaxi, {0, 2, 3}, {"1", "100"}}}},
        Cas{"ReachedOnlyFromBelow",
            {"1,0 $ a $ Rosa", "1,2 $ b", "3,0 $ c $ Viola", "3,0 $ d $ Poa", "2,3 $ e", "2,0 $ f $ Carex"},
            {{G::AtteintParLeBas, {2, 4}, {"3", "2"}}}},
        Cas{"NameMissingAfterTheSecondDollar",
            // Two leads without a name do not end on "the same name".
            {"1,0 $ a $ Rosa", "1,2 $ b", "2,0 $ c $ ", "2,0 $ d $\t"},
            {{G::NomVide, {2}, {"2"}}, {G::NomVide, {3}, {"2"}}}},
        Cas{"LeadingZerosNameTheSameCouplet",
            {"01,2 $ a", "1,0 $ b $ Rosa", "2,0 $ c $ Viola", "002,0 $ d $ Poa"},
            {}}),
    [](const testing::TestParamInfo<Cas>& info) { return info.param.nom; });

TEST(Anomalies, SentencesSayWhatIsWrongAndWhere) {
  struct Phrase {
    Cle cle;
    std::string attendue;
    std::string anglaise;
  };
  // Each key holds exactly one fault; line numbers in the sentences count from 0, as in the
  // anomalies, and W wraps the literals holding non-ASCII characters.
  const std::vector<Phrase> phrases = {
      {{"1,2 $ a", "1,0 $ b $ Rosa", "2,0 $ c $ Viola"},
       "Le couplet 2 n'a qu'un seul choix (ligne 2).",
       "Couplet 2 has only one lead (line 2)."},
      {{"1,2 $ a", "1,0 $ b $ Rosa", "2,1 $ c", "2,0 $ d $ Viola"},
       W("Boucle : 1 mène au 2 et 2 mène au 1 (lignes 0 et 2) ; en suivant les renvois on revient sans fin au "
         "couplet 1."),
       "Loop: 1 leads to 2 and 2 leads to 1 (lines 0 and 2); following the renvois leads back to couplet 1 without "
       "end."},
      {{"1,7 $ a", "1,0 $ b $ Rosa"},
       W("La ligne 0 (couplet 1) renvoie au couplet 7, qui n'existe pas dans la clé principale."),
       "Line 0 (couplet 1) leads to couplet 7, which does not exist in the main key."},
      {{"1,CS 3 $ a", "1,0 $ b $ Rosa"},
       W("La ligne 0 (couplet 1) renvoie à la sous-clé 3, mais aucune sous-clé 3 ne commence dans la clé (il "
         "manque la ligne d'en-tête « CS3,0 $ ... »)."),
       W("Line 0 (couplet 1) leads to the sub-key 3, but no sub-key 3 starts in the key (the heading line "
         "“CS3,0 $ ...” is missing).")},
      {{"1,2 $ a", "1,0 $ b $ Rosa canina", "2,0 $ c $ Rosa   canina ", "2,0 $ d $ Viola"},
       W("Le nom « Rosa canina » est atteint par 2 branches (lignes 1 et 2)."),
       W("The name “Rosa canina” is reached by 2 leads (lines 1 and 2).")},
      {{"1,100 $ a", "1,0 $ b $ Rosa", "100,0 $ c $ Viola", "100,0 $ d $ Poa"},
       W("Dans la clé principale, la ligne 0 porte le numéro 100, plus grand que l'indice maximum (99) : c'est le "
         "deuxième paramètre de l'ordre « Les renvois » ; l'augmenter (9999 au plus) ou corriger le numéro. 3 "
         "lignes dépassent ce maximum."),
       W("In the main key, line 0 bears the number 100, larger than the maximum indice (99): it is the second "
         "parameter of the order “Les renvois”; raise it (9999 at most) or correct the number. 3 lines exceed this "
         "maximum.")},
      {{"1,0 $ a $ Rosa", "1,2 $ b", "2,0 $ c $ Viola", "2,0 $ d $ "},
       W("La ligne 3 (couplet 2) mène à un nom, mais rien ne suit le second « $ » : le nom manque."),
       W("Line 3 (couplet 2) ends on a name, but nothing follows the second “$”: the name is missing.")},
      {{"1,0 $ a $ Rosa", "1,2 $ b", "3,0 $ c $ Viola", "3,0 $ d $ Poa", "2,3 $ e", "2,0 $ f $ Carex"},
       W("Le couplet 3 (ligne 2) n'est atteint que depuis plus bas (ligne 4) : c'est pourquoi les noms qui en "
         "dépendent sont marqués « --> ERREUR ». « Trier » (menu « Clé transformée ») range les couplets par numéro "
         "et le remet à sa place."),
       W("Couplet 3 (line 2) is reached only from further down (line 4): that is why the names that depend on it are "
         "marked “--> ERREUR”. “Sort” (menu “Transformed key”) orders the couplets by number and puts it back in its "
         "place.")},
  };
  for (const auto& p : phrases) {
    const auto a = chercher(p.cle);
    ASSERT_EQ(a.size(), 1u) << p.attendue;
    EXPECT_EQ(a[0].message, p.attendue);
    EXPECT_EQ(a[0].messageAnglais, p.anglaise);
    // The language is global state: each English check is followed by setting French back, so
    // later tests still read French.
    traduction::fixerLangue(traduction::Langue::Anglais);
    EXPECT_EQ(messageDansLaLangue(a[0]), p.anglaise);
    traduction::fixerLangue(traduction::Langue::Francais);
    EXPECT_EQ(messageDansLaLangue(a[0]), p.attendue);
  }
}

TEST(Anomalies, SeverityFollowsTheKind) {
  const auto a = chercher({"1,2 $ a", "1,0 $ b $ Rosa", "2,0 $ c $ Viola", "2,0 $ d $ Rosa", "2,7 $ e"});
  ASSERT_EQ(resume(a), (std::vector<Attendue>{{G::NomPlusieursFois, {1, 3}, {"1", "2"}},
                                              {G::CoupletPlusieursChoix, {2, 3, 4}, {"2"}},
                                              {G::RenvoiAbsent, {4}, {"2"}}}));
  EXPECT_EQ(a[0].gravite, Gravite::Avertissement);
  EXPECT_EQ(a[1].gravite, Gravite::Avertissement);
  EXPECT_EQ(a[2].gravite, Gravite::Erreur);
  EXPECT_EQ(compterErreurs(a), 1u);
  EXPECT_EQ(nomGravite(a[2].gravite), "erreur");
  EXPECT_EQ(nomGenre(a[2].genre), "renvoi-absent");
  EXPECT_EQ(nomGenre(GenreAnomalie::NomVide), "nom-vide");
  EXPECT_EQ(graviteDe(GenreAnomalie::NomVide), Gravite::Erreur);
  EXPECT_EQ(anomaliesDeLaLigne(a, 3), (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(anomaliesDeLaLigne(a, 0).empty());
}

TEST(Anomalies, SeveralFaultsSortedByLineThenKind) {
  const Cle cle = {
      "1,2 $ a",          // 0
      "1,9 $ b",          // 1: couplet 9 does not exist
      "2,0 $ c $ Rosa",   // 2: couplet 2 has one lead
      "4,0 $ d $ Viola",  // 3: couplet 4: nothing leads here
      "4,4 $ e",          // 4: ... but itself
  };
  EXPECT_EQ(resume(chercher(cle)), (std::vector<Attendue>{{G::RenvoiAbsent, {1}, {"1"}},
                                                          {G::CoupletUnChoix, {2}, {"2"}},
                                                          {G::CoupletOrphelin, {3, 4}, {"4"}},
                                                          {G::Boucle, {4}, {"4"}}}));
}

TEST(Anomalies, EachSubKeyIsReadApart) {
  const Cle cle = {
      "1,2 $ a",               // 0
      "1,CS 2 $ b",            // 1
      "2,CS 3 $ c",            // 2: no sub-key 3
      "2,0 $ d $ Rosa",        // 3
      W("CS2,0 $ Graminées"),  // 4
      "Rem les genres",        // 5
      "1,0 $ e $ Poa",         // 6
      "1,3 $ f",               // 7: couplet 3 is in the main key only... and here it does not exist
      "2,0 $ g $ Carex",       // 8: an orphan of sub-key 2 (couplet 2 of the main key is another)
      "2,0 $ h $ Rosa",        // 9: Rosa again, but in another sub-key
  };
  const auto a = chercher(cle);
  EXPECT_EQ(resume(a), (std::vector<Attendue>{{G::SousCleAbsente, {2}, {"2"}, 0},
                                              {G::RenvoiAbsent, {7}, {"1"}, 1},
                                              {G::CoupletOrphelin, {8, 9}, {"2"}, 1}}));
  ASSERT_EQ(a.size(), 3u);
  // The label is that of the sub-key entry in the extraction: the header's line, then its number
  // and title.
  EXPECT_EQ(a[0].libelleSousCle, W("0] Début de la clé"));
  EXPECT_EQ(a[1].libelleSousCle, W("4] 2 / Graminées"));
  EXPECT_EQ(a[1].message, W("La ligne 7 (couplet 1) renvoie au couplet 3, qui n'existe pas dans la sous-clé 2."));
}

TEST(Anomalies, SubKeyNumbersReadAsTheAuthorWroteThem) {
  // "CS 02 (p. 30)" leads to sub-key 2: the first digits after the marker, blanks passed over.
  const Cle cs = {"1,CS 02 (p. 30) $ a", "1,CS4 $ b",       "CS4,0 $ Genres",  "1,0 $ c $ Poa",
                  "1,0 $ d $ Rosa",      "CS2,0 $ Especes", "1,0 $ e $ Viola", "1,0 $ f $ Carex"};
  // Both headers exist, so neither lead is missing: '1,CS 02 (p. 30)' reads as sub-key 2 and
  // '1,CS4', with no blank, as sub-key 4, and sub-key 4 may come before sub-key 2.
  EXPECT_TRUE(chercher(cs).empty());
}

TEST(Anomalies, MaxiComesFromTheSettings) {
  const Cle cle = {"1,100 $ a", "1,0 $ b $ Rosa", "100,0 $ c $ Viola", "100,0 $ d $ Poa"};
  // The third argument sets Maxi to 100, so couplet 100 is allowed and the key has no fault left.
  EXPECT_TRUE(chercher(cle, ReglagesAnalyse("Rem ", "CS", 100)).empty());
}

// A key that fails the syntax check gives no anomaly at all rather than a partial reading.
TEST(Anomalies, NothingWhenTheSyntaxFails) {
  Extraction e({"1,2 $ a", "sans virgule"}, {});
  EXPECT_FALSE(e.FormActivate());
  EXPECT_TRUE(ChercherAnomalies(e, {}).empty());
}

// Keys generated with arbre set may give warnings but no error, over twenty seeds with zero to
// three sub-keys and comments on even seeds; versUtf8 makes the message readable in the failure
// output.
TEST(Anomalies, SoundGeneratedKeysHaveNoError) {
  for (std::uint32_t graine = 1; graine <= 20; ++graine) {
    test::OptionsGeneration o;
    o.graine = graine;
    o.arbre = true;
    o.sousCles = static_cast<int>(graine % 4);
    o.commentaires = graine % 2 == 0;
    const Cle cle = test::genererCle(o);
    for (const auto& a : chercher(cle)) {
      EXPECT_EQ(a.gravite, Gravite::Avertissement) << "seed " << graine << ": " << cp1252::versUtf8(a.message);
    }
  }
}

TEST(Anomalies, BrokenGeneratedKeysGiveWellFormedAnomalies) {
  for (std::uint32_t graine = 1; graine <= 20; ++graine) {
    test::OptionsGeneration o;
    o.graine = graine;
    o.rompus = true;
    o.fractions = true;
    o.sousCles = 3;
    o.commentaires = true;
    const Cle cle = test::genererCle(o);
    const auto anomalies = chercher(cle);
    // Each anomaly names at least one line, its lines are sorted and inside the key, and the list
    // is ordered by first line; precedente carries the previous anomaly's first line.
    EXPECT_FALSE(anomalies.empty());
    std::size_t precedente = 0;
    for (const auto& a : anomalies) {
      ASSERT_FALSE(a.lignes.empty());
      EXPECT_TRUE(std::is_sorted(a.lignes.begin(), a.lignes.end()));
      EXPECT_GE(a.lignes.front(), precedente);
      EXPECT_LT(a.lignes.back(), cle.size());
      EXPECT_FALSE(a.message.empty());
      precedente = a.lignes.front();
    }
  }
}

// A chain of 200,000 couplets, then the same chain closed into one loop: the loop search keeps
// its stack on the heap.
TEST(Anomalies, LongChainAndLongLoop) {
  // Couplet j leads to j + 1 and names Nj on its other lead, and the last couplet ends with renvoi
  // 0; under Maxi 9999 the only anomaly is one DepasseMaxi covering every line whose numbers
  // exceed 9999.
  constexpr int n = 200000;
  Cle cle;
  cle.reserve(2 * n);
  for (int j = 1; j <= n; ++j) {
    cle.push_back(std::to_string(j) + "," + std::to_string(j < n ? j + 1 : 0) + " $ a");
    cle.push_back(std::to_string(j) + ",0 $ b $ N" + std::to_string(j));
  }
  const ReglagesAnalyse p("Rem ", "CS", 9999);
  auto a = chercher(cle, p);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].genre, G::DepasseMaxi);
  cle[2 * (n - 1)] = std::to_string(n) + ",1 $ a";
  a = chercher(cle, p);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].genre, G::Boucle);
  EXPECT_EQ(a[0].couplets.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(a[0].couplets.front(), "1");
  EXPECT_EQ(a[0].couplets.back(), std::to_string(n));
  // The loop holds every couplet from 1 to n, yet its sentence stays under 400 characters.
  EXPECT_LT(a[0].message.size(), 400u);
}

}  // namespace
}  // namespace arbolys
