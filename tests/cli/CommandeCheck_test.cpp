// arbolys-cli check, run as a separate program on small keys written to a temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ExecutionCli.h"

namespace {

using arbolys::test::ExecutionCli;
using arbolys::test::ResultatCli;

// Runs the check sub-command as its own process on keys written into the fixture's scratch folder,
// and asserts the exit status (0, 1 or 2) and either the JSON or the readable report. The fixture
// adds two helpers: one writes a file and returns the path to put on the command line, and one
// puts "check" in front of the arguments. Some cases compare the whole JSON output, others only
// search it for one fragment. A JSON report ends with a newline.
class CommandeCheck : public ExecutionCli {
 protected:
  // Writes a file of the scratch folder and gives its path for the command line.
  std::string fichier(const std::string& nom, const std::string& contenu) {
    ecrire(nom, contenu);
    return chemin(nom);
  }
  // The arguments are taken by value, so inserting "check" at the front leaves the caller's list
  // unchanged.
  ResultatCli check(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "check");
    return lancer(arguments);
  }
};

// "Graminées" and "Début de la clé" in Windows-1252 in the file, UTF-8 in the JSON.
const std::string Cle =
    "1,2 $ Feuilles\r\n1,0 $ Tiges $ Rosa\r\n2,0 $ \"a\\b\" $ Viola\r\n2,CS 2 $ Gramin\xE9"
    "es\r\nCS2,0 $ Genres\r\nRem note\r\n1,3 $ x\r\n1,0 $ y $ Poa\r\n3,0 $ z $ Carex\r\n";

TEST_F(CommandeCheck, JsonComplet) {
  const auto e = check({"--json", fichier("cle.cle", Cle)});
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.sortie,
            "{\"syntax_errors\":[],"
            "\"names\":[\"1]  Rosa\",\"2]  Viola\",\"4] SOUS CLE : 2 / Genres\",\"7]  Poa\",\"8]  Carex\"],"
            "\"errors\":0,"
            "\"subkeys\":[\"0] D\xC3\xA9" "but de la cl\xC3\xA9\",\"4] 2 / Genres\"],"
            "\"table\":[{\"title\":\"0] D\xC3\xA9" "but de la cl\xC3\xA9\",\"lien\":{\"count\":0,\"values\":[\"1\",\"1\",\"2\",\"2\"]},"
            "\"vers\":{\"count\":0,\"values\":[\"2\"]}},"
            "{\"title\":\"4] 2 / Genres\",\"lien\":{\"count\":1,\"values\":[\"1\",\"1\",\"3\"]},"
            "\"vers\":{\"count\":0,\"values\":[\"3\"]}}],"
            "\"trees\":[{\"subkey\":\"0] D\xC3\xA9" "but de la cl\xC3\xA9\",\"message\":null,\"comments\":0,\"nodes\":4,"
            "\"extract\":4,\"roots\":["
            "{\"text\":\"1\",\"line\":1,\"image\":2,\"children\":[]},"
            "{\"text\":\"1\",\"line\":0,\"image\":0,\"children\":["
            "{\"text\":\"2\",\"line\":3,\"image\":1,\"children\":[]},"
            "{\"text\":\"2\",\"line\":2,\"image\":2,\"children\":[]}]}]},"
            "{\"subkey\":\"4] 2 / Genres\",\"message\":null,\"comments\":1,\"nodes\":3,\"extract\":3,\"roots\":["
            "{\"text\":\"1\",\"line\":7,\"image\":2,\"children\":[]},"
            "{\"text\":\"1\",\"line\":6,\"image\":0,\"children\":[{\"text\":\"3\",\"line\":8,\"image\":2,\"children\":[]}]}]}],"
            "\"failure\":null}\n");
}

TEST_F(CommandeCheck, SyntaxeFautive) {
  const auto e = check({"--json", fichier("cle.cle", "1,2 $ a\r\nligne \"sans\" virgule\r\n")});
  EXPECT_EQ(e.code, 1);
  EXPECT_EQ(e.sortie,
            "{\"syntax_errors\":[{\"line\":1,\"text\":\"ligne \\\"sans\\\" virgule\"}],\"names\":[],\"errors\":null,"
            "\"subkeys\":[],\"table\":[],\"trees\":[],\"failure\":null}\n");
}

TEST_F(CommandeCheck, IndiceNonEntierDonneUnEchec) {
  // The index "1/2" is not an integer. The run fails with a message in "failure", and the lead's
  // name is listed marked "--> ERREUR".
  const auto e = check({"--json", fichier("cle.cle", "1,2 $ a\r\n1/2,0 $ b $ B\r\n")});
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.sortie.find("\"failure\":\"'1/2' n'est pas une valeur enti\xC3\xA8re correcte\""), std::string::npos);
  EXPECT_NE(e.sortie.find("\"names\":[\"1] --> ERREUR   B\"]"), std::string::npos);
}

// The order file is parsed in turn, then the options win.
TEST_F(CommandeCheck, ParametresDesOrdresPuisDesOptions) {
  // The key marks a subkey with "SC" and sends lead "1,150" to couplet 150. The order file sets
  // "#" as the comment mark and sets the cross-reference limit.
  const std::string cle = fichier("cle.cle", "1,2 $ a\r\n# voir\r\nSC2,0 $ T\r\n1,150 $ b\r\n150,0 $ c $ C\r\n");
  const std::string ordres = fichier("ordres.cfg", "Commentaires(-->^# )\r\nLes renvois(... ^120^1)\r\n");
  // --marker SC is what makes "SC2,0" read as a subkey head.
  const auto avecOrdres = check({"--json", "--marker", "SC", "-c", ordres, cle});
  EXPECT_EQ(avecOrdres.code, 0);
  EXPECT_NE(avecOrdres.sortie.find("\"subkeys\":[\"0] D\xC3\xA9" "but de la cl\xC3\xA9\",\"2] 2 / T\"]"),
            std::string::npos);
  EXPECT_NE(avecOrdres.sortie.find("Attention erreur sur les renvois"), std::string::npos);  // Maxi 120
  // With --maxi 200 given after the order file, 150 is within the limit, so the warning goes away.
  // This shows the option overrides the order file.
  const auto maxi = check({"--json", "--maxi", "200", "--marker", "SC", "-c", ordres, cle});
  EXPECT_EQ(maxi.sortie.find("Attention erreur sur les renvois"), std::string::npos);
}

TEST_F(CommandeCheck, RapportLisible) {
  // Without --json the same key gives the readable report.
  const auto e = check({fichier("cle.cle", Cle)});
  EXPECT_EQ(e.code, 0);
  EXPECT_NE(e.sortie.find("Liste des noms (5) :\n  1]  Rosa\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("Sous cl\xC3\xA9 4] 2 / Genres\n  Lien : 3 valeurs, 1 erreurs\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("Lignes prises en compte : 3 / 3\n"), std::string::npos);
}

TEST_F(CommandeCheck, ErreursDUsageEtDeFichier) {
  // Exit status 2 for a missing file, for --maxi 0, for no argument at all, and for an order file
  // whose limit ("beaucoup") is not a number.
  EXPECT_EQ(check({chemin("absent.cle")}).code, 2);
  EXPECT_EQ(check({"--maxi", "0", fichier("cle.cle", Cle)}).code, 2);
  EXPECT_EQ(check({}).code, 2);
  EXPECT_EQ(check({"-c", fichier("mauvais.cfg", "Les renvois(... ^beaucoup^1)\r\n"), fichier("c.cle", Cle)})
                .code,
            2);
}

}  // namespace
