// arbolys-cli check, run as a separate program on small keys written to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/ExecutionCli.h"

namespace {

using arbolys::test::ExecutionCli;
using arbolys::test::ResultatCli;

class CommandeCheck : public ExecutionCli {
 protected:
  // Writes a file of the scratch folder and gives its path for the command line.
  std::string fichier(const std::string& nom, const std::string& contenu) {
    ecrire(nom, contenu);
    return chemin(nom);
  }
  ResultatCli check(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "check");
    return lancer(arguments);
  }
};

// "Graminées" and "Début de la clé" in Windows-1252 in the file, UTF-8 in the JSON.
const std::string Cle =
    "1,2 $ Feuilles\r\n1,0 $ Tiges $ Rosa\r\n2,0 $ \"a\\b\" $ Viola\r\n2,CS 2 $ Gramin\xE9"
    "es\r\nCS2,0 $ Genres\r\nRem note\r\n1,3 $ x\r\n1,0 $ y $ Poa\r\n3,0 $ z $ Carex\r\n";

TEST_F(CommandeCheck, FullJson) {
  const auto e = check({"--json", fichier("cle.cle", Cle)});
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(
      e.sortie,
      "{\"syntax_errors\":[],"
      "\"names\":[\"1]  Rosa\",\"2]  Viola\",\"4] SOUS CLE : 2 / Genres\",\"7]  Poa\",\"8]  Carex\"],"
      "\"errors\":0,"
      "\"subkeys\":[\"0] D\xC3\xA9"
      "but de la cl\xC3\xA9\",\"4] 2 / Genres\"],"
      "\"table\":[{\"title\":\"0] D\xC3\xA9"
      "but de la cl\xC3\xA9\",\"lien\":{\"count\":0,\"values\":[\"1\",\"1\",\"2\",\"2\"]},"
      "\"vers\":{\"count\":0,\"values\":[\"2\"]}},"
      "{\"title\":\"4] 2 / Genres\",\"lien\":{\"count\":1,\"values\":[\"1\",\"1\",\"3\"]},"
      "\"vers\":{\"count\":0,\"values\":[\"3\"]}}],"
      "\"trees\":[{\"subkey\":\"0] D\xC3\xA9"
      "but de la cl\xC3\xA9\",\"message\":null,\"comments\":0,\"nodes\":4,"
      "\"extract\":4,\"roots\":["
      "{\"text\":\"1\",\"line\":1,\"image\":2,\"children\":[]},"
      "{\"text\":\"1\",\"line\":0,\"image\":0,\"children\":["
      "{\"text\":\"2\",\"line\":3,\"image\":1,\"children\":[]},"
      "{\"text\":\"2\",\"line\":2,\"image\":2,\"children\":[]}]}],"
      "\"flat\":[{\"id\":0,\"parent\":null,\"text\":\"1\",\"line\":1,\"image\":2},"
      "{\"id\":1,\"parent\":null,\"text\":\"1\",\"line\":0,\"image\":0},"
      "{\"id\":2,\"parent\":1,\"text\":\"2\",\"line\":3,\"image\":1},"
      "{\"id\":3,\"parent\":1,\"text\":\"2\",\"line\":2,\"image\":2}]},"
      "{\"subkey\":\"4] 2 / Genres\",\"message\":null,\"comments\":1,\"nodes\":3,\"extract\":3,\"roots\":["
      "{\"text\":\"1\",\"line\":7,\"image\":2,\"children\":[]},"
      "{\"text\":\"1\",\"line\":6,\"image\":0,\"children\":[{\"text\":\"3\",\"line\":8,\"image\":2,\"children\":[]}]}],"
      "\"flat\":[{\"id\":0,\"parent\":null,\"text\":\"1\",\"line\":7,\"image\":2},"
      "{\"id\":1,\"parent\":null,\"text\":\"1\",\"line\":6,\"image\":0},"
      "{\"id\":2,\"parent\":1,\"text\":\"3\",\"line\":8,\"image\":2}]}],"
      "\"failure\":null,"
      "\"anomalies\":[{\"kind\":\"couplet-un-choix\",\"severity\":\"erreur\",\"subkey\":\"4] 2 / Genres\","
      "\"lines\":[8],\"couplets\":[\"3\"],\"message\":\"Le couplet 3 n'a qu'un seul choix (ligne 8).\"}],"
      "\"end_points\":[{\"line\":1,\"name\":\"Rosa\",\"authority\":\"\",\"remark\":\"\"},"
      "{\"line\":2,\"name\":\"Viola\",\"authority\":\"\",\"remark\":\"\"},"
      "{\"line\":7,\"name\":\"Poa\",\"authority\":\"\",\"remark\":\"\"},"
      "{\"line\":8,\"name\":\"Carex\",\"authority\":\"\",\"remark\":\"\"}],\"figures\":[]}\n");
}

