// What each fuzz target does with one input. The libFuzzer mains (fuzz_*.cpp) and the tests that
// replay the inputs kept after a crash (FuzzRegressions_test.cpp) share these functions, so a
// replayed input goes through exactly the code the fuzzer ran.
//
// Each function returns an empty text when everything held, or the description of a broken
// promise (a crash is caught by the sanitizers, not here).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "core/actions/CatalogueActions.h"
#include "core/actions/EtatActions.h"
#include "core/text/ErreurEntier.h"
#include "core/analysis/AnalyseCle.h"
#include "core/analysis/ArbreSousCle.h"
#include "core/analysis/EntreesSorties.h"
#include "core/analysis/Extraction.h"
#include "core/analysis/TriCle.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/run/Lancement.h"
#include "core/report/Questions.h"
#include "core/report/Rapport.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"
#include "core/text/Texte.h"
#include "core/toolbar/ConstructionBarre.h"
#include "core/toolbar/FichierIni.h"
#include "core/toolbar/ListeCommandes.h"
#include "core/toolbar/ReglagesBarre.h"

namespace arbolys::fuzz {

// An input of the order and analysis targets is a small text file: a few header lines, then
// the lines of the key after a line "----" (everything is key when that line is missing).
struct EntreeDecoupee {
  Cle entete;
  Cle cle;
};

inline EntreeDecoupee decouperEntree(std::string_view donnees) {
  EntreeDecoupee e;
  Cle lignes = decouperLignes(donnees);
  std::size_t i = 0;
  while (i < lignes.size() && lignes[i] != "----") ++i;
  if (i == lignes.size()) {
    e.cle = std::move(lignes);
    return e;
  }
  e.entete.assign(lignes.begin(), lignes.begin() + static_cast<long>(i));
  e.cle.assign(lignes.begin() + static_cast<long>(i) + 1, lignes.end());
  return e;
}

// Answers taken in turn from the bytes of a text, so the fuzzer also explores what the actions
// do after each answer of their dialogs. No answers: the defaults of the command-line tool.
class QuestionsFuzz : public Questions {
 public:
  explicit QuestionsFuzz(std::string reponses) : reponses_(std::move(reponses)) {}

  ChoixLigneSansNumero ligneSansNumero(const QuestionLigneSansNumero& question) override {
    const unsigned n = suivante() % 5;
    if (!question.remonterPermis && (n == 1 || n == 2)) return ChoixLigneSansNumero::Fermer;
    return static_cast<ChoixLigneSansNumero>(n);
  }
  bool confirmerRenvoi(const std::string&) override { return (suivante() & 1) != 0; }
  ChoixErreur erreurProbable(const std::string&, std::string& phrase, const std::string&, std::size_t) override {
    const unsigned n = suivante();
    if (n % 3 == 0) {
      phrase += static_cast<char>(n);  // a corrected line of the user's own
      return ChoixErreur::Corriger;
    }
    return n % 3 == 1 ? ChoixErreur::Abandonner : ChoixErreur::AbandonTotal;
  }

