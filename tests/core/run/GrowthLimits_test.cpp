// Lines that orders would make longer than the engine allows, and files past the bounds of
// reading: the run stops at the order with a French message that names it and the line, and
// the key stays as it was before that order.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/report/QuestionsScriptees.h"
#include "core/run/Lancement.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"
#include "core/text/Limites.h"
#include "core/text/Texte.h"

namespace arbolys {
namespace {

namespace fs = std::filesystem;
using cp1252::W;

struct CasCroissance {
  const char* nom;
  Cle cle;
  std::vector<std::string> ordres;
  std::size_t ordreArrete;  // 0-based
  std::string message;      // UTF-8, a part of the message
};

std::ostream& operator<<(std::ostream& o, const CasCroissance& c) { return o << c.nom; }

Cle cleAvecLigneDeA(std::size_t longueur) { return {"1 premier 2", std::string(longueur, 'a'), "2 fin"}; }

class LimitesCroissance : public testing::TestWithParam<CasCroissance> {};

TEST_P(LimitesCroissance, StopsTheOrderAndKeepsTheKeyAsBeforeIt) {
  const CasCroissance& c = GetParam();
  EtatActions actions;
  Rapport rapport;
  rapport.historiqueActif = false;
  QuestionsScriptees questions;
  Lancement lancement(actions, rapport, questions);
  Cle lignes = c.cle;
  // The key as it stands before the order that fails, from a run of the orders before it.
  Cle attendue = c.cle;
  {
    EtatActions a;
    Rapport r;
    r.historiqueActif = false;
    ResultatLancement avant;
    Lancement l(a, r, questions);
    const std::vector<std::string> premiers(c.ordres.begin(), c.ordres.begin() + static_cast<long>(c.ordreArrete));
    ASSERT_TRUE(l.appliquerOrdres(premiers, attendue, avant));
  }
  ResultatLancement resultat;
  EXPECT_FALSE(lancement.appliquerOrdres(c.ordres, lignes, resultat));
  EXPECT_FALSE(resultat.termine);
  EXPECT_EQ(resultat.ordreEnErreur, c.ordreArrete);
  EXPECT_NE(resultat.erreur.find(W(c.message)), std::string::npos) << cp1252::versUtf8(resultat.erreur);
  EXPECT_NE(resultat.erreur.find(W("La clé est restée telle qu'avant cet ordre.")), std::string::npos);
  EXPECT_TRUE(lignes == attendue);
}

std::vector<std::string> doublements(int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), "Remplacement simple(a^aa)");
}

INSTANTIATE_TEST_SUITE_P(
    Ordres, LimitesCroissance,
    testing::Values(
        // 16 MiB doubled: the third order would make 128 MiB.
        CasCroissance{
            "LineDoubledByEachOrder", cleAvecLigneDeA(16u << 20), doublements(40), 2,
            "L'ordre n° 3 « Remplacement simple(a^aa) » a été arrêté à la ligne 2 : une ligne dépasserait 64 Mo"},
        // One order that would make 100 MB of a line of 100,000 characters.
        CasCroissance{"AnOrderThatMultiplies",
                      cleAvecLigneDeA(100000),
                      {"Supprime les espaces()", "Remplacement simple(a^a" + std::string(999, 'b') + ")"},
                      1,
                      "L'ordre n° 2 « Remplacement simple(a^abbb"},
        // Lines without a number joined to the one before: the joined line passes the bound.
        CasCroissance{"JoinedLines",
                      Cle{"1 debut 2", std::string(40u << 20, 'x'), std::string(30u << 20, 'y'), "2 fin"},
                      {W("Pas de numéro au début(1^-)")},
                      0,
                      "une ligne dépasserait 64 Mo"}),
    [](const testing::TestParamInfo<CasCroissance>& i) { return std::string(i.param.nom); });

// The whole run, with the history kept or not: the key given back is the one before the
// failing order, also when the order had already added steps to the history before failing.
struct CasRendu {
  const char* nom;
  Cle source;
  std::vector<std::string> ordres;
  std::size_t ordreArrete;  // 0-based
};

std::ostream& operator<<(std::ostream& o, const CasRendu& c) { return o << c.nom; }

class CleRendue : public testing::TestWithParam<std::tuple<CasRendu, bool>> {};

