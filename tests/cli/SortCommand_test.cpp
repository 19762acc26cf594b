// arbolys-cli sort: the transformed key sorted couplet by couplet, headings in place.
#include <string>

#include "cli/ExecutionCli.h"

namespace arbolys::test {
namespace {

using CommandeSort = ExecutionCli;

// "CS1,0 $ Graminées" is a heading. The lines above it and below it are sorted apart, so "10,11"
// and "12,13" swap under it while the heading keeps third place. The literal is split after "\xE9"
// because 'e' is a hex digit and would otherwise join the escape.
TEST_F(CommandeSort, SortsBetweenHeadings) {
  ecrire("cle.cle", fichierCrLf({"3,0 $ Fleurs rouges $ Rosa", "1,2 $ Feuilles",
                                 "CS1,0 $ Gramin\xE9"
                                 "es",
                                 "12,13 $ Epis", "10,11 $ Tiges"}));
  const ResultatCli r = lancer({"sort", "cle.cle"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(r.sortie, fichierCrLf({"1,2 $ Feuilles", "3,0 $ Fleurs rouges $ Rosa",
                                   "CS1,0 $ Gramin\xE9"
                                   "es",
                                   "10,11 $ Tiges", "12,13 $ Epis"}));
}

TEST_F(CommandeSort, MarkerOptionNamesTheHeadings) {
  ecrire("cle.cle", fichierCrLf({"2,0 $ b", "SK1,0 $ titre", "4,0 $ d", "3,0 $ c"}));
  // With "--marker SK", "SK1,0" becomes the heading, so "2,0 $ b" stays alone above it. "-o"
  // writes the sorted key to triee.cle instead of standard output.
  const ResultatCli r = lancer({"sort", "--marker", "SK", "-o", "triee.cle", "cle.cle"});
  EXPECT_EQ(r.code, 0) << r.erreur;
  EXPECT_EQ(lire("triee.cle"), fichierCrLf({"2,0 $ b", "SK1,0 $ titre", "3,0 $ c", "4,0 $ d"}));
}

TEST_F(CommandeSort, LinesItCannotRewriteKeepTheirText) {
  // A label too long to rewrite still exits 0, and its line comes out unchanged with its CRLF
  // ending.
  ecrire("cle.cle", fichierCrLf({"123456,1 $ longue", "2,1 $ b"}));
  const ResultatCli r = lancer({"sort", "cle.cle"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("123456,1 $ longue\r\n"), std::string::npos);
}

TEST_F(CommandeSort, MissingFileExitsTwo) {
  // A missing key exits with 2 and names the file on standard error, not on standard output.
  const ResultatCli r = lancer({"sort", "absente.cle"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.erreur.find("absente.cle"), std::string::npos);
}

}  // namespace
}  // namespace arbolys::test
