/*
 * Tests of renumeroter, which renumbers a key's couplets in reading order and returns the new key
 * together with a table that texteTable prints. The checks cover the expected files from the test
 * data, a second pass that changes nothing, the names that Extraction marks before and after,
 * line-form cases, and comment and sub-key marks taken from ReglagesAnalyse.
 */
#include "core/export/Renumerotation.h"

#include <gtest/gtest.h>

#include "DonneesExport.h"
#include "core/analysis/Extraction.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {
namespace {

using test::lireCleDonnees;
using test::lireTexteDonnees;
using test::reglagesParDefaut;

// Each literal goes through cp1252::W, so these keys are in the same encoding as keys read from
// the data files.
Cle W(std::initializer_list<const char*> lignes) {
  Cle c;
  for (const char* l : lignes) c.push_back(cp1252::W(l));
  return c;
}

// Couplets in depth-first reading order, comments moving with their line, the sub-key heading
// kept at its head, an unreached couplet last, a renvoi to a missing couplet after the rest.
TEST(Renumbering, SmallKeyMatchesTheExpectedFileAndTable) {
  const Renumerotation r = renumeroter(lireCleDonnees("petite-cle.cle"), reglagesParDefaut());
  EXPECT_EQ(r.cle, lireCleDonnees("petite-cle.renumerotee.cle"));
  EXPECT_EQ(texteTable(r), lireTexteDonnees("petite-cle.table.tsv"));
}

TEST(Renumbering, RenumberingTwiceChangesNothingMore) {
  for (const char* nom : {"petite-cle.cle", "cle-exemple.cle"}) {
    // Renumbering must be a fixed point: the output of one pass, renumbered again, must come back
    // line for line.
    const Cle une = renumeroter(lireCleDonnees(nom), reglagesParDefaut()).cle;
    EXPECT_EQ(renumeroter(une, reglagesParDefaut()).cle, une) << nom;
  }
}

TEST(Renumbering, NoNameIsMarkedForACoupletReachedFromBelow) {
  // Collects the last word of each end-point line that Extraction flags with "ERREUR". The
  // substring taken after the last space is the name.
  const auto marques = [](const Cle& cle) {
    Extraction e(cle, ReglagesAnalyse());
    EXPECT_TRUE(e.FormActivate());
    std::vector<std::string> noms;
    for (const auto& item : e.lesfins())
      if (item.find("ERREUR") != std::string::npos) noms.push_back(item.substr(item.rfind(' ') + 1));
    return noms;
  };
  const Cle cle = lireCleDonnees("petite-cle.cle");
  // Before renumbering three names are flagged. After it only Cuscuta stays flagged, because
  // nothing reaches its couplet.
  EXPECT_EQ(marques(cle), (std::vector<std::string>{"Carduus", "Daucus", "Cuscuta"}));
  // Only the couplet that nothing reaches keeps its names marked.
  EXPECT_EQ(marques(renumeroter(cle, reglagesParDefaut()).cle), (std::vector<std::string>{"Cuscuta"}));
}

TEST(Renumbering, CasesOfTheLineForm) {
  struct Cas {
    const char* nom;
    Cle avant;
    Cle apres;
  };
  // First case traced: couplet 1 leads to 3 and then to 2 (the leading zeros are dropped). Read
  // depth-first, old 3 is met first and becomes 2, and old 2 becomes 3. So a reads "1,2", b reads
  // "1,3", and old 3's lead e now points to new 3. Old 2 is reached twice but numbered only once.
  const Cas cas[] = {
      {"leading zeros and a couplet met twice",
       W({"01,3 $ a", "1,02 $ b", "2,0 $ c $ X", "2,0 $ d $ Y", "3,2 $ e", "3,0 $ f $ Z"}),
       W({"1,2 $ a", "1,3 $ b", "2,3 $ e", "2,0 $ f $ Z", "3,0 $ c $ X", "3,0 $ d $ Y"})},
      {"a couplet that leads to itself and one written in two places",
       W({"1,1 $ a", "1,2 $ b", "2,0 $ c $ X", "1,0 $ d $ Y", "2,0 $ e $ Z"}),
       W({"1,1 $ a", "1,2 $ b", "1,0 $ d $ Y", "2,0 $ c $ X", "2,0 $ e $ Z"})},
      {"a heading with a comment before it and a comment at the end",
       W({"1,CS 5 $ a", "1,0 $ b $ X", "Rem vers la clé 5", "CS 5,0 $ T", "4,0 $ c $ Y", "4,0 $ d $ Z", "Rem fin"}),
       W({"1,CS 5 $ a", "1,0 $ b $ X", "Rem vers la clé 5", "CS 5,0 $ T", "1,0 $ c $ Y", "1,0 $ d $ Z", "Rem fin"})},
      {"an empty key", {}, {}},
      {"only comments", W({"Rem a", "Rem b"}), W({"Rem a", "Rem b"})},
  };
  for (const Cas& c : cas) EXPECT_EQ(renumeroter(c.avant, reglagesParDefaut()).cle, c.apres) << c.nom;
}

TEST(Renumbering, MarksComeFromTheSettings) {
  // The settings make "# " the comment mark and "SK" the sub-key mark. Numbering restarts after
  // the SK2 heading, so the sub-key's "7,0" becomes "1,0", while the "SK2" renvoi and heading stay
  // as written.
  const ReglagesAnalyse r("# ", "SK", 99);
  EXPECT_EQ(
      renumeroter(W({"# note", "2,3 $ a", "2,SK2 $ b", "3,0 $ c $ X", "3,0 $ d $ Y", "SK2,0 $ T", "7,0 $ e $ Z"}), r)
          .cle,
      W({"# note", "1,2 $ a", "1,SK2 $ b", "2,0 $ c $ X", "2,0 $ d $ Y", "SK2,0 $ T", "1,0 $ e $ Z"}));
}

}  // namespace
}  // namespace arbolys::exportation
