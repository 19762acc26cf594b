// Keys read from TaxPub articles and SDD data sets.
#include "core/export/ImportXml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>

#include "DonneesExport.h"
#include "core/export/Exportation.h"
#include "core/export/ModeleCle.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {
namespace {

// Other tools' files beside the sources (../shared/formats), or where ARBOLYS_FORMATS says.
std::filesystem::path dossierFormats() {
  if (const char* d = std::getenv("ARBOLYS_FORMATS")) return d;
  const char* source = std::getenv("ARBOLYS_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / ".." / "shared" / "formats";
}

std::string lire(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Compte {
  std::size_t couplets = 0, branches = 0, noms = 0;
};

Compte compter(const Cle& cle) {
  const ModeleCle m = ModeleCle::construire(cle, test::reglagesParDefaut());
  Compte c;
  for (const Section& s : m.sections) {
    c.couplets += s.couplets.size();
    for (const Couplet& k : s.couplets) {
      c.branches += k.branches.size();
      for (const Branche& b : k.branches) c.noms += b.cible == Cible::Nom ? 1 : 0;
    }
  }
  return c;
}

TEST(TaxPubImport, TheKeysOfJournalArticles) {
  const std::filesystem::path dossier = dossierFormats() / "taxpub" / "samples";
  if (!std::filesystem::is_directory(dossier)) GTEST_SKIP() << "no TaxPub articles beside the sources";
  struct Cas {
    const char* article;
    std::size_t couplets, branches, noms;
  };
  const Cas cas[] = {
      {"phytokeys_24609_tp.xml", 1, 2, 2}, {"phytokeys_25870_tp.xml", 15, 30, 16}, {"phytokeys_27254_tp.xml", 8, 16, 9},
      {"zookeys_25593_tp.xml", 1, 2, 1},   {"zookeys_25713_tp.xml", 2, 4, 3},      {"zookeys_26674_tp.xml", 1, 2, 1},
      {"zookeys_28382_tp.xml", 5, 10, 6},
  };
  for (const Cas& c : cas) {
    const ImportKeyBase r = importerTaxPub(lire(dossier / c.article), "CS");
    ASSERT_TRUE(r.reussi) << c.article << " : " << r.erreur;
    const Compte n = compter(r.cle);
    EXPECT_EQ(n.couplets, c.couplets) << c.article;
    EXPECT_EQ(n.branches, c.branches) << c.article;
    EXPECT_EQ(n.noms, c.noms) << c.article;
  }
  // Names keep their parts apart and their authority; a couplet numbered 1' leads to the
  // couplet 1 of the key it completes, which this table lacks.
  const ImportKeyBase solanum = importerTaxPub(lire(dossier / "phytokeys_27254_tp.xml"), "CS");
  ASSERT_GE(solanum.cle.size(), 3u);
  EXPECT_TRUE(solanum.cle[2].starts_with("2,0 $ Calyx markedly accrescent in fruit")) << solanum.cle[2];
  EXPECT_TRUE(solanum.cle[2].ends_with("$ Solanum sarrachoides Sendtn.")) << solanum.cle[2];
  const ImportKeyBase purealus = importerTaxPub(lire(dossier / "zookeys_26674_tp.xml"), "CS");
  ASSERT_EQ(purealus.cle.size(), 2u);
  EXPECT_TRUE(purealus.cle[0].starts_with("2,0 $ Procoxae widely separated")) << purealus.cle[0];
  EXPECT_TRUE(purealus.cle[0].ends_with("$ Purealus Anderson")) << purealus.cle[0];
  EXPECT_TRUE(purealus.cle[1].starts_with("2,1 $ Procoxae contiguous")) << purealus.cle[1];
}

TEST(TaxPubImport, DocumentsThatHoldNoKeyAreRefusedWithTheReason) {
  struct Cas {
    std::string document;
    const char* debut;
  };
  const Cas cas[] = {
      {"<article><body><p>rien</p></body></article>", "le document ne contient aucune clé"},
      {"<article><body><table-wrap content-type=\"key\"><table>", "ce n'est pas un document XML bien formé (ligne 1"},
      {"", "ce n'est pas un document XML bien formé"},
      {"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><article>&e;</article>",
       "le document ne contient aucune clé"},
  };
  for (const Cas& c : cas) {
    const ImportKeyBase r = importerTaxPub(c.document, "CS");
    EXPECT_FALSE(r.reussi) << c.document;
    EXPECT_TRUE(r.erreur.starts_with(cp1252::W(c.debut))) << c.document << " : " << r.erreur;
  }
}

// The export is a valid TaxPub article (the DTD of the journals).
TEST(TaxPubExport, ValidAgainstTheDtd) {
  const std::filesystem::path dtd = dossierFormats() / "taxpub" / "tax-treatment-NS0-v1.dtd";
  if (!std::filesystem::exists(dtd)) GTEST_SKIP() << "no TaxPub DTD beside the sources";
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("arbolys-taxpub-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  for (const char* nom : {"petite-cle.cle", "cle-exemple.cle"}) {
    OptionsExport o;
    o.format = FormatExport::TaxPub;
    o.titre = "Clé des <Lamiacées> & co";
    const Cle cle = test::lireCleDonnees(nom);
    const std::filesystem::path f = dossier / (std::string(nom) + ".xml");
    std::ofstream(f, std::ios::binary) << exporter(ModeleCle::construire(cle, test::reglagesParDefaut()), o);
    const std::string commande = "xmllint --noout --dtdvalid '" + dtd.string() + "' '" + f.string() + "' 2>&1";
    EXPECT_EQ(std::system(commande.c_str()), 0) << nom;
  }
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace arbolys::exportation
