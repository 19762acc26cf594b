// arbolys-cli styles and run --style: the library of house styles from the command line.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/ExecutionCli.h"

namespace arbolys::test {
namespace {

using CommandeStyles = ExecutionCli;

// Drives the program's library of house styles: listing it, finding it from where the program
// sits, showing one style, and converting keys with run --style. The style is either chosen by
// name or ranked with "auto". When no style fits, the reader of printed keys takes over. The
// chosen style and the ranking go to the error output, while the converted key goes to standard
// output in CRLF lines. BibliothequeCopiee copies the program next to a styles folder of its own,
// which is then filled with pipes or with thousands of styles. Its runs are wrapped in a time
// limit, so a hang shows up as a failure.
TEST_F(CommandeStyles, ListsTheLibraryOneStylePerLine) {
  const ResultatCli r = lancer({"styles"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  // rfind at position 0 checks a prefix: the listing must start with the "predefini" line. Each
  // line is a style name followed by a tab.
  EXPECT_EQ(r.sortie.rfind("predefini\t", 0), 0u);
  EXPECT_NE(r.sortie.find("\nkeybase-tabulations\t"), std::string::npos);
  EXPECT_NE(r.sortie.find("\ntiret\t"), std::string::npos);
}

// The program finds its library from its own place: copied with its styles beside it (a moved
// build tree) or laid out as installed (bin/ and share/arbolys/styles), it still lists them; a
// copy without any library says so.
TEST_F(CommandeStyles, ACopyOfTheProgramElsewhereStillFindsItsStyles) {
  namespace fs = std::filesystem;
  // The styles folder that the build puts beside the program. Every copy made here takes its
  // styles from it.
  const fs::path source = fs::path(programme()).parent_path() / "styles";
  ASSERT_TRUE(fs::is_directory(source)) << "the build copies the styles beside the program";
  // Copies the program into `bin` under the scratch folder and, when `styles` is not empty, copies
  // the library to that path. It returns the path of the copy to run.
  const auto copier = [&](const std::string& bin, const std::string& styles) {
    fs::create_directories(dossier / bin);
    fs::copy_file(programme(), dossier / bin / "arbolys-cli");
    if (!styles.empty()) {
      fs::create_directories((dossier / styles).parent_path());
      fs::copy(source, dossier / styles, fs::copy_options::recursive);
    }
    return (dossier / bin / "arbolys-cli").string();
  };
  // First layout: styles beside the program. Second layout: bin/ next to share/arbolys/styles.
  for (const auto& [bin, styles] :
       {std::pair{"deplace", "deplace/styles"}, std::pair{"racine/usr/bin", "racine/usr/share/arbolys/styles"}}) {
    const ResultatCli r = lancerProgramme(copier(bin, styles), {"styles"});
    EXPECT_EQ(r.code, 0) << bin << ": " << r.erreur;
    EXPECT_EQ(r.sortie.rfind("predefini\t", 0), 0u) << bin;
    EXPECT_NE(r.sortie.find("\ntiret\t"), std::string::npos) << bin;
  }
  // A copy with no library must fail and say that the styles cannot be found.
  const ResultatCli seul = lancerProgramme(copier("seul", ""), {"styles"});
  EXPECT_NE(seul.code, 0);
  EXPECT_NE(seul.erreur.find("styles introuvable"), std::string::npos) << seul.erreur;
}

TEST_F(CommandeStyles, ShowsTheOrdersAndTheExampleOfOneStyle) {
  const ResultatCli r = lancer({"styles", "tiret"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_NE(r.sortie.find("Couplets en texte(2^0)"), std::string::npos);
  EXPECT_NE(r.sortie.find("Apr\xC3\xA8s :"), std::string::npos);
  // An unknown style name is a usage error, exit status 2.
  EXPECT_EQ(lancer({"styles", "inconnu"}).code, 2);
}

TEST_F(CommandeStyles, AutoChoosesTheTableStyleAndTellsTheRanking) {
  // A three-column table with a header and one Windows-1252 byte. The output keeps that byte
  // unchanged.
  ecrire("cle.txt",
         fichierCrLf({"from\tstatement\tto",
                      "1\tFeuilles oppos\xE9"
                      "es\t2",
                      "1\tFeuilles alternes\tQuercus", "2\tFleurs jaunes\tAcer", "2\tFleurs blanches\tNegundo"}));
  const ResultatCli r = lancer({"run", "--style", "auto", "cle.txt"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(r.sortie, fichierCrLf({"1,2 $ Feuilles oppos\xE9"
                                   "es",
                                   "1,0 $ Feuilles alternes $ Quercus", "2,0 $ Fleurs jaunes $ Acer",
                                   "2,0 $ Fleurs blanches $ Negundo"}));
  // The error output starts with the chosen style. Ranking lines follow, each indented by two
  // spaces as name, tab, then figures.
  EXPECT_EQ(r.erreur.rfind("style : keybase-tabulations", 0), 0u) << r.erreur;
  EXPECT_NE(r.erreur.find("\n  keybase-tabulations\t0\t3\t0\n"), std::string::npos) << r.erreur;
  EXPECT_NE(r.erreur.find("\n  predefini\t"), std::string::npos);
}

TEST_F(CommandeStyles, ANamedStyleIsForcedAndAnUnknownOneRefused) {
  // Leads labelled "1." and "1'." with dot leaders before the end of each lead. The style is
  // forced with "primes" instead of ranked.
  ecrire("cle.txt", fichierCrLf({"1. Feuilles ..... 2", "1'. Tiges ..... Quercus", "2. Fleurs ..... Acer",
                                 "2'. Racines ..... Fagus"}));
  const ResultatCli r = lancer({"run", "--style", "primes", "cle.txt"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(r.sortie,
            fichierCrLf({"1,2 $ Feuilles", "1,0 $ Tiges $ Quercus", "2,0 $ Fleurs $ Acer", "2,0 $ Racines $ Fagus"}));
  const ResultatCli inconnu = lancer({"run", "--style", "aucun", "cle.txt"});
  EXPECT_EQ(inconnu.code, 2);
  EXPECT_NE(inconnu.erreur.find("style inconnu : aucun"), std::string::npos);
  // --style together with an order file given by -c is refused as a usage error.
  EXPECT_EQ(lancer({"run", "--style", "primes", "-c", "cle.txt", "cle.txt"}).code, 2);
}

TEST_F(CommandeStyles, AKeyThatNoStyleReadsIsRefusedWithTheClosestStyle) {
  // Two lines of prose: exit status 1, and the message still names the nearest style.
  ecrire("cle.txt", fichierCrLf({"Ceci n'est pas une cl\xE9.", "Juste deux lignes de prose."}));
  const ResultatCli r = lancer({"run", "--style", "auto", "cle.txt"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.erreur.find("aucun style de la biblioth\xC3\xA8que"), std::string::npos) << r.erreur;
  EXPECT_NE(r.erreur.find("le plus proche est"), std::string::npos) << r.erreur;
}

// A key that no house style reads, indented with no labels, its end-points in a right-hand
// column: the reader of printed keys reads it, says what it read and how sure it is.
TEST_F(CommandeStyles, AutoReadsAPrintedKeyThatNoStyleReads) {
  // A title, blank lines, two levels of indentation and a lead wrapped onto a second line before
  // its end column.
  ecrire("cle.txt", fichierCrLf({"Key to the genera", "", "  Woody plants.", "",
                                 "    Leaves simple, entire                      OLEACEAE, 341", "",
                                 "    Leaves compound, with many small",
                                 "    leaflets                              Rosa, in ROSACEAE, 162", "", "  Herbs.", "",
                                 "    Flowers in heads                                 12, 13, 14", "",
                                 "    Flowers solitary                               LILIACEAE, 88"}));
  const ResultatCli r = lancer({"run", "--style", "auto", "cle.txt"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  // The title becomes a "Rem" line. The two outer lines form couplet 1 and lead to couplets 2 and
  // 3. The wrapped "leaflets" line is joined to the lead above it.
  EXPECT_EQ(r.sortie, fichierCrLf({"Rem Key to the genera", "1,2 $ Woody plants.", "1,3 $ Herbs.",
                                   "2,0 $ Leaves simple, entire $ OLEACEAE, 341",
                                   "2,0 $ Leaves compound, with many small leaflets $ Rosa, in ROSACEAE, 162",
                                   "3,0 $ Flowers in heads $ 12, 13, 14", "3,0 $ Flowers solitary $ LILIACEAE, 88"}));
  EXPECT_EQ(r.erreur.rfind("style : lecture", 0), 0u) << r.erreur;
  EXPECT_NE(r.erreur.find("lecture : \xC3\xA9tiquettes aucune (retrait), fin de branche : suite d'espaces"),
            std::string::npos)
      << r.erreur;
  EXPECT_NE(r.erreur.find("confiance 100 %"), std::string::npos) << r.erreur;
  // --lang en before the sub-command gives the same report in English.
  const ResultatCli en = lancer({"--lang", "en", "run", "--style", "auto", "cle.txt"});
  EXPECT_NE(en.erreur.find("reading: labels none (indentation), lead end: run of spaces"), std::string::npos)
      << en.erreur;
}

// The reader's best reading is no coherent key: the line where it breaks, and exit status 1.
TEST_F(CommandeStyles, AutoSaysWhereTheBestReadingBreaks) {
  ecrire("cle.txt", fichierCrLf({"Trees.", "  Bark smooth                     Levia", "  Bark rough and furrowed.",
                                 "Herbs.", "  Flowers blue                    Caerula", "  Flowers white or pink."}));
  const ResultatCli r = lancer({"run", "--style", "auto", "cle.txt"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.erreur.find("se rompt ligne 3 : branche sans fin ni sous-couplet"), std::string::npos) << r.erreur;
}

// A copy of the program with a library of its own beside it, made by `remplir` in the folder given.
class BibliothequeCopiee : public CommandeStyles {
 protected:
  // Creates copie/styles in the scratch folder and copies the program into copie. `remplir` then
  // fills the styles folder before the copy's path is returned.
  template <typename F>
  std::string copier(F remplir) {
    namespace fs = std::filesystem;
    fs::create_directories(dossier / "copie" / "styles");
    fs::copy_file(programme(), dossier / "copie" / "arbolys-cli");
    remplir(dossier / "copie" / "styles");
    return (dossier / "copie" / "arbolys-cli").string();
  }
  // `arbolys-cli ARGS`, stopped after a while; 124 when it had to be stopped.
  ResultatCli lancerBorne(const std::string& cli, std::vector<std::string> arguments) const {
    // Puts "20" and the program in front of the arguments, so the command run is `timeout 20
    // arbolys-cli ARGS`.
    arguments.insert(arguments.begin(), {"20", cli});
    return lancerProgramme("timeout", arguments);
  }
};

// Named pipes among the styles (an order list, a description) are refused at once, never waited on;
// the other styles are listed and used.
TEST_F(BibliothequeCopiee, NamedPipesAmongTheStylesBlockNothing) {
  namespace fs = std::filesystem;
  // Copies the real styles, adds a pipe as an order file, and replaces the tiret style's .style
  // file with a pipe. Opening a pipe for reading waits for a writer, so any attempt to read one
  // would hang until the time limit.
  const std::string cli = copier([&](const fs::path& styles) {
    fs::copy(fs::path(programme()).parent_path() / "styles", styles);
    ASSERT_EQ(::mkfifo((styles / "99-tube.cfg").c_str(), 0600), 0);
    fs::remove(styles / "04-tiret.style");
    ASSERT_EQ(::mkfifo((styles / "04-tiret.style").c_str(), 0600), 0);
  });
  const ResultatCli liste = lancerBorne(cli, {"styles"});
  EXPECT_EQ(liste.code, 0) << liste.erreur;
  // tiret still appears in the listing even though its .style file is a pipe. Both pipes are named
  // in the error output.
  EXPECT_NE(liste.sortie.find("\ntiret\t"), std::string::npos) << liste.sortie;
  EXPECT_NE(liste.erreur.find("99-tube.cfg \xC2\xBB : ce n'est pas un fichier ordinaire"), std::string::npos)
      << liste.erreur;
  EXPECT_NE(liste.erreur.find("04-tiret.style \xC2\xBB : ce n'est pas un fichier ordinaire"), std::string::npos)
      << liste.erreur;
  ecrire("cle.txt", fichierCrLf({"1. Feuilles ..... 2", "1'. Tiges ..... Quercus", "2. Fleurs ..... Acer",
                                 "2'. Racines ..... Fagus"}));
  // The ranked choice and the forced choice must both convert the key in the same way.
  for (const char* style : {"auto", "primes"}) {
    const ResultatCli r = lancerBorne(cli, {"run", "--style", style, "cle.txt"});
    EXPECT_EQ(r.code, 0) << style << ": " << r.erreur;
    EXPECT_EQ(r.sortie,
              fichierCrLf({"1,2 $ Feuilles", "1,0 $ Tiges $ Quercus", "2,0 $ Fleurs $ Acer", "2,0 $ Racines $ Fagus"}))
        << style;
  }
}

// Ten thousand styles run a few at a time: within an address space of 1.5 GB, where one thread per
// style could not even start.
TEST_F(BibliothequeCopiee, TenThousandStylesRankWithinAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
  // The address-space limit below would stop a build instrumented with AddressSanitizer.
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
  namespace fs = std::filesystem;
  const std::string cli = copier([&](const fs::path& styles) {
    // Styles s100000 to s109999, all with the same single order. The names all have the same
    // length, so their alphabetical order is also their numeric order.
    for (int k = 0; k < 10000; ++k) {
      const std::string nom = "s" + std::to_string(100000 + k);
      std::ofstream(styles / (nom + ".cfg")) << "Couplets en texte(0^0)\r\n";
    }
  });
  ecrire("cle.txt", fichierCrLf({"1. Feuilles ..... 2", "1'. Tiges ..... Quercus", "2. Fleurs ..... Acer",
                                 "2'. Racines ..... Fagus"}));
  // The shell's ulimit -v counts in kilobytes, so 1500000 is about 1.5 GB. exec replaces the shell
  // with timeout, so the exit status is the program's own, or timeout's when the 120 seconds run
  // out. "$0" is the copy of the program, and "$@" is the arguments after it.
  const ResultatCli r = lancerProgramme(
      "sh", {"-c", "ulimit -v 1500000 && exec timeout 120 \"$0\" \"$@\"", cli, "run", "--style", "auto", "cle.txt"});
  // Only the first 500 characters of the error output are printed, since ten thousand ranking
  // lines would flood the test log.
  EXPECT_EQ(r.code, 0) << r.erreur.substr(0, 500);
  // All the styles are alike, and the first by name, s100000, is expected to be the one reported.
  EXPECT_EQ(r.erreur.rfind("style : s100000", 0), 0u) << r.erreur.substr(0, 500);
  EXPECT_EQ(r.sortie,
            fichierCrLf({"1,2 $ Feuilles", "1,0 $ Tiges $ Quercus", "2,0 $ Fleurs $ Acer", "2,0 $ Racines $ Fagus"}));
}

}  // namespace
}  // namespace arbolys::test
