// arbolys-cli sort: the "Trier" command of the transformed key on the lines of a file.
#include <memory>
#include <string>

#include "cli/CodesSortie.h"
#include "cli/Commandes.h"
#include "cli/FichiersCli.h"
#include "core/analysis/TriCle.h"
#include "core/report/Journal.h"
#include "core/text/ValeursParDefaut.h"

namespace arbolys::cli {

namespace {

// The marker is kept as typed on the command line and converted to Windows-1252 only when the sort
// runs.
struct OptionsSort {
  std::string fichier;
  std::string marqueur{defaut::Devient};
  std::string sortie;
};

// Reads the lines, sorts them in place by the sub-key marker and writes them out, without checking
// the syntax first. The exit status is Echec when the read or the write fails, and Reussi
// otherwise.
int executerSort(const OptionsSort& o) {
  Cle lignes;
  if (!lireFichier(o.fichier, lignes)) return Echec;
  Journal journal;
  TrierCle(lignes, argumentCp1252(o.marqueur), journal);
  return ecrireSortie(o.sortie, lignes) ? Reussi : Echec;
}

}  // namespace

// The callback captures the options through a shared pointer. The fields that CLI11 fills while
// parsing therefore still exist when the callback runs, after this function has returned.
void ajouterCommandeSort(CLI::App& app, int& code) {
  auto options = std::make_shared<OptionsSort>();
  CLI::App* sort = app.add_subcommand(
      "sort", "Trie la clé transformée par numéro de couplet, entre les débuts de sous-clé qui restent en place");
  sort->add_option("--marker", options->marqueur, "Marque des sous-clés (Devient)")->capture_default_str();
  sort->add_option("-o,--output", options->sortie, "Clé triée (sortie standard par défaut)");
  sort->add_option("FILE", options->fichier, "Clé transformée (- pour l'entrée standard)")->required();
  sort->callback([options, &code] { code = executerSort(*options); });
}

}  // namespace arbolys::cli
