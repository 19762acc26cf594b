// What arbolys-cli says and shows: control characters of a style or an export escaped on a
// terminal (and only there for an export), reasons of the system in French, titles that stay
// valid UTF-8 on one line.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/ExecutionCli.h"

namespace arbolys::test {
namespace {

using TerminalEtMessages = ExecutionCli;

const std::string Esc = "\x1B]0;pwned\x07";

// A lead holding an escape sequence, exported to standard output: escaped on a terminal (run
// under script(1)), written as it is into a pipe.
TEST_F(TerminalEtMessages, AnExportToATerminalHasItsControlCharactersEscaped) {
  const std::string sonnerie =
      "\x1B"
      "7\x07";
  ecrire("cle.cle", fichierCrLf({"1,0 $ a" + sonnerie + " $ Rosa", "1,0 $ b $ Iris"}));
  const ResultatCli tube = lancer({"export", "--format", "markdown", "cle.cle"});
  EXPECT_EQ(tube.code, 0) << tube.erreur;
  EXPECT_NE(tube.sortie.find(sonnerie), std::string::npos) << tube.sortie;
  const ResultatCli terminal =
      lancerProgramme("script", {"-qec", "'" + programme() + "' export --format markdown cle.cle", "/dev/null"});
  EXPECT_EQ(terminal.code, 0) << terminal.sortie;
  EXPECT_EQ(terminal.sortie.find('\x1B'), std::string::npos) << terminal.sortie;
  EXPECT_NE(terminal.sortie.find("a\\x1B"
                                 "7\\x07"),
            std::string::npos)
      << terminal.sortie;
}

// A style's name and description come from a file: listed with their escapes.
TEST_F(TerminalEtMessages, StylesAreListedWithTheirControlCharactersEscaped) {
  namespace fs = std::filesystem;
  fs::create_directories(dossier / "copie");
  fs::copy_file(programme(), dossier / "copie" / "arbolys-cli");
  fs::copy(fs::path(programme()).parent_path() / "styles", dossier / "copie" / "styles");
  std::ofstream(dossier / "copie" / "styles" / "04-tiret.style", std::ios::trunc)
      << "nom=Tiret" << Esc << "\ndescription=D" << Esc << "\n";
  const std::string cli = (dossier / "copie" / "arbolys-cli").string();
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"styles"}, {"styles", "tiret"}}) {
    const ResultatCli r = lancerProgramme(cli, arguments);
    EXPECT_EQ(r.code, 0) << r.erreur;
    EXPECT_EQ(r.sortie.find('\x1B'), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("Tiret\\x1B]0;pwned\\x07"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("D\\x1B]0;pwned\\x07"), std::string::npos) << r.sortie;
  }
}

// A full disk is said once, as a full disk, whatever the command writes.
TEST_F(TerminalEtMessages, AFullDiskIsSaidOnceAsAFullDisk) {
  for (const char* commande : {"--help", "styles"}) {
    const ResultatCli r =
        lancerProgramme("sh", {"-c", "exec \"$0\" " + std::string(commande) + " > /dev/full", programme()});
    EXPECT_EQ(r.code, 2) << commande;
    EXPECT_EQ(r.erreur,
              "arbolys-cli : impossible d'\xC3\xA9"
              "crire sur la sortie standard : le disque est plein\n")
        << commande;
  }
}

// The system's reasons in French, and in English with --lang en.
TEST_F(TerminalEtMessages, ReasonsOfTheSystemAreInTheLanguageAsked) {
  std::filesystem::create_symlink("boucle", dossier / "boucle");
  struct Cas {
    std::vector<std::string> arguments;
    const char* raison;
  };
  for (const Cas& c : {Cas{{"check", "boucle"}, "trop de niveaux de liens symboliques"},
                       Cas{{"--lang", "en", "check", "boucle"}, "too many levels of symbolic links"}}) {
    const ResultatCli r = lancer(c.arguments);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.erreur.find(c.raison), std::string::npos) << r.erreur;
  }
  const ResultatCli ferme = lancerProgramme("sh", {"-c", "exec \"$0\" check - <&-", programme()});
  EXPECT_EQ(ferme.code, 2);
  EXPECT_NE(ferme.erreur.find("descripteur de fichier invalide"), std::string::npos) << ferme.erreur;
}

// A title is a UTF-8 text on one line: bytes that are not UTF-8 are refused, a line break is a
// space (a Markdown heading would end there).
TEST_F(TerminalEtMessages, ATitleStaysValidUtf8OnOneLine) {
  ecrire("cle.cle", fichierCrLf({"1,0 $ a $ Rosa", "1,0 $ b $ Iris"}));
  const ResultatCli invalide = lancer({"export", "--format", "html", "--title", "Cl\xE9", "cle.cle"});
  EXPECT_EQ(invalide.code, 2);
  EXPECT_NE(invalide.erreur.find("n'est pas un texte UTF-8 valide"), std::string::npos) << invalide.erreur;
  EXPECT_TRUE(invalide.sortie.empty());
  const ResultatCli md = lancer({"export", "--format", "markdown", "--title", "Cl\xC3\xA9\nde\r\ntest", "cle.cle"});
  EXPECT_EQ(md.code, 0) << md.erreur;
  EXPECT_EQ(md.sortie.rfind("# Cl\xC3\xA9 de test\r\n", 0), 0u) << md.sortie;
}

}  // namespace
}  // namespace arbolys::test
