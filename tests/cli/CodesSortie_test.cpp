// The exit status of every sub-command, for the three outcomes: done, done on a faulty key,
// not done.
#include "cli/CodesSortie.h"

#include <string>
#include <vector>

#include "cli/ExecutionCli.h"

namespace arbolys::test {
namespace {

using CodesSortie = ExecutionCli;

// Runs each sub-command of the program on three small keys, a tab-separated table and files that
// do not exist, and checks that its exit status matches the expected outcome. The cases cover a
// clean run (cli::Reussi), a key with faults (cli::Fautif) and a run that could not be done
// (cli::Echec), including usage errors. Each case is launched through the ExecutionCli fixture,
// one process per case.
TEST_F(CodesSortie, EverySubCommandSaysHowItEnded) {
  // The key is written with CRLF line ends, like every key in these tests. Two couplets of two
  // leads each, ending in three names.
  ecrire("bonne.cle", fichierCrLf({"1,2 $ Feuilles simples", "1,0 $ Feuilles composees $ Rosa",
                                   "2,0 $ Fleurs rouges $ Tulipa", "2,0 $ Fleurs jaunes $ Iris"}));
  // The second line has neither the index pair nor the "$" separators, so the key has a syntax
  // error.
  ecrire("fautive.cle", fichierCrLf({"1,2 $ Feuilles simples", "pas une ligne de cle"}));
  // The first lead of couplet 2 points back to couplet 1, so the key loops. The only case that
  // uses it runs check with --strict.
  ecrire("boucle.cle", fichierCrLf({"1,2 $ a", "1,0 $ b $ Rosa", "2,1 $ c", "2,0 $ d $ Iris"}));
  ecrire("table.txt", "from\tstatement\tto\n1\tFeuilles\tRosa\n1\tFleurs\tIris\n");
  struct Cas {
    std::vector<std::string> arguments;
    int code;
  } cas[] = {
      {{"check", "bonne.cle"}, cli::Reussi},
      {{"check", "fautive.cle"}, cli::Fautif},
      {{"check", "--strict", "boucle.cle"}, cli::Fautif},
      {{"check", "absente.cle"}, cli::Echec},
      {{"sort", "bonne.cle"}, cli::Reussi},
      {{"sort", "absente.cle"}, cli::Echec},
      {{"renumber", "bonne.cle"}, cli::Reussi},
      {{"renumber", "fautive.cle"}, cli::Fautif},
      {{"export", "--format", "markdown", "bonne.cle"}, cli::Reussi},
      {{"export", "--format", "markdown", "fautive.cle"}, cli::Fautif},
      {{"export", "--format", "markdown", "absente.cle"}, cli::Echec},
      {{"import", "--format", "keybase", "table.txt"}, cli::Reussi},
      {{"import", "--format", "keybase", "absente.txt"}, cli::Echec},
      {{"apply", "-e", "Supprime les lignes vides()", "bonne.cle"}, cli::Reussi},
      {{"apply", "absente.cle"}, cli::Echec},
      {{"run", "absente.cle"}, cli::Echec},
      {{"styles"}, cli::Reussi},
      {{"styles", "style-qui-n-existe-pas"}, cli::Echec},
      {{"check", "--option-inconnue", "bonne.cle"}, cli::Echec},
      {{}, cli::Echec},
      {{"--help"}, cli::Reussi},
  };
  // A failing case prints its own arguments joined by spaces, followed by the program's error
  // output, so the failure shows which case broke.
  for (const Cas& c : cas) {
    const ResultatCli r = lancer(c.arguments);
    std::string ligne;
    for (const auto& a : c.arguments) ligne += a + " ";
    EXPECT_EQ(r.code, c.code) << ligne << "\n" << r.erreur;
  }
}

}  // namespace
}  // namespace arbolys::test
