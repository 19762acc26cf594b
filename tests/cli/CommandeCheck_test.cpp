// arbolys-cli check, run as a separate program on small keys written to a temporary folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Execution {
  int code = -1;
  std::string sortie;
};

class CommandeCheck : public testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("arbolys_check_" + std::to_string(::getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }

  std::string ecrire(const std::string& nom, const std::string& contenu) {
    const fs::path chemin = dossier_ / nom;
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin.string();
  }

  static Execution lancer(const std::string& arguments) {
    const char* cli = std::getenv("ARBOLYS_CLI");
    EXPECT_NE(cli, nullptr);
    Execution e;
    FILE* f = ::popen((std::string("'") + (cli ? cli : "") + "' check " + arguments + " 2>/dev/null").c_str(), "r");
    if (f == nullptr) return e;
    std::array<char, 4096> tampon{};
    for (std::size_t n; (n = std::fread(tampon.data(), 1, tampon.size(), f)) > 0;) e.sortie.append(tampon.data(), n);
    const int statut = ::pclose(f);
    e.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return e;
  }

  fs::path dossier_;
};

// "Graminées" and "Début de la clé" in Windows-1252 in the file, UTF-8 in the JSON.
const std::string Cle =
    "1,2 $ Feuilles\r\n1,0 $ Tiges $ Rosa\r\n2,0 $ \"a\\b\" $ Viola\r\n2,CS 2 $ Gramin\xE9"
    "es\r\nCS2,0 $ Genres\r\nRem note\r\n1,3 $ x\r\n1,0 $ y $ Poa\r\n3,0 $ z $ Carex\r\n";

TEST_F(CommandeCheck, JsonComplet) {
  const auto e = lancer("--json '" + ecrire("cle.cle", Cle) + "'");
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
            "\"failure\":null}\n");
}

TEST_F(CommandeCheck, SyntaxeFautive) {
  const auto e = lancer("--json '" + ecrire("cle.cle", "1,2 $ a\r\nligne \"sans\" virgule\r\n") + "'");
  EXPECT_EQ(e.code, 1);
  EXPECT_EQ(e.sortie,
            "{\"syntax_errors\":[{\"line\":1,\"text\":\"ligne \\\"sans\\\" virgule\"}],\"names\":[],\"errors\":null,"
            "\"subkeys\":[],\"table\":[],\"trees\":[],\"failure\":null}\n");
}

TEST_F(CommandeCheck, IndiceNonEntierDonneUnEchec) {
  const auto e = lancer("--json '" + ecrire("cle.cle", "1,2 $ a\r\n1/2,0 $ b $ B\r\n") + "'");
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.sortie.find("\"failure\":\"'1/2' n'est pas une valeur enti\xC3\xA8re correcte\""), std::string::npos);
  EXPECT_NE(e.sortie.find("\"names\":[\"1] --> ERREUR   B\"]"), std::string::npos);
}

// The order file is parsed in turn, then the options win.
TEST_F(CommandeCheck, ParametresDesOrdresPuisDesOptions) {
  const std::string cle = ecrire("cle.cle", "1,2 $ a\r\n# voir\r\nSC2,0 $ T\r\n1,150 $ b\r\n150,0 $ c $ C\r\n");
  const std::string ordres = ecrire("ordres.cfg", "Commentaires(-->^# )\r\nLes renvois(... ^120^1)\r\n");
  const auto avecOrdres = lancer("--json --marker SC -c '" + ordres + "' '" + cle + "'");
  EXPECT_EQ(avecOrdres.code, 0);
  EXPECT_NE(avecOrdres.sortie.find("\"subkeys\":[\"0] D\xC3\xA9" "but de la cl\xC3\xA9\",\"2] 2 / T\"]"),
            std::string::npos);
  EXPECT_NE(avecOrdres.sortie.find("Attention erreur sur les renvois"), std::string::npos);  // Maxi 120
  const auto maxi = lancer("--json --maxi 200 --marker SC -c '" + ordres + "' '" + cle + "'");
  EXPECT_EQ(maxi.sortie.find("Attention erreur sur les renvois"), std::string::npos);
}

TEST_F(CommandeCheck, RapportLisible) {
  const auto e = lancer("'" + ecrire("cle.cle", Cle) + "'");
  EXPECT_EQ(e.code, 0);
  EXPECT_NE(e.sortie.find("Liste des noms (5) :\n  1]  Rosa\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("Sous cl\xC3\xA9 4] 2 / Genres\n  Lien : 3 valeurs, 1 erreurs\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("Lignes prises en compte : 3 / 3\n"), std::string::npos);
}

TEST_F(CommandeCheck, ErreursDUsageEtDeFichier) {
  EXPECT_EQ(lancer("'" + (dossier_ / "absent.cle").string() + "'").code, 2);
  EXPECT_EQ(lancer("--maxi 0 '" + ecrire("cle.cle", Cle) + "'").code, 2);
  EXPECT_EQ(lancer("").code, 2);
  EXPECT_EQ(lancer("-c '" + ecrire("mauvais.cfg", "Les renvois(... ^beaucoup^1)\r\n") + "' '" + ecrire("c.cle", Cle) + "'")
                .code,
            2);
}

}  // namespace