TEST_F(CommandeCheck, FaultySyntax) {
  const auto e = check({"--json", fichier("cle.cle", "1,2 $ a\r\nligne \"sans\" virgule\r\n")});
  EXPECT_EQ(e.code, 1);
  EXPECT_EQ(e.sortie,
            "{\"syntax_errors\":[{\"line\":1,\"text\":\"ligne \\\"sans\\\" virgule\"}],\"names\":[],\"errors\":null,"
            "\"subkeys\":[],\"table\":[],\"trees\":[],\"failure\":null,\"anomalies\":[],\"end_points\":[],"
            "\"figures\":[]}\n");
}

TEST_F(CommandeCheck, IndiceThatIsNotAWholeNumberFails) {
  const auto e = check({"--json", fichier("cle.cle", "1,2 $ a\r\n1/2,0 $ b $ B\r\n")});
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.sortie.find("\"failure\":\"'1/2' n'est pas une valeur enti\xC3\xA8re correcte\""), std::string::npos);
  EXPECT_NE(e.sortie.find("\"names\":[\"1] --> ERREUR   B\"]"), std::string::npos);
}

// A number past 32 bits is read clamped, as the orders read numbers: the key is above Maxi, said
// as for any number above it, and nothing is refused as "no whole number".
TEST_F(CommandeCheck, NumbersPast32BitsAreReadClampedAndReportedOnce) {
  for (const char* cle : {"4294967297,0 $ a $ b\r\n", "1,4294967297 $ a\r\n1,0 $ b $ B\r\n"}) {
    const auto e = check({"--json", fichier("cle.cle", cle)});
    EXPECT_EQ(e.code, 0) << cle << e.sortie;
    EXPECT_EQ(e.sortie.find("n'est pas une valeur enti"), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("\"failure\":null"), std::string::npos) << e.sortie;
    const auto maxi = e.sortie.find("depasse-maxi");
    EXPECT_NE(maxi, std::string::npos) << e.sortie;
    EXPECT_EQ(e.sortie.find("depasse-maxi", maxi + 1), std::string::npos) << e.sortie;
  }
}

// The order file is parsed in turn, then the options win.
TEST_F(CommandeCheck, OrderParametersThenOptions) {
  const std::string cle = fichier("cle.cle", "1,2 $ a\r\n# voir\r\nSC2,0 $ T\r\n1,150 $ b\r\n150,0 $ c $ C\r\n");
  const std::string ordres = fichier("ordres.cfg", "Commentaires(-->^# )\r\nLes renvois(... ^120^1)\r\n");
  const auto avecOrdres = check({"--json", "--marker", "SC", "-c", ordres, cle});
  EXPECT_EQ(avecOrdres.code, 0);
  EXPECT_NE(avecOrdres.sortie.find("\"subkeys\":[\"0] D\xC3\xA9"
                                   "but de la cl\xC3\xA9\",\"2] 2 / T\"]"),
            std::string::npos);
  EXPECT_NE(avecOrdres.sortie.find("Attention erreur sur les renvois"), std::string::npos);  // Maxi 120
  const auto maxi = check({"--json", "--maxi", "200", "--marker", "SC", "-c", ordres, cle});
  EXPECT_EQ(maxi.sortie.find("Attention erreur sur les renvois"), std::string::npos);
}

TEST_F(CommandeCheck, ReadableReport) {
  const auto e = check({fichier("cle.cle", Cle)});
  EXPECT_EQ(e.code, 0);
  EXPECT_NE(e.sortie.find("Liste des noms (5) :\n  1]  Rosa\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("Sous cl\xC3\xA9 4] 2 / Genres\n  Lien : 3 valeurs, 1 erreurs\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("Lignes prises en compte : 3 / 3\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("\nAnomalies (1) :\n  erreur couplet-un-choix [4] 2 / Genres] : Le couplet 3 n'a qu'un "
                          "seul choix (ligne 8).\n"),
            std::string::npos);
}

