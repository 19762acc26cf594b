// arbolys-cli run: output, standard error and exit status, which other tools rely on.
#include <algorithm>
#include <string>

#include "cli/ExecutionCli.h"

namespace arbolys::test {
namespace {

// The copy takes every "$" out of the source; these orders put " $" back where the source
// key wrote " X ", so that the tests do not depend on the house-style actions.
const std::string Ordres = fichierCrLf({"Remplacement simple( X ^ $ )"});

// Every test gets ordres.cfg, so runs passing -c ordres.cfg depend only on the one replacement
// order.
class CommandeRun : public ExecutionCli {
 protected:
  void SetUp() override {
    ExecutionCli::SetUp();
    // If the base SetUp skipped the test, no file is written.
    if (IsSkipped()) return;
    ecrire("ordres.cfg", Ordres);
  }
};

TEST_F(CommandeRun, CleanKeyExitsZeroAndWritesTheKeyOnStandardOutput) {
  // X becomes "$". The third line's own " $" is removed by the copy, which leaves two spaces
  // before Poa. The empty line does not appear in the output.
  ecrire("cle.txt", fichierCrLf({"1,2 X Feuilles", "", "2,0 X \xC9pis $ Poa"}));
  const ResultatCli r = lancer({"run", "-c", "ordres.cfg", "cle.txt"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(r.sortie, fichierCrLf({"1,2 $ Feuilles", "2,0 $ \xC9pis  Poa"}));
  EXPECT_EQ(r.erreur, "");
}

TEST_F(CommandeRun, SyntaxErrorsGoToStandardErrorAndExitOne) {
  // The second and third lines are syntax errors, so the run exits 1.
  ecrire("cle.txt", fichierCrLf({"1,2 X Feuilles", "Titre de la cl\xE9", "2 X Fleurs"}));
  const ResultatCli r = lancer({"run", "-c", "ordres.cfg", "-o", "sortie.cle", "cle.txt"});
  EXPECT_EQ(r.code, 1);
  // Each bad line gets its own "erreur de syntaxe" entry on standard error. Because of -o,
  // standard output stays empty.
  EXPECT_EQ(r.erreur, "erreur de syntaxe : \nTitre de la cl\xC3\xA9\nerreur de syntaxe : \n2 $ Fleurs\n");
  EXPECT_EQ(r.sortie, "");
  // The output file is still written in full despite the errors, and the bad lines are kept as
  // they were.
  EXPECT_EQ(lire("sortie.cle"), fichierCrLf({"1,2 $ Feuilles", "Titre de la cl\xE9", "2 $ Fleurs"}));
}

TEST_F(CommandeRun, SuspiciousLinesAreReportedAndLeft) {
  // Couplet 2's renvoi is 2 itself. That line is reported as suspect 1 and written back unchanged,
  // and the run still exits 0.
  ecrire("cle.txt", fichierCrLf({"1,2 X Feuilles", "2,2 X Fleurs", "3,CS 3 X Tiges"}));
  const ResultatCli r = lancer({"run", "-c", "ordres.cfg", "cle.txt"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.erreur, "suspect 1: 2,2 $ Fleurs\n");
  EXPECT_EQ(r.sortie, fichierCrLf({"1,2 $ Feuilles", "2,2 $ Fleurs", "3,CS 3 $ Tiges"}));
}

TEST_F(CommandeRun, ParseFailureStopsAtThatOrderAndExitsTwo) {
  // The orders run in turn. a becomes b, then "deux" fails to parse as an integer, so the third
  // order never turns b into c. The output is "b" and the status is 2.
  ecrire("stop.cfg", fichierCrLf({"Remplacement simple(a^b)", "Num\xE9rotation(deux^.)", "Remplacement simple(b^c)"}));
  ecrire("cle.txt", fichierCrLf({"a"}));
  const ResultatCli r = lancer({"run", "-c", "stop.cfg", "cle.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.erreur, "'deux' n'est pas une valeur enti\xC3\xA8re correcte\n");
  EXPECT_EQ(r.sortie, fichierCrLf({"b"}));
}

TEST_F(CommandeRun, DashReadsStandardInput) {
  ecrire("cle.txt", "1,2 X Feuilles\n2,0 X Fleurs\n");
  // This key has plain LF endings. It reaches the tool only through lancer's second argument,
  // which "-" must read.
  const ResultatCli r = lancer({"run", "-c", "ordres.cfg", "-"}, "cle.txt");
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(r.sortie, fichierCrLf({"1,2 $ Feuilles", "2,0 $ Fleurs"}));
}

TEST_F(CommandeRun, Utf8KeyComesOutInWindows1252) {
  // The three-byte sequence has no single-byte form in the output. It comes out as "?" and is
  // counted as 1 character on standard error.
  ecrire("cle.txt", "1,0 X \xC3\x89pis \xE2\x86\x92 Poa\n");
  const ResultatCli r = lancer({"run", "-c", "ordres.cfg", "cle.txt"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie, fichierCrLf({"1,0 $ \xC9pis ? Poa"}));
  EXPECT_NE(r.erreur.find("1 caract\xC3\xA8re(s)"), std::string::npos) << r.erreur;
}

TEST_F(CommandeRun, LogAndHistoryAreWrittenInWindows1252) {
  ecrire("cle.txt", fichierCrLf({"1,2 X Feuilles"}));
  const ResultatCli r = lancer({"run", "-c", "ordres.cfg", "--log", "suivi.txt", "--history", "histo.txt", "cle.txt"});
  ASSERT_EQ(r.code, 0) << r.erreur;
  const std::string suivi = lire("suivi.txt");
  EXPECT_EQ(suivi.substr(0, 28), "Ligne 0 \xE0 traiter\r\nLigne 0 \xE0");
  EXPECT_NE(suivi.find("\"Copier la cl\xE9 d'origine et supprime les $\", r\xE9"
                       "alis\xE9 dans les lignes plus haut\r\n"),
            std::string::npos);
  const std::string histo = lire("histo.txt");
  // The history begins with an empty CRLF line.
  EXPECT_EQ(histo.substr(0, 2), "\r\n");
  EXPECT_NE(histo.find("Etape faite : Copier la cl\xE9 d'origine et supprime les $ n\xB0"
                       "0"),
            std::string::npos);
  EXPECT_NE(histo.find("Etape faite : V\xE9rifit que les renvois ne soient pas \xE9gale aux indice n\xB0"
                       "2"),
            std::string::npos);
  // 16 bytes are the 14 characters of "1,2 $ Feuilles" plus CRLF, so the history ends with the
  // final key.
  EXPECT_EQ(histo.substr(histo.size() - 16), "1,2 $ Feuilles\r\n");
}

TEST_F(CommandeRun, MissingFileIsOneFrenchLineAndExitTwo) {
  // No -c is given. Reading the missing key fails first, as one line with status 2.
  const ResultatCli r = lancer({"run", "absente.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.erreur,
            "Impossible de lire le fichier \xC2\xAB absente.txt \xC2\xBB : le fichier ou le dossier n'existe pas\n");
  EXPECT_EQ(r.sortie, "");
}

TEST_F(CommandeRun, MissingConfigurationIsAFileError) {
  ecrire("cle.txt", fichierCrLf({"1,2 X Feuilles"}));
  const ResultatCli r = lancer({"run", "-c", "absente.cfg", "cle.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.erreur.find("absente.cfg"), std::string::npos);
}

TEST_F(CommandeRun, UnwritableOutputIsAFileError) {
  ecrire("cle.txt", fichierCrLf({"1,2 X Feuilles"}));
  // The directory "absent" does not exist, so saving fails with status 2 after the run.
  const ResultatCli r = lancer({"run", "-c", "ordres.cfg", "-o", "absent/sortie.cle", "cle.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.erreur.find("Impossible d'enregistrer le fichier \xC2\xAB absent/sortie.cle \xC2\xBB"), std::string::npos)
      << r.erreur;
}

struct CasUsage {
  const char* nom;
  std::vector<std::string> arguments;
};

class UsageRun : public ExecutionCli, public testing::WithParamInterface<CasUsage> {};

TEST_P(UsageRun, BadUsageIsOneLineAndExitTwo) {
  const ResultatCli r = lancer(GetParam().arguments);
  EXPECT_EQ(r.code, 2);
  // Each usage error fits on a single line of standard error.
  EXPECT_EQ(std::count(r.erreur.begin(), r.erreur.end(), '\n'), 1) << r.erreur;
  EXPECT_EQ(r.sortie, "");
}

// The cases cover an unknown option, no file, two files, no sub-command and an unknown
// sub-command.
INSTANTIATE_TEST_SUITE_P(Arguments, UsageRun,
                         testing::Values(CasUsage{"UnknownOption", {"run", "--inconnue", "cle.txt"}},
                                         CasUsage{"NoFile", {"run"}}, CasUsage{"TwoFiles", {"run", "a.txt", "b.txt"}},
                                         CasUsage{"NoSubcommand", {}},
                                         CasUsage{"UnknownSubcommand", {"lancer", "cle.txt"}}),
                         [](const testing::TestParamInfo<CasUsage>& i) { return std::string(i.param.nom); });

// The sample key opened by scripts/run goes through the predefined orders without a syntax
// error; its fault (couplet 3 of sub-key 2 leads to a couplet 6 that does not exist, so couplet
// 5 is never reached) is for the extraction to show.
TEST_F(CommandeRun, SampleKeyRunsCleanWithThePredefinedOrders) {
  const char* source = std::getenv("ARBOLYS_SOURCE_DIR");
  // The sample key lives in the source tree, so without that variable the test is skipped rather
  // than failed.
  if (source == nullptr) GTEST_SKIP() << "ARBOLYS_SOURCE_DIR is not set";
  // No -c is given, so the predefined orders are used.
  const ResultatCli r = lancer({"run", std::string(source) + "/samples/cle-exemple.txt"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(r.erreur, "");
  EXPECT_NE(r.sortie.find("7,CS"), std::string::npos);
  // "3,6" is the couplet that leads to the non-existent couplet 6. It passes through unchanged and
  // without any error.
  EXPECT_NE(r.sortie.find("3,6 $ Plantes herbac\xE9"
                          "es"),
            std::string::npos);
}

}  // namespace
}  // namespace arbolys::test
