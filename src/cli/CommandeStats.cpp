// arbolys-cli stats: how fast a checked key leads to a name, per key and sub-key (couplets,
// leads, end-points, distinct names, polytomies, steps to each end-point and their histogram,
// the balanced key's mean, the longest paths), as text or JSON.
#include <memory>
#include <string>

#include "cli/Commandes.h"
#include "cli/FichiersCli.h"
#include "cli/SortieTerminal.h"
#include "core/analysis/ReglagesAnalyse.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/export/ModeleCle.h"
#include "core/export/Statistiques.h"
#include "core/text/Cp1252.h"
#include "core/text/Traduction.h"

namespace arbolys::cli {

namespace {

// By default, comment lines begin with "Rem " (the trailing space included) and sub-keys are
// marked "CS". Both values are converted to Windows-1252 before they are used.
struct OptionsStats {
  std::string fichier;
  bool json = false;
  std::string rem = "Rem ";
  std::string marqueur = "CS";
};

int executerStats(const OptionsStats& o) {
  const ReglagesAnalyse reglages(argumentCp1252(o.rem), argumentCp1252(o.marqueur), 9999);
  Cle cle;
  // Exit statuses here are plain numbers: 2 when the file cannot be read or the output cannot be
  // written, 1 for a key with syntax errors, and 0 on success.
  if (!lireFichier(o.fichier, cle)) return 2;
  const auto erreurs = VerifierSyntaxe(cle, reglages.Rem, reglages.Devient);
  // Figures come only from a key that passes the syntax check. Otherwise every faulty line is
  // printed, followed by one message in the interface language.
  if (!erreurs.empty()) {
    for (const LigneErronee& e : erreurs) direErreurSyntaxe(e.texte);
    direSurErreur(cp1252::W(traduction::langue() == traduction::Langue::Anglais
                                ? "arbolys-cli: the key has syntax errors; no figures"
                                : "arbolys-cli : la clé a des erreurs de syntaxe ; pas de statistiques"));
    return 1;
  }
  // The model is built from the checked key, and the statistics from the model. The same figures
  // go out either as JSON or as text whose control characters are escaped for the terminal.
  const exportation::ModeleCle modele = exportation::ModeleCle::construire(cle, reglages);
  const exportation::StatistiquesCle s = exportation::calculerStatistiques(modele);
  const bool anglais = traduction::langue() == traduction::Langue::Anglais;
  return ecrireSortieStandard(o.json ? exportation::jsonStatistiques(s)
                                     : pourTerminal(exportation::texteStatistiques(s, anglais)))
             ? 0
             : 2;
}

}  // namespace

// As with the other commands, the shared options outlive this function so that the callback can
// still read them.
void ajouterCommandeStats(CLI::App& app, int& code) {
  auto o = std::make_shared<OptionsStats>();
  CLI::App* c = app.add_subcommand(
      "stats", "Statistiques de la clé transformée : couplets, branches, noms, étapes jusqu'à chaque nom");
  c->add_flag("--json", o->json, "Résultats en JSON (UTF-8)");
  c->add_option("--rem", o->rem, "Début des lignes de commentaire (Rem)")->capture_default_str();
  c->add_option("--marker", o->marqueur, "Marque des sous-clés (Devient)")->capture_default_str();
  c->add_option("FILE", o->fichier, "Clé transformée (- pour l'entrée standard)")->required();
  c->callback([o, &code] { code = executerStats(*o); });
}

}  // namespace arbolys::cli
