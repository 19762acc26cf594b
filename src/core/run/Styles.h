// The library of house styles: one order list (".cfg") per way of typing a key, each with a
// sidecar file (".style", same name) that gives its name, a one-line description and a
// before/after example. The ".cfg" stays a plain order list, so any reader of order lists
// reads it. Files are sorted by name; a leading number ("04-tiret") sets the order in which
// styles are listed and breaks ties in the ranking, and the name without it ("tiret") is the
// style's identifier.
//
// Ranking a key: every style is run on it (a few at a time, in parallel) and the styles are ordered by: the run
// ends and the syntax check passes, then fewer syntax errors, then more names reached (a name whose path goes
// back to the top of the key), then fewer faults (broken paths and errors of the structural checks), then
// library order.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/VerifierSyntaxe.h"
#include "core/text/Texte.h"

namespace arbolys {

struct Style {
  std::string identifiant;  // file name without its leading number and extension
  std::string nom;          // Windows-1252, like every text below
  std::string description;
  std::string nomAnglais;  // `nom_en=` and `description_en=`; empty when the sidecar gives none
  std::string descriptionAnglaise;
  Cle avant, apres;  // the example
  std::vector<std::string> ordres;
  std::string chemin;  // the ".cfg"
};

struct BibliothequeStyles {
  std::string dossier;
  std::vector<Style> styles;
  std::vector<std::string> erreurs;  // files that could not be read, with the reason
};

// The library of a program that lives in the folder `dossierProgramme`: beside the help of an
// installed program (`dossierProgramme`/../share/arbolys/styles), else beside the program itself
// (`dossierProgramme`/styles, where the build tree copies it). Empty when neither is a folder.
// Both front ends look it up here, from their own folder: no path of the build is compiled in.
std::string dossierStylesDuProgramme(const std::string& dossierProgramme);
// Reads every ".cfg" of `dossier` and its ".style". Only regular files are read: a named pipe,
// a device or a folder among them is never waited on and goes into `erreurs` with the reason.
BibliothequeStyles chargerStyles(const std::string& dossier);
// By identifier, by file name or by name (case-sensitive); null when none matches.
const Style* trouverStyle(const std::vector<Style>& styles, std::string_view nom);

struct EvaluationStyle {
  std::size_t style = 0;  // index in the library
  bool termine = true;    // false when an order could not be parsed
  std::string erreur;
  std::size_t erreursSyntaxe = 0;
  std::vector<LigneErronee> premieresErreurs;  // the first few bad lines
  std::size_t noms = 0;                        // names, not empty, whose path goes back to the top of the key
  std::size_t defauts = 0;                     // broken paths of names, plus the errors of the structural checks
  Cle cle;                                     // the transformed key, when asked for
  bool partiel = false;                        // counted on the first lines of a long key only
  bool sansErreur() const { return termine && erreursSyntaxe == 0; }
};

// On a key longer than `echantillon` lines, every style is first run on that many first lines,
// and only the `retenus` best of them on the whole key (they rank first; the others follow,
// marked `partiel`). 0 runs every style on the whole key. A kept transformed key keeps its first
// `lignesGardees` lines only (a window shows the first few: ten thousand whole keys would not
// fit in memory). Once `*arret` is true, no style starts any more and the ranking returns those
// already run.
struct ReglagesClassement {
  std::size_t echantillon = 3000;
  std::size_t retenus = 3;
  std::size_t lignesGardees = static_cast<std::size_t>(-1);
  const std::atomic<bool>* arret = nullptr;
};

// Styles run at once by a ranking, at most: one per processor the machine runs, within this.
inline constexpr std::size_t MaximumFils = 16;

// The first lines of `source` whose bytes stay within `octets` (at least nothing: a first line
// longer than the bound gives an empty key); `coupe` says whether lines were left out. Enough to
// recognise a style, and a key of one line of 50 MB is not run ten times at once.
Cle debutDeCle(const Cle& source, std::size_t octets, bool* coupe = nullptr);
// The bound the desktop program ranks styles within.
inline constexpr std::size_t OctetsClassement = std::size_t{8} << 20;

// Every style run on `source`, best first, by a bounded pool of worker threads (the calling
// thread is one of them). With `garderCles` each evaluation keeps its transformed key.
std::vector<EvaluationStyle> classerStyles(const Cle& source, const std::vector<Style>& styles, bool garderCles,
                                           const ReglagesClassement& reglages = {});
// One style run on `source`, with its counts.
EvaluationStyle evaluerStyle(const Cle& source, const Style& style, std::size_t index, bool garderCle);
// True when `a` ranks before `b`.
bool meilleurQue(const EvaluationStyle& a, const EvaluationStyle& b);
// The style's name and description in the language of the front end (traduction::langue()):
// the English ones when asked for and given, else the French.
const std::string& nomDansLaLangue(const Style& style);
const std::string& descriptionDansLaLangue(const Style& style);

}  // namespace arbolys
