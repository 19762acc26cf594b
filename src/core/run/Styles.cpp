/*
 * Loads a library of styles from ".cfg" order files with optional ".style" sidecars, runs each
 * style on a source key and ranks the results. evaluerStyle runs one style on a throwaway engine
 * and, when the run ends without error, extracts the tree to count reached names and faults.
 * evaluerEnParallele shares the styles among worker threads, and classerStyles sorts them with
 * meilleurQue, trying long keys on a sample first. The `arret` flag of the settings stops the
 * workers between styles.
 */
#include "core/run/Styles.h"

#include <algorithm>
#include <filesystem>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/actions/EtatActions.h"
#include "core/text/Traduction.h"
#include "core/analysis/Anomalies.h"
#include "core/analysis/Extraction.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"
#include "core/run/Lancement.h"
#include "core/text/FichierLignes.h"

namespace arbolys {

namespace fs = std::filesystem;

std::string dossierStylesDuProgramme(const std::string& dossierProgramme) {
  if (dossierProgramme.empty()) return {};
  const fs::path programme(dossierProgramme);
  // The installed location (share/arbolys/styles beside the program's folder) is tried before a
  // styles folder inside it; the first existing directory wins, and an error counts as not found.
  for (const fs::path& c : {(programme / ".." / "share" / "arbolys" / "styles").lexically_normal(),
                            (programme / "styles").lexically_normal()}) {
    std::error_code e;
    if (fs::is_directory(c, e)) return c.string();
  }
  return {};
}

namespace {

// A leading number followed by "-" is dropped: "012-bref" gives "bref", while "012", "-bref" and
// "bref" stay whole.
std::string identifiantDe(const std::string& nomFichier) {
  std::size_t i = 0;
  while (i < nomFichier.size() && nomFichier[i] >= '0' && nomFichier[i] <= '9') ++i;
  if (i > 0 && i < nomFichier.size() && nomFichier[i] == '-') return nomFichier.substr(i + 1);
  return nomFichier;
}

// Reads the sidecar of `s` when there is one; false with the reason when it cannot be read.
bool lireDescription(const std::string& chemin, Style& s, std::string& erreur) {
  std::error_code e;
  // A missing sidecar is no error; symlink_status looks at a link itself, so a dangling link
  // counts as present and is handed to the reader.
  if (!fs::exists(fs::symlink_status(chemin, e))) return true;
  const LectureLignes l = lireFichierOrdinaire(chemin);
  if (!l.reussi) {
    erreur = l.erreur;
    return false;
  }
  // Each line is split at its first "=", so a value may contain "="; lines without one and unknown
  // keys are skipped. A repeated name or description keeps the last value, while "avant" and
  // "apres" accumulate.
  for (const std::string& ligne : l.lignes) {
    const std::size_t egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    const std::string cle = ligne.substr(0, egal);
    std::string valeur = ligne.substr(egal + 1);
    if (cle == "nom") s.nom = std::move(valeur);
    else if (cle == "description") s.description = std::move(valeur);
    else if (cle == "nom_en") s.nomAnglais = std::move(valeur);
    else if (cle == "description_en") s.descriptionAnglaise = std::move(valeur);
    else if (cle == "avant") s.avant.push_back(std::move(valeur));
    else if (cle == "apres") s.apres.push_back(std::move(valeur));
  }
  return true;
}

}  // namespace

BibliothequeStyles chargerStyles(const std::string& dossier) {
  BibliothequeStyles b;
  b.dossier = dossier;
  std::error_code e;
  std::vector<fs::path> fichiers;
  // A missing or unreadable folder ends the listing at once and adds nothing to `erreurs`.
  for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
    if (it->path().extension() == ".cfg") fichiers.push_back(it->path());
  }
  // Sorted by path, so the index that breaks ranking ties does not depend on directory order.
  std::sort(fichiers.begin(), fichiers.end());
  for (const fs::path& f : fichiers) {
    const LectureLignes l = lireFichierOrdinaire(f.string());
    if (!l.reussi) {
      b.erreurs.push_back(f.string() + " : " + l.erreur);
      continue;
    }
    Style s;
    s.chemin = f.string();
    s.identifiant = identifiantDe(f.stem().string());
    // Empty lines of the ".cfg" are not kept as orders.
    for (const std::string& o : l.lignes) {
      if (!o.empty()) s.ordres.push_back(o);
    }
    fs::path description = f;
    description.replace_extension(".style");
    std::string erreur;
    // A sidecar that cannot be read is reported, yet the style is still loaded with its orders.
    if (!lireDescription(description.string(), s, erreur)) b.erreurs.push_back(std::move(erreur));
    if (s.nom.empty()) s.nom = s.identifiant;
    b.styles.push_back(std::move(s));
  }
  return b;
}