 private:
  unsigned suivante() {
    if (reponses_.empty()) return 4;  // Fermer, No, Abandonner
    return texte::code(reponses_[rang_++ % reponses_.size()]);
  }
  std::string reponses_;
  std::size_t rang_ = 0;
};

// Number of "^" a composed order of each action holds (-1: the action takes no parameter).
inline int separateursAttendus(int action) {
  const catalogue::DescriptionAction* d = catalogue::description(action);
  return d ? static_cast<int>(d->parametres.size()) - 1 : -1;
}

// Composing the current action's order and parsing it again must give back the same values,
// unless a text parameter holds a "^" of its own.
inline std::string verifierComposition(EtatActions& actions) {
  if (actions.actionCourante < 0 || actions.resultat.empty()) return {};
  actions.V_parametresClick();
  const std::string avant = actions.parametresTexte;
  if (static_cast<int>(std::count(avant.begin(), avant.end(), '^')) != separateursAttendus(actions.actionCourante) &&
      separateursAttendus(actions.actionCourante) >= 0) {
    return {};
  }
  const int action = actions.actionCourante;
  try {
    actions.analyser(actions.ordreCompose());
  } catch (const ErreurEntier& e) {
    return "l'ordre composé ne se relit pas : " + actions.ordreCompose() + " : " + e.what();
  }
  actions.V_parametresClick();
  if (actions.actionCourante != action) return "l'ordre composé change d'action : " + actions.ordreCompose();
  if (actions.parametresTexte != avant)
    return "l'ordre composé change de paramètres : " + avant + " / " + actions.parametresTexte;
  return {};
}

// Order target. Header: the first line gives the answers to the questions, the others are the
// orders, applied in turn to the key as it stands (as "arbolys-cli apply" does), followed by
// the renvoi check of the run and the syntax check.
inline std::string executerOrdres(std::string_view donnees) {
  EntreeDecoupee e = decouperEntree(donnees);
  std::string reponses;
  std::vector<std::string> ordres;
  if (!e.entete.empty()) {
    reponses = e.entete.front();
    ordres.assign(e.entete.begin() + 1, e.entete.end());
  }
  EtatActions actions;
  Rapport rapport;
  QuestionsFuzz questions(reponses);
  Lancement lancement(actions, rapport, questions);
  ResultatLancement resultat;
  Cle cle = e.cle;
  if (lancement.appliquerOrdres(ordres, cle, resultat)) {
    lancement.verifierRenvois(cle);
    VerifierSyntaxe(cle, actions.parametres.Rem, actions.parametres.Devient);
  } else if (resultat.erreur.empty()) {
    return "ordre refusé sans message";
  }
  // The whole run, from the key taken as the source.
  EtatActions actionsRun;
  Rapport rapportRun;
  QuestionsFuzz questionsRun(reponses);
  Lancement run(actionsRun, rapportRun, questionsRun);
  Cle final;
  run.lancer(e.cle, ordres, final);
  return verifierComposition(actions);
}

// Analysis target. Header: `Rem`, `Devient`, `Maxi` (a whole number, clamped as the dialog
// does; ignored when it is not one), one line each. Then the whole analysis of the key, the
// chronology of every name, the trees with whole lines, and the sort (a sorted key sorted again
// does not change).
inline std::string executerAnalyse(std::string_view donnees) {
  EntreeDecoupee e = decouperEntree(donnees);
  TParametresActions p;
  if (e.entete.size() > 0) p.Rem = e.entete[0];
  if (e.entete.size() > 1) p.Devient = e.entete[1];
  int maxi = 0;
  if (e.entete.size() > 2 && texte::lireEntier(e.entete[2], maxi)) p.fixerMaxi(maxi);

  const AnalyseCle analyse = analyserCle(e.cle, p);
  if (analyse.extraction) {
    Extraction& extraction = *analyse.extraction;
    extraction.Action1Click();
    for (std::size_t i = 0; i < extraction.lesfins().size(); ++i) {
      extraction.lesfinsDblClick(i);
      for (std::size_t ligne : extraction.Determination()) {
        if (ligne >= e.cle.size()) return "chronologie hors de la clé";
      }
    }
    // The trees with their indices come with the analysis; those with the whole lines too.
    std::vector<ArbreSousCle> arbres = analyse.arbres;
    for (std::size_t i = 0; i < extraction.sousCles().size(); ++i) {
      arbres.push_back(
          ArbreSousCle::construire(extraction.cle(), extraction.sousCles(), i, p, true, extraction.index()));
    }
    for (const ArbreSousCle& arbre : arbres) {
      for (const NoeudArbre& n : arbre.noeuds) {
        if (n.ligne >= e.cle.size()) return "noeud hors de la clé";
      }
    }
    for (const ColonneEntreesSorties& c : analyse.table->colonnes) {
      if (c.valeurs.size() != c.erreurs.size() && c.compte) return "colonne sans ses marques d'erreur";
    }
  }
  Cle triee = e.cle;
  Journal journal;
  TrierCle(triee, p.Devient, journal);
  if (triee.size() != e.cle.size()) return "le tri change le nombre de lignes";
  Cle encore = triee;
  TrierCle(encore, p.Devient, journal);
  if (encore != triee) return "un tri de la clé triée la change";
  for (const std::string& l : e.cle) {
    if (ligneTriee(ligneTriee(l)) != ligneTriee(l)) return "une ligne réécrite par le tri change encore";
  }
  return {};
}

// A scratch file of this process for the targets that go through the file system (in memory
// when the system offers it).
inline std::string fichierDeTravail(const std::string& nom) {
  const std::filesystem::path dossier = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  return (dossier / ("arbolys-fuzz-" + nom + "-" + std::to_string(::getpid()))).string();
}

inline void ecrireFichier(const std::string& chemin, std::string_view donnees) {
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  if (f == nullptr) return;
  std::fwrite(donnees.data(), 1, donnees.size(), f);
  std::fclose(f);
}

// Reading target: the bytes are a whole file, decoded from memory and through a real file.
inline std::string executerLecture(std::string_view donnees) {
  const LectureLignes enMemoire = decoderContenu(donnees);
  if (!enMemoire.reussi) return "décodage refusé";
  for (const std::string& l : enMemoire.lignes) {
    if (l.find_first_of("\r\n") != std::string::npos) return "saut de ligne resté dans une ligne";
    // Every Windows-1252 text survives the trip through UTF-8.
    std::size_t remplaces = 0;
    if (cp1252::depuisUtf8(cp1252::versUtf8(l), &remplaces) != l || remplaces != 0) return "aller-retour UTF-8 faux";
  }

  const std::string chemin = fichierDeTravail("lecture");
  ecrireFichier(chemin, donnees);
  const LectureLignes lu = lireLignes(chemin);
  std::string probleme;
  if (!lu.reussi || lu.lignes != enMemoire.lignes || lu.utf8 != enMemoire.utf8) {
    probleme = "le fichier ne se lit pas comme sa mémoire";
  } else if (!lu.utf8) {
    // A file taken as Windows-1252 already reads back the same once saved.
    const EcritureLignes ecrit = ecrireLignes(chemin, lu.lignes);
    const LectureLignes relu = lireLignes(chemin);
    if (!ecrit.reussi || !relu.reussi || relu.lignes != lu.lignes)
      probleme = "enregistrer puis relire change les lignes";
  }
  std::remove(chemin.c_str());
  return probleme;
}

// A menu of a dozen commands, some with pictures, shortcuts and hints, one from a popup menu.
inline const std::vector<LaListe>& commandesDeTest() {
  static const std::vector<LaListe> liste = [] {
    std::vector<CommandeMenu> menus;
    for (int i = 0; i < 12; ++i) {
      CommandeMenu c;
      c.chemin = {"&Menu " + std::to_string(i / 4), "Commande " + std::to_string(i)};
      c.aide = i % 3 ? "Aide " + std::to_string(i) : "";
      c.raccourci = i % 2 ? "F" + std::to_string(i + 1) : "";
      c.image = i % 5 - 1;
      c.popup = i == 11;
      menus.push_back(c);
    }
    return preparerCommandes(menus, false);
  }();
  return liste;
}

// History target: snapshots separated by byte 1, lines by "\n", kept by a history whose lines
// from 8 bytes on may be held as pieces. Every reading of every line gives back what was added.
inline std::string executerHistorique(std::string_view donnees) {
  Historique h(8);
  std::vector<std::string> attendues;
  std::size_t debut = 0;
  while (debut <= donnees.size()) {
    std::size_t fin = donnees.find('\x01', debut);
    if (fin == std::string_view::npos) fin = donnees.size();
    h.ajouter("--");
    attendues.emplace_back("--");
    h.commencerInstantane();
    const std::string_view instantane = donnees.substr(debut, fin - debut);
    std::size_t d = 0;
    while (d <= instantane.size()) {
      std::size_t f = instantane.find('\n', d);
      if (f == std::string_view::npos) f = instantane.size();
      h.ajouterLigneCle(instantane.substr(d, f - d));
      attendues.emplace_back(instantane.substr(d, f - d));
      d = f + 1;
    }
    debut = fin + 1;
  }
  if (h.nombreLignes() != attendues.size()) return "nombre de lignes";
  if (h.lignes() != attendues) return "lignes relues";
  std::string tampon = "x";
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    const std::string& a = attendues[i];
    if (h.longueur(i) != a.size()) return "longueur de la ligne " + std::to_string(i);
    if (!h.egale(i, a) || h.egale(i, a + "x")) return "comparaison de la ligne " + std::to_string(i);
    if (h.debutLigne(i, i % 7) != a.substr(0, i % 7)) return "début de la ligne " + std::to_string(i);
    h.copierLigne(i, tampon);
    if (tampon != a) return "copie de la ligne " + std::to_string(i);
    std::string morceaux;
    h.pourChaqueMorceau(i, [&](std::string_view m) { morceaux.append(m); });
    if (morceaux != a) return "morceaux de la ligne " + std::to_string(i);
  }
  return {};
}