// --strict fails on an anomaly of severity "erreur" or on a marked name; warnings pass.
TEST_F(CommandeCheck, StrictExitCodes) {
  struct CasStrict {
    std::string cle;
    int sansStrict;
    int avecStrict;
  };
  const std::vector<CasStrict> cas = {
      {Cle, 0, 1},                                                                  // a couplet of one lead
      {"1,2 $ a\r\n1,0 $ b $ Rosa\r\n2,0 $ c $ Viola\r\n2,0 $ d $ Poa\r\n", 0, 0},  // sound
      {"1,0 $ a $ Rosa\r\n1,0 $ b $ Rosa\r\n", 0, 0},                               // warnings only
      // Couplet 3 reached only from below: a warning, but its names are marked.
      {"1,0 $ a $ R\r\n1,2 $ b\r\n3,0 $ c $ V\r\n3,0 $ d $ P\r\n2,3 $ e\r\n2,0 $ f $ C\r\n", 0, 1},
      {"1,2 $ a\r\nsans virgule\r\n", 1, 1},  // syntax error
  };
  for (const auto& c : cas) {
    const std::string f = fichier("cle.cle", c.cle);
    EXPECT_EQ(check({f}).code, c.sansStrict) << c.cle;
    EXPECT_EQ(check({"--strict", f}).code, c.avecStrict) << c.cle;
  }
}

// The sample key, run through the predefined orders, has two names whose path is broken: its
// sub-key 2 leads from couplet 3 to a couplet 6 that does not exist, and its couplet 5 hangs
// from nothing.
TEST_F(CommandeCheck, SampleKeyBrokenNamesExplained) {
  const char* source = std::getenv("ARBOLYS_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::string cle = chemin("exemple.cle");
  ASSERT_EQ(lancer({"run", std::string(source) + "/samples/cle-exemple.txt", "-o", cle}).code, 0);
  const auto e = check({"--json", cle});
  EXPECT_EQ(e.code, 0);
  EXPECT_NE(e.sortie.find("\"errors\":2,"), std::string::npos);
  const auto debut = e.sortie.find("\"anomalies\":");
  ASSERT_NE(debut, std::string::npos);
  const std::string anomalies = e.sortie.substr(debut);
  EXPECT_NE(anomalies.find("{\"kind\":\"renvoi-absent\",\"severity\":\"erreur\""), std::string::npos) << anomalies;
  EXPECT_NE(anomalies.find("renvoie au couplet 6, qui n'existe pas dans la sous-cl\xC3\xA9 2."), std::string::npos)
      << anomalies;
  EXPECT_NE(anomalies.find("{\"kind\":\"couplet-orphelin\""), std::string::npos) << anomalies;
  EXPECT_EQ(check({"--strict", cle}).code, 1);
}

TEST_F(CommandeCheck, UsageAndFileErrors) {
  EXPECT_EQ(check({chemin("absent.cle")}).code, 2);
  EXPECT_EQ(check({"--maxi", "0", fichier("cle.cle", Cle)}).code, 2);
  EXPECT_EQ(check({}).code, 2);
  EXPECT_EQ(check({"-c", fichier("mauvais.cfg", "Les renvois(... ^beaucoup^1)\r\n"), fichier("c.cle", Cle)}).code, 2);
}

// Each end-point apart from its authority and remark, beside the names list; the figures table
// beside the key checked: a missing image and a couplet the key lacks are errors with their line.
TEST_F(CommandeCheck, EndPointsApartAndFiguresChecked) {
  fichier("image.png", "PNG");
  const std::string cle =
      fichier("cle.cle", "1,0 $ a $ Fraxinus excelsior L., p. 118\r\n1,0 $ b $ Poa annua (grass)\r\n");
  auto e = check({"--json", cle});
  EXPECT_EQ(e.code, 0) << e.sortie;
  EXPECT_NE(e.sortie.find("\"names\":[\"0]  Fraxinus excelsior L., p. 118\",\"1]  Poa annua (grass)\"]"),
            std::string::npos);
  EXPECT_NE(e.sortie.find("\"end_points\":[{\"line\":0,\"name\":\"Fraxinus excelsior\",\"authority\":\"L.\","
                          "\"remark\":\"p. 118\"},{\"line\":1,\"name\":\"Poa annua\",\"authority\":\"\","
                          "\"remark\":\"(grass)\"}],\"figures\":[]"),
            std::string::npos)
      << e.sortie;
  fichier("cle.figures.tsv",
          "couplet\tlead\tfile\tcaption\n1\t1\timage.png\tA leaf\n1\t2\tabsente.png\tx\n7\t1\timage.png\ty\n");
  e = check({cle});
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.sortie.find("ligne 3 : fichier introuvable : absente.png"), std::string::npos) << e.sortie;
  EXPECT_NE(e.sortie.find("ligne 4 : la clé n'a pas de branche 1 au couplet 7"), std::string::npos) << e.sortie;
  EXPECT_EQ(e.sortie.find("ligne 2 "), std::string::npos) << e.sortie;
}

}  // namespace
