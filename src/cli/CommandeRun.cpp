// arbolys-cli run: the whole run of the desktop program's "Lancer" on a key file.
#include <memory>
#include <string>
#include <vector>

#include "cli/Commandes.h"
#include "cli/FichiersCli.h"
#include "cli/QuestionsLigneDeCommande.h"
#include "core/actions/EtatActions.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/run/Lancement.h"
#include "core/report/Rapport.h"

namespace arbolys::cli {

namespace {

struct OptionsRun {
  std::string fichier;
  std::string configuration;
  Sorties sorties;
};

constexpr int SyntaxeCorrecte = 0;
constexpr int SyntaxeFautive = 1;
constexpr int Echec = 2;

int executerRun(const OptionsRun& o) {
  if (!sortiesDistinctes(o.sorties)) return Echec;
  Cle source;
  if (!lireFichier(o.fichier, source)) return Echec;
  std::vector<std::string> ordres = OrdresPredefinis();
  if (!o.configuration.empty() && !lireFichier(o.configuration, ordres)) return Echec;

  EtatActions actions;
  Rapport rapport;
  rapport.historiqueActif = !o.sorties.historique.empty();
  QuestionsLigneDeCommande questions;
  Lancement lancement(actions, rapport, questions);
  Cle final;
  const ResultatLancement resultat = lancement.lancer(source, ordres, final);

  int code = SyntaxeCorrecte;
  if (!resultat.termine) {
    direSurErreur(resultat.erreur);
    code = Echec;
  } else {
    for (const LigneErronee& e : resultat.erreursSyntaxe) direSurErreur(messageErreurSyntaxe(e.texte));
    if (!resultat.erreursSyntaxe.empty()) code = SyntaxeFautive;
  }
  // The key is written even after a failed order: it holds the work done up to it.
  if (!ecrireSorties(o.sorties, final, rapport)) return Echec;
  return code;
}

}  // namespace

void ajouterCommandeRun(CLI::App& app, int& code) {
  auto options = std::make_shared<OptionsRun>();
  CLI::App* run = app.add_subcommand(
      "run", "Lancement complet : copie, ordres (les 15 ordres prédéfinis sans -c), renvois, syntaxe");
  run->add_option("-c,--config", options->configuration, "Liste d'ordres (.cfg), un ordre par ligne");
  run->add_option("-o,--output", options->sorties.cle, "Clé transformée (sortie standard par défaut)");
  run->add_option("--log", options->sorties.journal, "Journal de la transformation");
  run->add_option("--history", options->sorties.historique, "Historique des modifications");
  run->add_option("FILE", options->fichier, "Clé d'origine (- pour l'entrée standard)")->required();
  run->callback([options, &code] { code = executerRun(*options); });
}

}  // namespace arbolys::cli