// Settings file target: the bytes are an "Arbolys.ini". The toolbar is read from it and built,
// written back into it and read again; the INI layer also reads and changes other sections.
inline std::string executerBarre(std::string_view donnees) {
  const std::string section = "Bar Icone 1";
  const std::string chemin = fichierDeTravail("barre");
  ecrireFichier(chemin, donnees);
  std::string probleme;
  ReglagesBarre reglages;
  const ResultatIni lu = LireFichierIni(chemin, section, reglages);
  if (!lu.reussi) probleme = "réglages illisibles : " + lu.erreur;
  if (reglages.entrees.size() > static_cast<std::size_t>(MaxEntreesBarre)) probleme = "trop d'entrées";
  const PlanBarre plan = ConstruireBoutons(reglages, commandesDeTest());
  for (const BoutonPrevu& b : plan.boutons) {
    if (b.genre == GenreEntree::Commande &&
        (b.commande < 0 || b.commande >= static_cast<int>(commandesDeTest().size())))
      probleme = "bouton hors de la liste des commandes";
  }
  if (probleme.empty()) {
    const ResultatIni ecrit = EcrireFichierIni(chemin, section, reglages);
    ReglagesBarre relus;
    LireFichierIni(chemin, section, relus);
    if (!ecrit.reussi) {
      probleme = "réglages non enregistrés : " + ecrit.erreur;
    } else if (relus.entrees.size() != reglages.entrees.size() || relus.raccourci != reglages.raccourci ||
               relus.aide != reglages.aide) {
      probleme = "les réglages enregistrés ne se relisent pas";
    }
  }
  std::remove(chemin.c_str());

  FichierIni ini(decouperLignes(donnees));
  ini.valeursSection("Autre");
  ini.ecrire("Autre", "Cle", "valeur");
  if (ini.lire("autre", " cle ") != std::optional<std::string>("valeur")) probleme = "une clé écrite ne se relit pas";
  return probleme;
}

}  // namespace arbolys::fuzz
