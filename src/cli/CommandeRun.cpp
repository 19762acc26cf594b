// arbolys-cli run: the whole run of the desktop program's "Lancer" on a key file.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/CodesSortie.h"
#include "cli/Commandes.h"
#include "cli/FichiersCli.h"
#include "cli/QuestionsLigneDeCommande.h"
#include "cli/StylesCli.h"
#include "core/actions/EtatActions.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/run/Lancement.h"
#include "core/report/Rapport.h"
#include "core/run/LectureAuto.h"
#include "core/run/Styles.h"
#include "core/text/Cp1252.h"
#include "core/text/Traduction.h"

namespace arbolys::cli {

namespace {

struct OptionsRun {
  std::string fichier;
  std::string configuration;
  std::string style;
  Sorties sorties;
};

std::string nombre(std::size_t n) { return std::to_string(n); }

// The ranking on standard error: the chosen style, then one line per style.
void direClassement(const std::vector<Style>& styles, const std::vector<EvaluationStyle>& classement) {
  const Style& choisi = styles[classement.front().style];
  direSurErreur(cp1252::W("style : ") + choisi.identifiant + " (" + choisi.nom + ")");
  direSurErreur(
      cp1252::W("classement (style, erreurs de syntaxe, noms atteints, défauts : chemins rompus et anomalies) :"));
  for (const EvaluationStyle& e : classement) {
    const Style& s = styles[e.style];
    std::string ligne =
        "  " + s.identifiant + "\t" + nombre(e.erreursSyntaxe) + "\t" + nombre(e.noms) + "\t" + nombre(e.defauts);
    if (!e.termine) ligne += cp1252::W("\tordre refusé : ") + e.erreur;
    if (e.partiel) ligne += cp1252::W("\t(premières lignes seulement)");
    direSurErreur(ligne);
  }
}

bool enAnglais() { return traduction::langue() == traduction::Langue::Anglais; }

// What the reader of printed keys read: the reading, its confidence, its doubtful lines.
void direLecture(const StyleLecteur& l) {
  const lecture::Lecture& x = l.lecture;
  const int pourcent = static_cast<int>(x.confiance * 100 + 0.5);
  if (enAnglais()) {
    direSurErreur(cp1252::W("reading: " + x.descriptionAnglais + "; confidence " + std::to_string(pourcent) + " %" +
                            (l.partiel ? " (first lines)" : "")));
  } else {
    direSurErreur(cp1252::W("lecture : " + x.description + " ; confiance " + std::to_string(pourcent) + " %" +
                            (l.partiel ? " (premières lignes)" : "")));
  }
  constexpr std::size_t Montrees = 10;
  for (std::size_t k = 0; k < x.douteuses.size() && k < Montrees; ++k) {
    const lecture::LigneDouteuse& d = x.douteuses[k];
    direSurErreur(cp1252::W((enAnglais() ? "  doubtful line " : "  ligne douteuse ") + std::to_string(d.ligne) + " : " +
                            (enAnglais() ? d.raisonAnglais : d.raison)));
  }
}

// Where the reader's best reading breaks.
void direRupture(const lecture::Lecture& x) {
  if (x.ligneRupture == 0) {
    direSurErreur(cp1252::W(enAnglais()
                                ? "arbolys-cli: no reading of the printed key finds names in this text"
                                : "arbolys-cli : aucune lecture de la clé imprimée ne trouve de noms dans ce texte"));
    return;
  }
  direSurErreur(cp1252::W(enAnglais() ? "arbolys-cli: the best reading of the printed key breaks at line " +
                                            std::to_string(x.ligneRupture) + ": " + x.ruptureAnglais
                                      : "arbolys-cli : la meilleure lecture de la clé imprimée se rompt ligne " +
                                            std::to_string(x.ligneRupture) + " : " + x.rupture));
}

// Which style's orders the run applies: `--style NAME`, or the best of the library for
// `--style auto`. Returns the exit status to give up with, or -1 to go on; `refus` when no
// style reads the key (syntax errors everywhere, or no name reached).
int choisirStyle(const OptionsRun& o, const Cle& source, std::vector<std::string>& ordres, bool& refus) {
  BibliothequeStyles b;
  if (!chargerBibliotheque(b)) return Echec;
  if (o.style != "auto") {
    const Style* s = trouverStyle(b.styles, argumentCp1252(o.style));
    if (s == nullptr) {
      direSurErreur(cp1252::W("arbolys-cli : style inconnu : ") + argumentCp1252(o.style) +
                    cp1252::W(" (voir arbolys-cli styles)"));
      return Echec;
    }
    ordres = s->ordres;
    return -1;
  }
  // Every style and the reader's reading ranked on the key (on its first lines when it is long:
  // the chosen one then runs once on the whole key).
  std::vector<Style> styles = b.styles;
  StyleLecteur lecteur;
  const std::vector<EvaluationStyle> classement = classerAvecLecteur(source, styles, lecteur, false, {3000, 0});
  direClassement(styles, classement);
  direLecture(lecteur);
  const EvaluationStyle& meilleur = classement.front();
  const Style& choisi = styles[meilleur.style];
  ordres = choisi.ordres;
  const bool lu = meilleur.style + 1 == styles.size();
  if (lu && (!meilleur.sansErreur() || !lecteur.lecture.coherente())) {
    // The reader's reading ranks first but is no coherent key: where it breaks.
    direRupture(lecteur.lecture);
    refus = true;
  } else if (!meilleur.sansErreur()) {
    direSurErreur(cp1252::W("arbolys-cli : aucun style de la bibliothèque ne convertit cette clé sans erreur de "
                            "syntaxe ; le plus proche est « ") +
                  choisi.identifiant + cp1252::W(" » (") + nombre(meilleur.erreursSyntaxe) +
                  cp1252::W(" erreur(s)), premières lignes fautives :"));
    for (const LigneErronee& e : meilleur.premieresErreurs) direSurErreur("  " + nombre(e.index) + ": " + e.texte);
    refus = true;
  } else if (meilleur.noms == 0) {
    direSurErreur(cp1252::W("arbolys-cli : aucun style de la bibliothèque ne trouve de nom atteint dans cette clé ; "
                            "le plus proche est « ") +
                  choisi.identifiant + cp1252::W(" »"));
    direRupture(lecteur.lecture);
    refus = true;
  }
  return -1;
}

int executerRun(const OptionsRun& o) {
  if (!sortiesDistinctes(o.sorties)) return Echec;
  Cle source;
  if (!lireFichier(o.fichier, source)) return Echec;
  std::vector<std::string> ordres = OrdresPredefinis();
  if (!o.configuration.empty() && !lireFichier(o.configuration, ordres)) return Echec;
  bool refus = false;
  if (!o.style.empty()) {
    const int abandon = choisirStyle(o, source, ordres, refus);
    if (abandon >= 0) return abandon;
  }

  EtatActions actions;
  Rapport rapport;
  rapport.historiqueActif = !o.sorties.historique.empty();
  QuestionsLigneDeCommande questions;
  Lancement lancement(actions, rapport, questions);
  Cle final;
  // The source key is not needed after the copy step: the run releases it.
  const ResultatLancement resultat = lancement.lancer(std::move(source), ordres, final);

  int code = Reussi;
  if (!resultat.termine) {
    direSurErreur(resultat.erreur);
    code = Echec;
  } else {
    for (const LigneErronee& e : resultat.erreursSyntaxe) direErreurSyntaxe(e.texte);
    if (!resultat.erreursSyntaxe.empty()) code = Fautif;
  }
  // The key is written even after a failed order: it holds the work done up to it.
  if (!ecrireSorties(o.sorties, final, rapport)) return Echec;
  // No style of the library reads the key: the closest one's work is written, and it fails.
  if (refus && code == Reussi) code = Fautif;
  return code;
}

}  // namespace

void ajouterCommandeRun(CLI::App& app, int& code) {
  auto options = std::make_shared<OptionsRun>();
  CLI::App* run = app.add_subcommand(
      "run", "Lancement complet : copie, ordres (les 15 ordres prédéfinis sans -c), renvois, syntaxe");
  CLI::Option* config =
      run->add_option("-c,--config", options->configuration, "Liste d'ordres (.cfg), un ordre par ligne");
  run->add_option("--style", options->style,
                  "Style de la bibliothèque (voir arbolys-cli styles), ou auto : essaie chaque style et garde le "
                  "meilleur ; le classement va sur la sortie d'erreur")
      ->excludes(config);
  run->add_option("-o,--output", options->sorties.cle, "Clé transformée (sortie standard par défaut)");
  run->add_option("--log", options->sorties.journal, "Journal de la transformation");
  run->add_option("--history", options->sorties.historique, "Historique des modifications");
  run->add_option("FILE", options->fichier, "Clé d'origine (- pour l'entrée standard)")->required();
  run->callback([options, &code] { code = executerRun(*options); });
}

}  // namespace arbolys::cli