// First match in library order, by identifier, by file stem (number included) or by display name.
const Style* trouverStyle(const std::vector<Style>& styles, std::string_view nom) {
  for (const Style& s : styles) {
    if (s.identifiant == nom || fs::path(s.chemin).stem().string() == nom || s.nom == nom) return &s;
  }
  return nullptr;
}

EvaluationStyle evaluerStyle(const Cle& source, const Style& style, std::size_t index, bool garderCle) {
  EvaluationStyle ev;
  ev.style = index;
  EtatActions actions;
  Rapport rapport;
  rapport.historiqueActif = false;
  QuestionsScriptees questions;
  Lancement lancement(actions, rapport, questions);
  Cle final;
  const ResultatLancement r = lancement.lancer(source, style.ordres, final);
  ev.termine = r.termine;
  ev.erreur = r.erreur;
  ev.erreursSyntaxe = r.erreursSyntaxe.size();
  // The count holds every syntax error; only the first five are kept for display.
  constexpr std::size_t Premieres = 5;
  for (std::size_t k = 0; k < r.erreursSyntaxe.size() && k < Premieres; ++k)
    ev.premieresErreurs.push_back(r.erreursSyntaxe[k]);
  if (ev.sansErreur()) {
    // With garderCle the key is copied so it can also be returned; without it, it is moved into
    // the shared copy.
    auto partagee = std::make_shared<const Cle>(garderCle ? final : std::move(final));
    Extraction x = Extraction::partagee(partagee, ReglagesAnalyse(actions.parametres));
    if (x.FormActivate()) {
      for (std::string item : x.lesfins()) {
        if (texte::contient(item, Extraction::MarqueSousCle)) continue;
        texte::supprimerTout(item, Extraction::MarqueErreur);
        const std::size_t crochet = item.find(']');
        // An end counts as a name when, once the error mark is removed, something other than
        // spaces follows its first "]" (or appears anywhere, when there is none): "[3] " does not
        // count, "[3] Rosa" does. Ends carrying the sub-key mark are skipped.
        if (item.find_first_not_of(' ', crochet == std::string::npos ? 0 : crochet + 1) != std::string::npos) ++ev.noms;
      }
      ev.defauts = static_cast<std::size_t>(std::max(0, x.erreurs()));
      // A name counts as reached when its path goes back to the top of the key.
      ev.noms -= std::min(ev.noms, ev.defauts);
      // The structural checks' errors count as faults too.
      ev.defauts += compterErreurs(ChercherAnomalies(x, ReglagesAnalyse(actions.parametres)));
    }
    if (garderCle) ev.cle = *partagee;
  } else if (garderCle) {
    ev.cle = std::move(final);
  }
  return ev;
}

// English only when that language is chosen and the style has an English text; otherwise the
// French one.
const std::string& nomDansLaLangue(const Style& style) {
  const bool anglais = traduction::langue() == traduction::Langue::Anglais && !style.nomAnglais.empty();
  return anglais ? style.nomAnglais : style.nom;
}

const std::string& descriptionDansLaLangue(const Style& style) {
  const bool anglais = traduction::langue() == traduction::Langue::Anglais && !style.descriptionAnglaise.empty();
  return anglais ? style.descriptionAnglaise : style.description;
}

// Criteria in order: finished, then error-free, fewer syntax errors, more names, fewer faults,
// then the lower index, so that no two different styles compare equal.
bool meilleurQue(const EvaluationStyle& a, const EvaluationStyle& b) {
  if (a.termine != b.termine) return a.termine;
  if (a.sansErreur() != b.sansErreur()) return a.sansErreur();
  if (a.erreursSyntaxe != b.erreursSyntaxe) return a.erreursSyntaxe < b.erreursSyntaxe;
  if (a.noms != b.noms) return a.noms > b.noms;
  if (a.defauts != b.defauts) return a.defauts < b.defauts;
  return a.style < b.style;
}

