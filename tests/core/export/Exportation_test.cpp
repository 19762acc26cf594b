#include "core/export/Exportation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DonneesExport.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {
namespace {

using test::lireCleDonnees;
using test::lireTexteDonnees;
using test::reglagesParDefaut;

std::string exporterFichier(const std::string& cle, const OptionsExport& o) {
  const Cle lignes = lireCleDonnees(cle);
  return exporter(ModeleCle::construire(lignes, reglagesParDefaut()), o);
}

OptionsExport options(FormatExport f, StyleBranches b = StyleBranches::Tirets, bool renvois = false,
                      std::string titre = {}) {
  OptionsExport o;
  o.format = f;
  o.branches = b;
  o.renvoisArriere = renvois;
  o.titre = std::move(titre);
  return o;
}

// Each printed and exchange form, on the sample key and on a small key with a sub-key, comments,
// a name reached twice, a couplet reached from below, one reached by nothing and a broken renvoi.
TEST(Export, FormsMatchTheirExpectedFiles) {
  struct Cas {
    const char* cle;
    OptionsExport options;
    const char* attendu;
  };
  const Cas cas[] = {
      {"petite-cle.cle", options(FormatExport::Crochets), "petite-cle.crochets.txt"},
      {"petite-cle.cle", options(FormatExport::Crochets, StyleBranches::Lettres, true),
       "petite-cle.crochets-lettres-renvois.txt"},
      {"petite-cle.cle", options(FormatExport::Crochets, StyleBranches::Primes), "petite-cle.crochets-primes.txt"},
      {"petite-cle.cle", options(FormatExport::Indentee), "petite-cle.indentee.txt"},
      {"petite-cle.cle", options(FormatExport::Markdown, StyleBranches::Tirets, false, "Clé d'essai"), "petite-cle.md"},
      {"petite-cle.cle", options(FormatExport::Latex, StyleBranches::Tirets, false, "Clé d'essai"), "petite-cle.tex"},
      {"petite-cle.cle", options(FormatExport::KeyBase), "petite-cle.tsv"},
      {"petite-cle.cle", options(FormatExport::KeyBaseCsv), "petite-cle.csv"},
      {"cle-exemple.cle", options(FormatExport::Crochets), "cle-exemple.crochets.txt"},
      {"cle-exemple.cle", options(FormatExport::Indentee), "cle-exemple.indentee.txt"},
      {"cle-exemple.cle", options(FormatExport::Markdown), "cle-exemple.md"},
      {"cle-exemple.cle", options(FormatExport::KeyBase), "cle-exemple.tsv"},
  };
  for (const Cas& c : cas) EXPECT_EQ(exporterFichier(c.cle, c.options), lireTexteDonnees(c.attendu)) << c.attendu;
}

TEST(Export, HtmlPageShowsKeyTextsAsTextAndNeedsNoOtherFile) {
  const std::string page =
      exporterFichier("petite-cle.cle", options(FormatExport::Html, StyleBranches::Tirets, false, "<Clé>"));
  EXPECT_NE(page.find("<title>&lt;Clé&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("Épines &lt;absentes&gt;"), std::string::npos);
  EXPECT_EQ(page.find("<absentes>"), std::string::npos);  // neither in the markup nor in the data
  EXPECT_NE(page.find("\\u003cabsentes\\u003e"), std::string::npos);
  EXPECT_NE(page.find("Plante annuelle, &quot;cultivée&quot;"), std::string::npos);
  for (const char* externe : {"src=", "http:", "https:", "<link", "@import", "url("})
    EXPECT_EQ(page.find(externe), std::string::npos) << externe;
}

TEST(Export, EmptyKeyGivesAnEmptyTableAndAPageWithoutCouplets) {
  const Cle vide;
  const ModeleCle m = ModeleCle::construire(vide, reglagesParDefaut());
  EXPECT_EQ(exporter(m, options(FormatExport::KeyBase)), "from\tstatement\tto\n");
  EXPECT_EQ(exporter(m, options(FormatExport::Crochets)), "");
  EXPECT_NE(exporter(m, options(FormatExport::Html))
                .find("\"cles\":[{\"nom\":\"Clé principale\",\"titre\":\"\",\"couplets\":[]}]"),
            std::string::npos);
}

// Texts that Markdown would read as markup stay text: a comment of tildes or backticks opens no
// code fence, and "&amp;" is printed as written, not as "&".
TEST(Export, MarkdownKeepsFencesAndEntitiesAsText) {
  struct Cas {
    Cle cle;
    const char* attendu;
  };
  const Cas cas[] = {
      {{"Rem ~~~", "1,0 $ a $ Rosa", "1,0 $ b $ Poa"}, "\\~\\~\\~\n"},
      {{"Rem ```", "1,0 $ a $ Rosa", "1,0 $ b $ Poa"}, "\\`\\`\\`\n"},
      {{"1,0 $ a $ Rosa &amp; canina", "1,0 $ b $ Poa"}, "*Rosa &amp;amp; canina*"},
      {{"1,0 $ tiges ~~grêles~~ & velues $ Rosa", "1,0 $ b $ Poa"}, "tiges \\~\\~grêles\\~\\~ &amp; velues"},
  };
  for (const Cas& c : cas) {
    Cle cle;
    for (const auto& l : c.cle) cle.push_back(cp1252::depuisUtf8(l));
    const std::string md = exporter(ModeleCle::construire(cle, reglagesParDefaut()), options(FormatExport::Markdown));
    EXPECT_NE(md.find(c.attendu), std::string::npos) << md;
  }
}

TEST(Export, FormatNamesOfTheCommandLine) {
  for (const auto& nom : nomsFormats()) EXPECT_TRUE(formatParNom(nom).has_value()) << nom;
  EXPECT_FALSE(formatParNom("pdf").has_value());
  EXPECT_EQ(styleParNom("primes"), StyleBranches::Primes);
  EXPECT_FALSE(styleParNom("roman").has_value());
}

// pdflatex compiles the LaTeX form of both keys, and of a key holding every character of
// Windows-1252 and every character LaTeX treats specially.
TEST(Export, LatexCompilesWithPdflatex) {
  if (std::system("command -v pdflatex > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdflatex is not installed";
  std::string tous;
  for (int c = 0x20; c <= 0xFF; ++c)
    if (c != '$') tous += static_cast<char>(c);
  const Cle speciale{"1,0 $ " + tous + " $ " + tous, "1,2 $ \\textbf{x} {} ~ ^ % # & _"};
  const Cle exemple = lireCleDonnees("cle-exemple.cle");
  const Cle petite = lireCleDonnees("petite-cle.cle");
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("arbolys-latex-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  int n = 0;
  for (const Cle* cle : {&exemple, &petite, &speciale}) {
    const std::string nom = "cle" + std::to_string(n++);
    std::ofstream(dossier / (nom + ".tex"), std::ios::binary)
        << exporter(ModeleCle::construire(*cle, reglagesParDefaut()),
                    options(FormatExport::Latex, StyleBranches::Primes, true, "Clé « essai » 100 % & _"));
    const std::string commande = "cd '" + dossier.string() + "' && pdflatex -interaction=nonstopmode -halt-on-error " +
                                 nom + ".tex > " + nom + ".sortie 2>&1";
    EXPECT_EQ(std::system(commande.c_str()), 0) << "see " << (dossier / (nom + ".log")).string();
    EXPECT_TRUE(std::filesystem::exists(dossier / (nom + ".pdf"))) << nom;
  }
  if (!HasFailure()) std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace arbolys::exportation
