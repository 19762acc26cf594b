// arbolys-cli renumber, export and import, through the program as users run it.
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "cli/ExecutionCli.h"

namespace arbolys::test {
namespace {

using CommandesPublication = ExecutionCli;

// Runs renumber, export and import through the real program and checks the files they write byte
// for byte. A key with syntax errors gets exit status 1 and a usage or table error gets 2, and in
// both cases no output file is created. Exports to KeyBase are imported back and must give the
// same key. A table of empty columns is read under an address-space limit. When a folder of
// published keys is found from environment variables, each key is imported or converted, checked,
// exported to every format and renumbered, and the results are checked for line width, leftover
// emphasis marks, French words in English keys, and overfull lines from pdflatex.
const std::vector<std::string> CleDesordre{"Rem titre",   "1,3 $ a",     "1,2 $ b",    "2,0 $ c $ X",
                                           "2,0 $ d $ Y", "3,0 $ e $ Z", "3,0 $ f $ X"};

TEST_F(CommandesPublication, RenumberWritesTheKeyAndTheTable) {
  ecrire("cle.cle", fichierCrLf(CleDesordre));
  // Renumbering follows the order in which couplets are reached from couplet 1. Lead a goes to old
  // couplet 3, which becomes 2, and lead b goes to old couplet 2, which becomes 3. Their leads
  // move with them.
  const ResultatCli r = lancer({"renumber", "cle.cle", "-o", "nouvelle.cle", "--table", "table.tsv"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(lire("nouvelle.cle"), fichierCrLf({"Rem titre", "1,2 $ a", "1,3 $ b", "2,0 $ e $ Z", "2,0 $ f $ X",
                                               "3,0 $ c $ X", "3,0 $ d $ Y"}));
  // The table has one row per couplet, in the new order. The first column (cle) is empty for the
  // main key.
  EXPECT_EQ(lire("table.tsv"), "cle\tancien\tnouveau\r\n\t1\t1\r\n\t3\t2\r\n\t2\t3\r\n");
  // Once more: nothing moves.
  EXPECT_EQ(lancer({"renumber", "nouvelle.cle", "-o", "encore.cle"}).code, 0);
  EXPECT_EQ(lire("encore.cle"), lire("nouvelle.cle"));
}

TEST_F(CommandesPublication, KeyWithSyntaxErrorsIsRefusedAndNothingWritten) {
  // "1 2 b" has no comma or "$", so the key is refused before anything is written.
  ecrire("cle.cle", fichierCrLf({"1,2 $ a", "1 2 b"}));
  for (const std::vector<std::string>& commande :
       {std::vector<std::string>{"renumber", "cle.cle", "-o", "sortie"},
        std::vector<std::string>{"export", "--format", "html", "cle.cle", "-o", "sortie"}}) {
    const ResultatCli r = lancer(commande);
    EXPECT_EQ(r.code, 1) << commande[0];
    EXPECT_NE(r.erreur.find("erreur de syntaxe : \n1 2 b"), std::string::npos) << r.erreur;
    EXPECT_NE(r.erreur.find("rien n'est écrit"), std::string::npos) << r.erreur;
    EXPECT_FALSE(existe("sortie"));
  }
}

TEST_F(CommandesPublication, ExportWritesUtf8WithTheChosenLeads) {
  ecrire("cle.cle", fichierCrLf({"1,2 $ Feuilles oppos\xE9"
                                 "es",
                                 "1,0 $ Feuilles altern\xE9"
                                 "es $ Rosa",
                                 "2,0 $ a $ X", "2,0 $ b $ Y"}));
  // Input in Windows-1252 comes out as UTF-8. With --backrefs, "2(1)." marks couplet 2 as reached
  // from couplet 1.
  const ResultatCli r = lancer({"export", "--format", "bracketed", "--leads", "primes", "--backrefs", "cle.cle"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_NE(r.sortie.find("1.    Feuilles opposées ."), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("1'.   Feuilles alternées ."), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("2(1). a ."), std::string::npos) << r.sortie;
}

// An unknown format, an unknown lead style, export without --format, and an import format that
// does not exist all give exit status 2. commande[1] in the failure message tells the cases apart.
TEST_F(CommandesPublication, UnknownFormatOrLeadStyleIsRefused) {
  ecrire("cle.cle", fichierCrLf({"1,0 $ a $ X"}));
  for (const std::vector<std::string>& commande :
       {std::vector<std::string>{"export", "--format", "pdf", "cle.cle"},
        std::vector<std::string>{"export", "--format", "html", "--leads", "roman", "cle.cle"},
        std::vector<std::string>{"export", "cle.cle"},
        std::vector<std::string>{"import", "--format", "html", "cle.cle"}}) {
    const ResultatCli r = lancer(commande);
    EXPECT_EQ(r.code, 2) << commande[1];
    EXPECT_NE(r.erreur.find("arbolys-cli : "), std::string::npos);
  }
}

TEST_F(CommandesPublication, KeyBaseExportThenImportGivesTheKeyBack) {
  // The key includes a subkey reached from lead "1,CS2" with its "CS2,0" head, so the round trip
  // has to keep subkeys too.
  const std::vector<std::string> cle{"1,2 $ a",
                                     "1,CS2 $ b",
                                     "2,0 $ c $ X",
                                     "2,0 $ d $ Y",
                                     "CS2,0 $ Gramin\xE9"
                                     "es",
                                     "1,0 $ e $ Z",
                                     "1,0 $ f $ X"};
  ecrire("cle.cle", fichierCrLf(cle));
  for (const std::string format : {"keybase", "keybase-csv"}) {
    ASSERT_EQ(lancer({"export", "--format", format, "cle.cle", "-o", "table"}).code, 0) << format;
    const ResultatCli r = lancer({"import", "--format", format, "table", "-o", "retour.cle"});
    EXPECT_EQ(r.code, 0) << r.erreur;
    EXPECT_EQ(lire("retour.cle"), fichierCrLf(cle)) << format;
  }
}

TEST_F(CommandesPublication, ImportReadsAUtf8TableWithAByteOrderMark) {
  // A UTF-8 byte-order mark, then UTF-8 text. The É comes out in the key as the single byte \xC9.
  ecrire("table.tsv",
         "\xEF\xBB\xBF"
         "from\tstatement\tto\n1\tÉpis longs\tPoa\n1\tÉpis courts\tBromus\n");
  const ResultatCli r = lancer({"import", "--format", "keybase", "table.tsv"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(r.sortie, fichierCrLf({"1,0 $ \xC9pis longs $ Poa", "1,0 $ \xC9pis courts $ Bromus"}));
}

TEST_F(CommandesPublication, ImportOfABadTableSaysWhyAndWritesNothing) {
  // No header row. The second row has an empty couplet number, and the error counts rows from 1.
  ecrire("table.tsv", "1\ta\t2\n\tb\tRosa\n");
  const ResultatCli r = lancer({"import", "--format", "keybase", "table.tsv", "-o", "cle.cle"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.erreur.find("table.tsv : ligne 2 : pas de numéro de couplet"), std::string::npos) << r.erreur;
  EXPECT_FALSE(existe("cle.cle"));
}

TEST_F(CommandesPublication, ImportWithAnUnclosedQuoteNamesItsLineAndWritesNothing) {
  // The quote that opens "c on row 3 is never closed. The error points to that row rather than the
  // end of the file.
  ecrire("table.tsv", "1\ta\t2\n1\tb\tRosa\n2\t\"c\tPoa\n2\td\tIris\n3\te\tX\n3\tf\tY\n4\tg\tZ\n");
  const ResultatCli r = lancer({"import", "--format", "keybase", "table.tsv", "-o", "cle.cle"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.erreur.find("table.tsv : ligne 3 : un guillemet ouvre un champ et n'est jamais fermé"), std::string::npos)
      << r.erreur;
  EXPECT_FALSE(existe("cle.cle"));
}

#if defined(__SANITIZE_ADDRESS__)
// Covers GCC's macro first, then Clang's __has_feature. The inner #if can only test __has_feature
// once the outer one knows it is defined.
constexpr bool SousAsan = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SousAsan = true;
#else
constexpr bool SousAsan = false;
#endif
#else
constexpr bool SousAsan = false;
#endif

// 20 rows of 3 million empty columns (60 MB) are read within a few times their size: the
// program runs with 400 MB of address space.
TEST_F(CommandesPublication, ImportOfRowsOfEmptyColumnsStaysWithinAFewTimesTheFile) {
  if (SousAsan) GTEST_SKIP() << "the address sanitizer reserves more than the bound";
  std::string table = "from\tstatement\tto\n";
  // Twenty rows alternating two leads of couplet 1, each followed by 3,000,000 tabs. That is about
  // 60 MB in all.
  for (int i = 0; i < 20; ++i) table += (i % 2 == 0 ? "1\ta\tRosa" : "1\tb\tPoa") + std::string(3'000'000, '\t') + "\n";
  ecrire("table.tsv", table);
  // ulimit -v 400000 is about 400 MB. "$0" is the program passed as the argument after the script.
  const ResultatCli r = lancerProgramme(
      "/bin/sh", {"-c", "ulimit -v 400000 && exec \"$0\" import --format keybase table.tsv -o cle.cle", programme()});
  EXPECT_EQ(r.code, 0) << r.erreur;
  // Every pair of rows gives two lines in the key, so the ten pairs give ten copies of those two
  // CRLF lines. The empty columns leave no trace.
  EXPECT_EQ(lire("cle.cle").size(), 10 * std::string("1,0 $ a $ Rosa\r\n1,0 $ b $ Poa\r\n").size());
}

// The published keys written for KeyBase in shared/realkeys (when that folder is beside the
// sources, or ARBOLYS_REALKEYS names it): imported, checked, then renumbered and exported to
// every format without error.
// The published keys beside the sources (never copied into the repository); empty when absent.
std::filesystem::path dossierClesReelles() {
  // ARBOLYS_REALKEYS wins when set. Otherwise the path is ../shared/realkeys from
  // ARBOLYS_SOURCE_DIR, or from the current folder when that is unset too.
  const char* source = std::getenv("ARBOLYS_SOURCE_DIR");
  const char* nomme = std::getenv("ARBOLYS_REALKEYS");
  return nomme != nullptr ? std::filesystem::path(nomme)
                          : std::filesystem::path(source != nullptr ? source : ".") / ".." / "shared" / "realkeys";
}

// Every export format. Each is run on each real key.
const std::vector<std::string> TousLesFormats{"bracketed", "indented", "markdown",   "html",
                                              "latex",     "keybase",  "keybase-csv"};

TEST_F(CommandesPublication, RealKeyBaseTablesImportAndExportToEveryFormat) {
  const std::filesystem::path dossier = dossierClesReelles();
  if (!std::filesystem::is_directory(dossier)) GTEST_SKIP() << "no real keys beside the sources";
  int vues = 0;
  // Only files whose names start with "en-keybase-" are used. ASSERT stops at the first import
  // that fails, because the later steps read cle.cle.
  for (const auto& f : std::filesystem::directory_iterator(dossier)) {
    const std::string nom = f.path().filename().string();
    if (!nom.starts_with("en-keybase-")) continue;
    ++vues;
    const ResultatCli i = lancer({"import", "--format", "keybase", f.path().string(), "-o", "cle.cle"});
    ASSERT_EQ(i.code, 0) << nom << " : " << i.erreur;
    EXPECT_EQ(lancer({"check", "cle.cle"}).code, 0) << nom;
    for (const std::string& format : TousLesFormats) {
      const ResultatCli e = lancer({"export", "--format", format, "cle.cle", "-o", "sortie"});
      EXPECT_EQ(e.code, 0) << nom << " " << format << " : " << e.erreur;
    }
    EXPECT_EQ(lancer({"renumber", "cle.cle", "-o", "renumerotee.cle"}).code, 0) << nom;
  }
  // A folder with no matching file fails the test instead of passing with nothing checked.
  EXPECT_GT(vues, 0);
}

// Every published key, in whatever house style, converted as a user would (the detected style) and then
// written in every format, renumbered, and exported again after renumbering.
TEST_F(CommandesPublication, EveryRealKeyConvertedByItsStyleExportsToEveryFormat) {
  const std::filesystem::path dossier = dossierClesReelles();
  if (!std::filesystem::is_directory(dossier)) GTEST_SKIP() << "no real keys beside the sources";
  int vues = 0;
  for (const auto& f : std::filesystem::directory_iterator(dossier)) {
    const std::string nom = f.path().filename().string();
    // Here every .txt file is a key to convert with the ranked style.
    if (f.path().extension() != ".txt") continue;
    ++vues;
    const ResultatCli r = lancer({"run", "--style", "auto", f.path().string(), "-o", "cle.cle"});
    ASSERT_EQ(r.code, 0) << nom << " : " << r.erreur;
    ASSERT_EQ(lancer({"check", "cle.cle"}).code, 0) << nom;
    for (const std::string& format : TousLesFormats) {
      const ResultatCli e = lancer({"export", "--format", format, "cle.cle", "-o", "sortie"});
      EXPECT_EQ(e.code, 0) << nom << " " << format << " : " << e.erreur;
      // Exit status 0 is not enough: each export must also write something.
      EXPECT_FALSE(lire("sortie").empty()) << nom << " " << format;
    }
    ASSERT_EQ(lancer({"renumber", "cle.cle", "-o", "renumerotee.cle"}).code, 0) << nom;
    EXPECT_EQ(lancer({"export", "--format", "html", "renumerotee.cle", "-o", "sortie"}).code, 0) << nom;
  }
  EXPECT_GT(vues, 0);
}

// Characters of a UTF-8 line.
std::size_t caracteres(const std::string& ligne) {
  // Counts the bytes that are not continuation bytes (10xxxxxx). For example, "é" is two bytes but
  // counts as one character.
  std::size_t n = 0;
  for (const char c : ligne)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The real keys of both folders, converted with the detected style, ready to publish: an English
// key gets no French word of the program's, no emphasis mark is left raw, the tables carry bare
// names, no bracketed or indented line is wider than the width, and pdflatex sets the LaTeX form
// without an overfull line. Keys that do not convert are left out (the reader's work).
TEST_F(CommandesPublication, RealKeysAreReadyToPublish) {
  const std::filesystem::path reelles = dossierClesReelles();
  if (!std::filesystem::is_directory(reelles)) GTEST_SKIP() << "no real keys beside the sources";
  // `command -v` exits with 0 only when pdflatex is found, so the LaTeX step runs only where it is
  // installed.
  const bool latex = std::system("command -v pdflatex > /dev/null 2>&1") == 0;
  // Matches "*word*" or "_word_" when it stands alone: the mark is not preceded by a letter,
  // digit, "_" or "*", its first inner character is not a space, and the closing mark is not
  // followed by a word character. "a *b* c" matches, but "x_y_z" does not, because "x" comes
  // before the first "_".
  const std::regex marque("(^|[^A-Za-z0-9_*])[_*][^ _*][^_*]*[_*]($|[^A-Za-z0-9_*])");
  int vues = 0;
  // The sibling folder realkeys-wide is read too, when it exists.
  for (const std::filesystem::path& source : {reelles, reelles.parent_path() / "realkeys-wide"}) {
    if (!std::filesystem::is_directory(source)) continue;
    for (const auto& f : std::filesystem::directory_iterator(source)) {
      const std::string nom = f.path().filename().string();
      if (f.path().extension() != ".txt" || nom == "SOURCES.txt") continue;
      // A key that fails to convert or to check is skipped, not counted as a failure.
      if (lancer({"run", "--style", "auto", f.path().string(), "-o", "cle.cle"}).code != 0) continue;
      if (lancer({"check", "cle.cle"}).code != 0) continue;
      ++vues;
      const bool anglaise = nom.starts_with("en-");
      for (const std::string& format : TousLesFormats) {
        ASSERT_EQ(lancer({"export", "--format", format, "cle.cle", "-o", "sortie"}).code, 0) << nom << " " << format;
        const std::string texte = lire("sortie");
        // These French words may appear in French keys, but never in keys whose names start with
        // "en-".
        for (const char* francais : {"Clé", "Étape", "Recommencer", "Noms encore", "lang=\"fr\"", "[french]"}) {
          if (anglaise) {
            EXPECT_EQ(texte.find(francais), std::string::npos) << nom << " " << format << " : " << francais;
          }
        }
        std::size_t debut = 0;
        while (debut < texte.size()) {
          // Splits the export at "\n" and drops a trailing "\r", so CRLF output is measured
          // without the "\r".
          std::size_t fin = texte.find('\n', debut);
          if (fin == std::string::npos) fin = texte.size();
          std::string ligne = texte.substr(debut, fin - debut);
          if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
          debut = fin + 1;
          if (format == "bracketed" || format == "indented") {
            // The width is counted in characters, not bytes, using caracteres.
            EXPECT_LE(caracteres(ligne), 80u) << nom << " " << format << " : " << ligne;
            EXPECT_FALSE(std::regex_search(ligne, marque)) << nom << " " << format << " : " << ligne;
          }
          if (format == "keybase" && ligne.find('\t') != std::string::npos) {
            // In a KeyBase row, the last tab-separated field is the end-point. It must be a bare
            // name, with no emphasis mark and no ", p." page reference.
            const std::string vers = ligne.substr(ligne.rfind('\t') + 1);
            EXPECT_FALSE(std::regex_search(vers, marque)) << nom << " : " << vers;
            EXPECT_EQ(vers.find(", p."), std::string::npos) << nom << " : " << vers;
          }
        }
        if (format == "latex" && latex) {
          ecrire("cle.tex", texte);
          // `dossier` here is the fixture's scratch folder, where cle.tex is written and where
          // pdflatex writes cle.log. -halt-on-error makes an error give a nonzero status.
          const std::string commande = "cd '" + dossier.string() +
                                       "' && pdflatex -interaction=nonstopmode -halt-on-error cle.tex > /dev/null 2>&1";
          EXPECT_EQ(std::system(commande.c_str()), 0) << nom;
          EXPECT_EQ(lire("cle.log").find("Overfull \\hbox"), std::string::npos) << nom;
        }
      }
    }
  }
  EXPECT_GT(vues, 0);
}

}  // namespace
}  // namespace arbolys::test
