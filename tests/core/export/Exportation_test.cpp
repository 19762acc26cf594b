/*
 * Exports keys built from data files or inline lines and checks the text in every format. Whole
 * outputs are compared with expected files, and for the other checks the pieces that must or must
 * not appear are searched for. Each test builds a ModeleCle with default ReglagesAnalyse and
 * passes it to exporter. An OptionsExport picks the format, branch style, back renvois, title,
 * width, language and figures. Inline key lines are written in UTF-8 and converted with
 * cp1252::depuisUtf8 before building. The LaTeX check runs pdflatex only where it is installed.
 */
#include "core/export/Exportation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DonneesExport.h"
#include "core/export/Impression.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {
namespace {

using test::lireCleDonnees;
using test::lireTexteDonnees;
using test::reglagesParDefaut;

// Reads a data-file key, builds it with the shared default settings, then exports it.
std::string exporterFichier(const std::string& cle, const OptionsExport& o) {
  const Cle lignes = lireCleDonnees(cle);
  return exporter(ModeleCle::construire(lignes, reglagesParDefaut()), o);
}

// Left-out arguments give dash branches, no back renvois and an empty title; other fields keep
// OptionsExport's defaults.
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
  // The expected file's name is printed with any failure, so the differing form is known.
  for (const Cas& c : cas) EXPECT_EQ(exporterFichier(c.cle, c.options), lireTexteDonnees(c.attendu)) << c.attendu;
}

