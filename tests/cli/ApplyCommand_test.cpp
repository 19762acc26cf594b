// arbolys-cli apply: orders on the lines as they stand, no copy step, no checks.
#include <string>

#include "cli/ExecutionCli.h"

namespace arbolys::test {
namespace {

using CommandeApply = ExecutionCli;

// Two orders on the command line run in the given order: the second one only matches the text the
// first one wrote.
TEST_F(CommandeApply, OrdersApplyInTheGivenOrderToTheLinesAsTheyStand) {
  ecrire("cle.txt", fichierCrLf({"1,2 $ Feuilles", "", "2,2 $ Fleurs"}));
  const ResultatCli r = lancer({"apply", "-e", "Remplacement simple(Feuilles^Folioles)", "-e",
                                "Remplacement simple(Folioles^Bract\xC3\xA9"
                                "es)",
                                "cle.txt"});
  // The error stream is printed when the exit code is not 0.
  EXPECT_EQ(r.code, 0) << r.erreur;
  // No copy step: "$" and the empty line stay; no renvoi check: the equal renvoi is not reported.
  EXPECT_EQ(r.sortie, fichierCrLf({"1,2 $ Bract\xE9"
                                   "es",
                                   "", "2,2 $ Fleurs"}));
  // Nothing is reported on the error stream, since no check runs.
  EXPECT_EQ(r.erreur, "");
}

TEST_F(CommandeApply, ConfigurationLinesAreTheOrders) {
  // Each line of the configuration file is one order; the chain a→b→c shows that both ran, in
  // order.
  ecrire("ordres.cfg", "Remplacement simple(a^b)\nRemplacement simple(b^c)\n");
  ecrire("cle.txt", fichierCrLf({"a"}));
  const ResultatCli r = lancer({"apply", "-c", "ordres.cfg", "-o", "sortie.txt", "--history", "histo.txt", "cle.txt"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(lire("sortie.txt"), fichierCrLf({"c"}));
  const std::string histo = lire("histo.txt");
  // The history has one step per order, numbered from 0.
  EXPECT_NE(histo.find("Etape faite : remplace ... par ... n\xB0"
                       "0"),
            std::string::npos);
  EXPECT_NE(histo.find("Etape faite : remplace ... par ... n\xB0"
                       "1"),
            std::string::npos);
  // No copy step appears in the history.
  EXPECT_EQ(histo.find("Copier"), std::string::npos);
}

TEST_F(CommandeApply, ParseFailureWritesTheLinesAsTheyStandAndExitsTwo) {
  ecrire("cle.txt", fichierCrLf({"a"}));
  // The second order cannot be parsed, so the third is never reached.
  const ResultatCli r = lancer({"apply", "-e", "Remplacement simple(a^b)", "-e", "Num\xC3\xA9rotation(x^.)", "-e",
                                "Remplacement simple(b^c)", "cle.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.erreur, "'x' n'est pas une valeur enti\xC3\xA8re correcte\n");
  // The output holds the lines as the first order left them.
  EXPECT_EQ(r.sortie, fichierCrLf({"b"}));
}

TEST_F(CommandeApply, LineWithoutNumberIsLeftWhenTheActionWouldAsk) {
  ecrire("cle.txt", fichierCrLf({"12 Feuilles", "rondes", "13 Tiges"}));
  // This action would ask about the unnumbered line "rondes"; here it is left unchanged and the
  // command still succeeds.
  const ResultatCli r = lancer({"apply", "-e",
                                "Pas de num\xC3\xA9ro au d\xC3\xA9"
                                "but(4^-)",
                                "cle.txt"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(r.sortie, fichierCrLf({"12 Feuilles", "rondes", "13 Tiges"}));
}

TEST_F(CommandeApply, NoOrderWritesTheFileBack) {
  // A lone CR counts as a line break, and the lines are written back with CRLF.
  ecrire("cle.txt", "a\rb\n");
  const ResultatCli r = lancer({"apply", "-"}, "cle.txt");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie, fichierCrLf({"a", "b"}));
}

TEST_F(CommandeApply, OrdersAndConfigurationTogetherAreRefused) {
  ecrire("ordres.cfg", "Remplacement simple(a^b)\n");
  ecrire("cle.txt", fichierCrLf({"a"}));
  // -e and -c together are a usage error: exit code 2, with nothing written to the output.
  const ResultatCli r = lancer({"apply", "-e", "Remplacement simple(a^c)", "-c", "ordres.cfg", "cle.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.sortie, "");
}

}  // namespace
}  // namespace arbolys::test
