// arbolys-cli apply: orders applied to the lines of a file as they stand, without the copy
// step and the checks of the run.
#include <memory>
#include <string>
#include <vector>

#include "cli/CodesSortie.h"
#include "cli/Commandes.h"
#include "cli/FichiersCli.h"
#include "cli/QuestionsLigneDeCommande.h"
#include "core/actions/EtatActions.h"
#include "core/run/Lancement.h"
#include "core/report/Rapport.h"

namespace arbolys::cli {

namespace {

struct OptionsApply {
  std::string fichier;
  std::vector<std::string> ordres;  // -e, UTF-8 as typed
  std::string configuration;
  Sorties sorties;
};

int executerApply(const OptionsApply& o) {
  if (!sortiesDistinctes(o.sorties)) return Echec;
  Cle lignes;
  if (!lireFichier(o.fichier, lignes)) return Echec;
  std::vector<std::string> ordres = argumentsCp1252(o.ordres);
  if (!o.configuration.empty() && !lireFichier(o.configuration, ordres)) return Echec;

  EtatActions actions;  // initial parameters, current action 17
  Rapport rapport;
  rapport.historiqueActif = !o.sorties.historique.empty();
  rapport.totalPosition = 0;
  rapport.totalMaximum = static_cast<int>(ordres.size());
  QuestionsLigneDeCommande questions;
  Lancement lancement(actions, rapport, questions);
  ResultatLancement resultat;
  int code = Reussi;
  if (!lancement.appliquerOrdres(ordres, lignes, resultat)) {
    direSurErreur(resultat.erreur);
    code = Echec;
  }
  if (!ecrireSorties(o.sorties, lignes, rapport)) return Echec;
  return code;
}

}  // namespace

void ajouterCommandeApply(CLI::App& app, int& code) {
  auto options = std::make_shared<OptionsApply>();
  CLI::App* apply =
      app.add_subcommand("apply", "Applique des ordres aux lignes d'un fichier, sans copie ni vérification");
  CLI::Option* e =
      apply->add_option("-e,--ordre", options->ordres, "Ordre à appliquer (répétable, dans l'ordre donné)");
  CLI::Option* c =
      apply->add_option("-c,--config", options->configuration, "Liste d'ordres (.cfg), un ordre par ligne");
  // One text per -e, so that an order never swallows the file name that follows it.
  e->expected(1)->allow_extra_args(false)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  e->excludes(c);
  apply->add_option("-o,--output", options->sorties.cle, "Lignes transformées (sortie standard par défaut)");
  apply->add_option("--log", options->sorties.journal, "Journal de la transformation");
  apply->add_option("--history", options->sorties.historique, "Historique des modifications");
  apply->add_option("FILE", options->fichier, "Fichier de lignes (- pour l'entrée standard)")->required();
  apply->callback([options, &code] { code = executerApply(*options); });
}

}  // namespace arbolys::cli