TEST_P(CleRendue, TheKeyBeforeTheFailingOrderIsGivenBack) {
  const auto& [c, historique] = GetParam();
  QuestionsScriptees questions;
  Cle attendue;
  {
    EtatActions a;
    Rapport r;
    r.historiqueActif = false;
    Lancement l(a, r, questions);
    l.copier(c.source, attendue);
    ResultatLancement avant;
    const std::vector<std::string> premiers(c.ordres.begin(), c.ordres.begin() + static_cast<long>(c.ordreArrete));
    ASSERT_TRUE(l.appliquerOrdres(premiers, attendue, avant));
  }
  EtatActions actions;
  Rapport rapport;
  rapport.historiqueActif = historique;
  Lancement lancement(actions, rapport, questions);
  Cle final;
  const ResultatLancement resultat = lancement.lancer(c.source, c.ordres, final);
  EXPECT_FALSE(resultat.termine);
  EXPECT_EQ(resultat.ordreEnErreur, c.ordreArrete);
  EXPECT_NE(resultat.erreur.find(W("La clé est restée telle qu'avant cet ordre.")), std::string::npos)
      << cp1252::versUtf8(resultat.erreur);
  EXPECT_TRUE(final == attendue);
}

const std::string Multiplie = "Remplacement simple(a^a" + std::string(999, 'b') + ")";
// "1 " + text + tab + renvoi: writing it as "1,2 $ text" makes it two characters longer.
const std::string CoupletDeLongueurMaximale = "1 " + std::string(LongueurLigneMaximum - 5, 'a') + "\t2";

INSTANTIATE_TEST_SUITE_P(
    Ordres, CleRendue,
    testing::Combine(testing::Values(
                         // The first order fails: the key is the copy, without its "$" and empty lines.
                         CasRendu{"FirstOrder", {"1 $un$ 2", "", std::string(100000, 'a'), "2 fin$"}, {Multiplie}, 0},
                         // Lines changed by the orders before and lines left as they were.
                         CasRendu{"AfterOtherOrders",
                                  {"1 xun 2", "3 deux", std::string(100000, 'a'), "2 fin x"},
                                  {"Remplacement simple(x^y)", "Supprime les espaces()", Multiplie},
                                  2},
                         // The order has reported steps of its own when the line passes the bound.
                         CasRendu{"AfterStepsOfTheFailingOrder",
                                  {"3 debut x", CoupletDeLongueurMaximale},
                                  {"Remplacement simple(x^y)", "Les renvois(... ^99^1)"},
                                  1}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<CasRendu, bool>>& i) {
      return std::string(std::get<0>(i.param).nom) + (std::get<1>(i.param) ? "WithHistory" : "WithoutHistory");
    });

TEST(LimitesTexte, ReplacementPastTheLongestLineThrowsAndLeavesTheLine) {
  std::string ligne(1u << 20, 'a');
  EXPECT_THROW(texte::remplacerTout(ligne, "a", std::string(100, 'a')), LigneTropLongue);  // replaced once each
  EXPECT_EQ(ligne, std::string(1u << 20, 'a'));
  std::string courte = "xay";
  EXPECT_THROW(texte::remplacerTout(courte, "a", std::string(LongueurLigneMaximum, 'b')), LigneTropLongue);
  EXPECT_EQ(courte, "xay");
}

class LimitesLecture : public testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "arbolys-limites-XXXXXX").string();
    dossier = ::mkdtemp(modele.data());
  }
  void TearDown() override { fs::remove_all(dossier); }
  fs::path dossier;
};

TEST_F(LimitesLecture, FilesPastTheBoundsAreRefusedWithTheReason) {
  struct Cas {
    std::string nom;
    std::function<void(const std::string&)> faire;
    std::string raison;
  };
  const std::vector<Cas> cas = {
      {"longue",
       [](const std::string& f) {
         std::ofstream(f, std::ios::binary) << "1 a\r\n" << std::string(LongueurLigneMaximum + 1, 'z');
       },
       "la ligne 2 est plus longue que 64 Mo"},
      {"lignes",
       [](const std::string& f) { std::ofstream(f, std::ios::binary) << std::string(NombreLignesMaximum + 1, '\n'); },
       "le fichier a plus de 16 777 216 lignes"},
  };
  for (const Cas& c : cas) {
    const std::string f = (dossier / c.nom).string();
    c.faire(f);
    const LectureLignes r = lireLignes(f);
    EXPECT_FALSE(r.reussi) << c.nom;
    EXPECT_TRUE(r.lignes.empty());
    EXPECT_NE(r.erreur.find(W("Impossible de lire le fichier « ") + f + W(" » : ") + W(c.raison)), std::string::npos)
        << cp1252::versUtf8(r.erreur);
    fs::remove(f);
  }
}

TEST_F(LimitesLecture, LongestLineAllowedIsRead) {
  const std::string f = (dossier / "juste").string();
  std::ofstream(f, std::ios::binary) << std::string(LongueurLigneMaximum, 'z') << "\r\n2 b";
  const LectureLignes r = lireLignes(f);
  ASSERT_TRUE(r.reussi) << r.erreur;
  ASSERT_EQ(r.lignes.size(), 2u);
  EXPECT_EQ(r.lignes[0].size(), LongueurLigneMaximum);
}

}  // namespace
}  // namespace arbolys