namespace {

// The styles `lesquels` run by a few workers that each take the next style when done, never
// more threads than the machine runs at once (nor than `MaximumFils`): ten thousand styles
// take a dozen threads, not ten thousand. When the system gives no more threads, those already
// started (or the calling thread alone) do the work.
std::vector<EvaluationStyle> evaluerEnParallele(const Cle& source, const std::vector<Style>& styles,
                                                const std::vector<std::size_t>& lesquels, bool garderCles,
                                                const ReglagesClassement& reglages) {
  // One slot per style, written only by the thread that took its index, so the results need no
  // lock.
  std::vector<EvaluationStyle> resultats(lesquels.size());
  std::atomic<std::size_t> suivant{0};
  std::atomic<bool> abandon{false};
  std::exception_ptr echec;
  std::mutex verrou;
  const auto travailler = [&] {
    for (;;) {
      // Checked before each style is taken: a style already running is finished first.
      if (abandon.load() || (reglages.arret != nullptr && reglages.arret->load())) return;
      const std::size_t i = suivant.fetch_add(1);
      if (i >= lesquels.size()) return;
      try {
        resultats[i] = evaluerStyle(source, styles[lesquels[i]], lesquels[i], garderCles);
        // Only the first `lignesGardees` lines of a kept key stay, and their memory is given back.
        if (garderCles && resultats[i].cle.size() > reglages.lignesGardees) {
          resultats[i].cle.resize(reglages.lignesGardees);
          resultats[i].cle.shrink_to_fit();
        }
      } catch (...) {
        // Only the first exception is kept; `abandon` then stops the other workers at their next
        // style.
        const std::lock_guard<std::mutex> l(verrou);
        if (!echec) echec = std::current_exception();
        abandon = true;
        return;
      }
    }
  };
  // hardware_concurrency may return 0, hence at least 1; with 8 cores and 3 styles, 3 threads
  // work: 2 started here plus the caller.
  const std::size_t materiel = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t nombre = std::min({materiel, MaximumFils, lesquels.size()});
  std::vector<std::thread> fils;
  for (std::size_t k = 1; k < nombre; ++k) {
    try {
      fils.emplace_back(travailler);
    } catch (const std::system_error&) {
      break;  // no more threads: the ones there (and this one) do the rest
    }
  }
  travailler();
  for (std::thread& f : fils) f.join();
  // Rethrown only after every thread has joined, since the threads still use the locals.
  if (echec) std::rethrow_exception(echec);
  // Stopped before the end: only the styles run are ranked.
  if (suivant.load() < lesquels.size() || abandon.load()) {
    std::vector<EvaluationStyle> faits;
    // The stop is checked before an index is taken, so every index handed out below the size was
    // finished; the kept results stay in the order of `lesquels`.
    for (std::size_t i = 0; i < lesquels.size() && i < suivant.load(); ++i) faits.push_back(std::move(resultats[i]));
    return faits;
  }
  return resultats;
}

}  // namespace

// Whole lines are taken while the byte total stays within `octets`, stopping at the first that
// does not fit: lines of 4, 5 and 3 bytes with octets 10 keep the first two (9 bytes). A first
// line longer than `octets` gives an empty key.
Cle debutDeCle(const Cle& source, std::size_t octets, bool* coupe) {
  Cle debut;
  std::size_t total = 0;
  for (const std::string& ligne : source) {
    if (total + ligne.size() > octets) break;
    total += ligne.size();
    debut.push_back(ligne);
  }
  if (coupe != nullptr) *coupe = debut.size() < source.size();
  return debut;
}

std::vector<EvaluationStyle> classerStyles(const Cle& source, const std::vector<Style>& styles, bool garderCles,
                                           const ReglagesClassement& reglages) {
  std::vector<std::size_t> tous(styles.size());
  for (std::size_t k = 0; k < tous.size(); ++k) tous[k] = k;
  // Everything is run on the whole key when sampling is off, the key is short, or there are no
  // more styles than would be kept.
  if (reglages.echantillon == 0 || source.size() <= reglages.echantillon || styles.size() <= reglages.retenus) {
    std::vector<EvaluationStyle> r = evaluerEnParallele(source, styles, tous, garderCles, reglages);
    std::stable_sort(r.begin(), r.end(), meilleurQue);
    return r;
  }
  // A long key: every style on its first lines, then the best few on the whole key.
  const Cle debut(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(reglages.echantillon));
  std::vector<EvaluationStyle> essais = evaluerEnParallele(debut, styles, tous, garderCles, reglages);
  std::stable_sort(essais.begin(), essais.end(), meilleurQue);
  std::vector<std::size_t> retenus;
  // A stop during the sample returns the sample's ranking as it stands.
  if (reglages.arret != nullptr && reglages.arret->load()) return essais;
  for (std::size_t k = 0; k < reglages.retenus && k < essais.size(); ++k) retenus.push_back(essais[k].style);
  std::vector<EvaluationStyle> r = evaluerEnParallele(source, styles, retenus, garderCles, reglages);
  std::stable_sort(r.begin(), r.end(), meilleurQue);
  // The styles not kept follow the whole-key results in their sample order and are marked partial:
  // with 10 styles and retenus 3, three ranked whole-key results come first, then seven sample
  // results.
  for (std::size_t k = reglages.retenus; k < essais.size(); ++k) {
    essais[k].partiel = true;
    r.push_back(std::move(essais[k]));
  }
  return r;
}

}  // namespace arbolys