TEST(Export, HtmlPageShowsKeyTextsAsTextAndNeedsNoOtherFile) {
  // The title holds < and > so that its escaping shows in the page's title element.
  const std::string page =
      exporterFichier("petite-cle.cle", options(FormatExport::Html, StyleBranches::Tirets, false, "<Clé>"));
  EXPECT_NE(page.find("<title>&lt;Clé&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("Épines &lt;absentes&gt;"), std::string::npos);
  EXPECT_EQ(page.find("<absentes>"), std::string::npos);  // neither in the markup nor in the data
  EXPECT_NE(page.find("\\u003cabsentes\\u003e"), std::string::npos);
  EXPECT_NE(page.find("Plante annuelle, &quot;cultivée&quot;"), std::string::npos);
  // None of these marks of an outside resource may appear, so the page works as a single file.
  for (const char* externe : {"src=", "http:", "https:", "<link", "@import", "url("})
    EXPECT_EQ(page.find(externe), std::string::npos) << externe;
}

TEST(Export, EmptyKeyGivesAnEmptyTableAndAPageWithoutCouplets) {
  const Cle vide;
  const ModeleCle m = ModeleCle::construire(vide, reglagesParDefaut());
  // An empty key still yields the table's heading row, but the bracketed form is wholly empty.
  EXPECT_EQ(exporter(m, options(FormatExport::KeyBase)), "from\tstatement\tto\n");
  EXPECT_EQ(exporter(m, options(FormatExport::Crochets)), "");
  // The page's embedded data still lists one main key, with an empty list of couplets.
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
  // In the third case "… " is the leader before the name, and "&amp;" must be escaped again to
  // print as written. In the fourth, tildes are escaped and a lone & becomes &amp;.
  const Cas cas[] = {
      {{"Rem ~~~", "1,0 $ a $ Rosa", "1,0 $ b $ Poa"}, "\\~\\~\\~\n"},
      {{"Rem ```", "1,0 $ a $ Rosa", "1,0 $ b $ Poa"}, "\\`\\`\\`\n"},
      {{"1,0 $ a $ Rosa &amp; canina", "1,0 $ b $ Poa"}, "… Rosa &amp;amp; canina"},
      {{"1,0 $ tiges ~~grêles~~ & velues $ Rosa", "1,0 $ b $ Poa"}, "tiges \\~\\~grêles\\~\\~ &amp; velues"},
  };
  for (const Cas& c : cas) {
    Cle cle;
    // Converts the UTF-8 literals to Windows-1252 before building, as cleUtf8 does below.
    for (const auto& l : c.cle) cle.push_back(cp1252::depuisUtf8(l));
    const std::string md = exporter(ModeleCle::construire(cle, reglagesParDefaut()), options(FormatExport::Markdown));
    EXPECT_NE(md.find(c.attendu), std::string::npos) << md;
  }
}

// Converts each UTF-8 line with cp1252::depuisUtf8, so the accented literals can be written as
// plain source text.
Cle cleUtf8(std::initializer_list<const char*> lignes) {
  Cle c;
  for (const char* l : lignes) c.push_back(cp1252::depuisUtf8(l));
  return c;
}

// The words around the key follow the key's language, found from its texts, or the one asked;
// the key's own texts are never translated.
TEST(Export, BoilerplateInTheKeysLanguage) {
  // Key 2 is the sub-key CS2, headed by its title line "Alternate-leaved", which the headings and
  // the lead pointing to it must show.
  const Cle anglaise =
      cleUtf8({"1,2 $ Leaves opposite, with the margin entire", "1,CS2 $ Leaves alternate",
               "2,0 $ Petals longer than the sepals $ Rosa", "2,0 $ Petals shorter $ Poa", "CS2,0 $ Alternate-leaved",
               "1,0 $ Flowers white $ Iris", "1,0 $ Flowers blue $ Viola"});
  const Cle francaise = cleUtf8({"1,2 $ Feuilles opposées, à marge entière", "1,0 $ Feuilles alternes $ Rosa",
                                 "2,0 $ Pétales plus longs que les sépales $ Poa", "2,0 $ Pétales courts $ Iris"});
  const ModeleCle en = ModeleCle::construire(anglaise, reglagesParDefaut());
  const ModeleCle fr = ModeleCle::construire(francaise, reglagesParDefaut());
  // The language is judged from the key's own texts alone, since no language is asked here.
  EXPECT_EQ(langueDeLaCle(en), Langue::Anglais);
  EXPECT_EQ(langueDeLaCle(fr), Langue::Francais);
  struct Cas {
    FormatExport format;
    std::vector<std::string> anglais, francais;
  };
  // The French words listed here could come only from boilerplate, since the English key's texts
  // hold none of them.
  const Cas cas[] = {
      {FormatExport::Crochets, {"Main key\n", "Key 2 – Alternate-leaved", ". Key 2\n"}, {"Clé principale", "Clé 2"}},
      {FormatExport::Indentee, {"Main key\n", "Key 2 – Alternate-leaved"}, {"Clé"}},
      {FormatExport::Markdown, {"## Main key", "**Key 2**"}, {"Clé"}},
      {FormatExport::Latex,
       {"\\usepackage[english]{babel}", "\\subsection*{Key 2 – Alternate-leaved}"},
       {"Clé", "french"}},
      {FormatExport::Html,
       {"<html lang=\"en\">", "Previous step", "Start again", "Names still possible", "Names left out", "Complete key",
        "\"nom\":\"Main key\""},
       {"lang=\"fr\"", "Étape", "Recommencer", "Clé", "Noms"}},
  };
  for (const Cas& c : cas) {
    const std::string texte = exporter(en, options(c.format));
    for (const auto& attendu : c.anglais) EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    for (const auto& absent : c.francais) EXPECT_EQ(texte.find(absent), std::string::npos) << absent << "\n" << texte;
  }
  OptionsExport o = options(FormatExport::Html);
  // Asking for French changes the page's language, but the English key texts are left as written.
  o.langue = Langue::Francais;
  EXPECT_NE(exporter(en, o).find("<html lang=\"fr\">"), std::string::npos);
  EXPECT_NE(exporter(en, o).find("Leaves opposite, with the margin entire"), std::string::npos);
  // The French key selects French babel with no language asked.
  EXPECT_NE(exporter(fr, options(FormatExport::Latex)).find("\\usepackage[french]{babel}"), std::string::npos);
}

// Emphasis marks become italics where the format has them and disappear elsewhere; names are
// set apart from their authority and remark, and the tables carry the bare name.
TEST(Export, EmphasisAndNamesInEveryForm) {
  // The first name is followed by an authority and a page, the second by a bracketed remark;
  // underscores and asterisks mark emphasis.
  const Cle cle = cleUtf8({"1,0 $ Fruit _often_ purple $ Fraxinus excelsior L., p. 118",
                           "1,0 $ Fruit *never* purple $ Poa annua [meadow grass]"});
  const ModeleCle m = ModeleCle::construire(cle, reglagesParDefaut());
  struct Cas {
    FormatExport format;
    std::vector<std::string> attendus;
  };
  // The KeyBase rows carry the bare name: authority, page and remark are dropped, as are the
  // emphasis marks.
  const Cas cas[] = {
      {FormatExport::Crochets,
       {"Fruit often purple ", "Fraxinus excelsior L., p. 118\n", "Poa annua [meadow grass]\n"}},
      {FormatExport::Markdown,
       {"Fruit *often* purple", "*Fraxinus excelsior* L., p. 118", "*Poa annua* \\[meadow grass\\]"}},
      {FormatExport::Latex, {"Fruit \\emph{often} purple", "\\textit{Fraxinus excelsior} L., p. 118"}},
      {FormatExport::Html, {"Fruit <i>often</i> purple", "<i>Fraxinus excelsior</i> L., p. 118</span>"}},
      {FormatExport::KeyBase, {"1\tFruit often purple\tFraxinus excelsior\n", "1\tFruit never purple\tPoa annua\n"}},
  };
  for (const Cas& c : cas) {
    const std::string texte = exporter(m, options(c.format));
    for (const auto& attendu : c.attendus)
      EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    // The underscores never survive in any form, whether turned into italics or removed.
    EXPECT_EQ(texte.find("_often_"), std::string::npos) << texte;
  }
}

// Bracketed and indented forms wrap at the width: no line longer, the text under itself, the
// leader and the target on the last line of the lead; width 0 keeps one line per lead.
TEST(Export, WrappedLeadsKeepTheirLeaderOnTheLastLine) {
  // One long text used for two leads, long enough to wrap at every width tried.
  const std::string long_ =
      "Leaves broadly ovate to elliptic, the margin finely serrate, the apex acuminate and the "
      "base cuneate, glabrous above";
  // The long one-word name cannot be split, so it must still end a line whole.
  const Cle cle = cleUtf8({("1,2 $ " + long_).c_str(), "1,0 $ Leaves linear $ Festuca ovina subsp. guestfalica",
                           ("2,0 $ " + long_).c_str(), "2,0 $ x $ Averyveryveryveryverylongname"});
  const ModeleCle m = ModeleCle::construire(cle, reglagesParDefaut());
  for (const FormatExport f : {FormatExport::Crochets, FormatExport::Indentee}) {
    for (const std::size_t l : {std::size_t{40}, std::size_t{60}, std::size_t{80}}) {
      OptionsExport o = options(f);
      o.largeur = l;
      const std::string texte = exporter(m, o);
      // Each line is cut out of the text and measured with largeur, which must not exceed the
      // width asked.
      std::size_t debut = 0, lignes = 0;
      while (debut < texte.size()) {
        const std::size_t fin = texte.find('\n', debut);
        const std::string ligne = texte.substr(debut, fin - debut);
        EXPECT_LE(largeur(ligne), l) << ligne;
        debut = fin + 1;
        ++lignes;
      }
      // More than four lines show that the long leads did wrap.
      EXPECT_GT(lignes, 4u);
      if (f == FormatExport::Crochets) {
        // In the bracketed form, the first lead's target, couplet 2, ends a line after the leader.
        EXPECT_NE(texte.find(". 2\n"), std::string::npos) << texte;
      }
      EXPECT_NE(texte.find(" Averyveryveryveryverylongname\n"), std::string::npos) << texte;
    }
  }
  OptionsExport o = options(FormatExport::Crochets);
  o.largeur = 60;
  // At width 60, 108 characters are exactly the first two lines, 55 and 53 with their line breaks.
  // Adding " serrate," to the first line would make it 63 wide, and the continuation is indented
  // three blanks under the text.
  EXPECT_EQ(exporter(m, o).substr(0, 108),
            "1. Leaves broadly ovate to elliptic, the margin finely\n"
            "   serrate, the apex acuminate and the base cuneate,\n");
  o.largeur = 0;
  // Width 0 keeps the whole lead on one line, with " ... " before its target.
  EXPECT_NE(exporter(m, o).find("1. " + long_ + " ... 2\n"), std::string::npos);
}

// A figures table: each image embedded in the HTML page (still one file) and included in LaTeX.
TEST(Export, FiguresInHtmlAndLatex) {
  // The process id gives each run its own folder.
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("arbolys-figures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  // A few bytes stand for the image, and the page must carry them as a base64 data URI, not by
  // file name.
  std::ofstream(dossier / "feuille.png", std::ios::binary) << "\x89PNG\r\n";
  const Cle cle = cleUtf8({"1,0 $ Leaves lobed $ Quercus", "1,0 $ Leaves entire $ Fagus"});
  const ModeleCle m = ModeleCle::construire(cle, reglagesParDefaut());
  const TableFigures t =
      lireTableFigures({"couplet\tlead\tfile\tcaption", "1\t2\tfeuille.png\tAn entire <leaf>"}, dossier.string());
  ASSERT_EQ(t.figures.size(), 1u);
  EXPECT_TRUE(verifierFigures(t, m).empty());
  OptionsExport o = options(FormatExport::Html);
  o.figures = t.figures;
  const std::string page = exporter(m, o);
  EXPECT_NE(page.find("src=\"data:image/png;base64,iVBORw0K\""), std::string::npos);
  EXPECT_NE(page.find("<figcaption>An entire &lt;leaf&gt;</figcaption>"), std::string::npos);
  // The figure follows the text of the lead it belongs to.
  EXPECT_LT(page.find("Leaves entire"), page.find("<figure"));
  for (const char* externe : {"src=\"feuille", "http:", "file:"}) EXPECT_EQ(page.find(externe), std::string::npos);
  o.format = FormatExport::Latex;
  // LaTeX names the image by its full path through \figurebranche, with the caption escaped for
  // LaTeX.
  EXPECT_NE(exporter(m, o).find("\\figurebranche{" + (dossier / "feuille.png").string() +
                                "}{An entire \\textless{}leaf\\textgreater{}}"),
            std::string::npos);
  // A file name that LaTeX would read as markup is left out, its caption kept.
  o.figures[0].chemin = (dossier / "100% {x}.png").string();
  const std::string tex = exporter(m, o);
  EXPECT_EQ(tex.find("\\figurebranche{" + dossier.string()), std::string::npos);
  EXPECT_NE(tex.find("\\commentaire{An entire \\textless{}leaf\\textgreater{}}"), std::string::npos);
  std::filesystem::remove_all(dossier);
}

TEST(Export, FormatNamesOfTheCommandLine) {
  // Every listed format name must parse, so the list shown to users and the parser agree.
  for (const auto& nom : nomsFormats()) EXPECT_TRUE(formatParNom(nom).has_value()) << nom;
  EXPECT_FALSE(formatParNom("pdf").has_value());
  EXPECT_EQ(styleParNom("primes"), StyleBranches::Primes);
  EXPECT_FALSE(styleParNom("roman").has_value());
}

// pdflatex compiles the LaTeX form of both keys, and of a key holding every character of
// Windows-1252 and every character LaTeX treats specially.
TEST(Export, LatexCompilesWithPdflatex) {
  // std::system gives non-zero when the lookup fails, and the test is then skipped rather than
  // failed.
  if (std::system("command -v pdflatex > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdflatex is not installed";
  std::string tous;
  // Every byte from blank to 0xFF except '$', which separates the fields of a key line.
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
  // The folder is kept after a failure so the log named in the message can still be read.
  if (!HasFailure()) std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace arbolys::exportation
