/*
 * Reads lines into a key and writes a key, a log or a history through ecrireLignes and
 * ecrireLignesPar, printing each failure with direSurErreur. Messages arrive as Windows-1252 text
 * and leave on standard error as UTF-8. They are translated unless the language is French, in
 * which case they go out in pieces. ecrireSorties writes the log and the history on their own
 * threads while the key is written. Arguments are checked as UTF-8 and converted for the engine.
 */
#include "cli/FichiersCli.h"

#include <algorithm>
#include <cstdio>
#include <future>

#include "core/analysis/VerifierSyntaxe.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"
#include "core/text/Traduction.h"

namespace arbolys::cli {

namespace {

// An empty path means standard output, so it becomes "-": "" gives "-", while "out.cle" stays as
// it is.
std::string cheminSortie(const std::string& chemin) { return chemin.empty() ? "-" : chemin; }

// Prints the reason only on failure and hands back the success flag, so each writer can return it
// directly.
bool signalerEchec(const EcritureLignes& r) {
  if (!r.reussi) direSurErreur(r.erreur);
  return r.reussi;
}

EcritureLignes ecrireLignesJournal(const std::string& chemin, const Journal& journal) {
  return ecrireLignesPar(cheminSortie(chemin), [&](const auto& ajouter) {
    journal.pourChaqueLigne([&](std::string_view ligne) { ajouter(ligne); });
  });
}

EcritureLignes ecrireLignesHistorique(const std::string& chemin, const Historique& historique) {
  return ecrireLignesPar(cheminSortie(chemin), [&](const auto& ajouter) {
    const std::size_t n = historique.nombreLignes();
    std::string ligne;  // one buffer for every line
    for (std::size_t i = 0; i < n; ++i) {
      historique.copierLigne(i, ligne);
      ajouter(ligne);
    }
  });
}

}  // namespace

namespace {

// Writes a French message as it is, converted piece by piece: it may hold a whole line of the
// key, 50 MB or more, and each whole-message step would be one more copy of it. Windows-1252
// has one byte per character, so any cut between bytes is a cut between characters.
void ecrireEnMorceaux(std::string_view texteCp1252) {
  // The pieces are 65536 bytes: a 150000-byte message goes out as 65536, 65536 and 18928 bytes,
  // each converted and written before the next.
  constexpr std::size_t Morceau = std::size_t{1} << 16;
  for (std::size_t debut = 0; debut < texteCp1252.size(); debut += Morceau) {
    const std::string t = pourTerminal(cp1252::versUtf8(texteCp1252.substr(debut, Morceau)));
    std::fwrite(t.data(), 1, t.size(), stderr);
  }
}

}  // namespace

// In French the text built without a line goes out first, then the line itself, so a long line is
// never copied into one message; other languages pass the whole message through direSurErreur to
// be translated.
void direErreurSyntaxe(std::string_view ligneCp1252) {
  if (traduction::langue() != traduction::Langue::Francais) {
    direSurErreur(messageErreurSyntaxe(ligneCp1252));
    return;
  }
  ecrireEnMorceaux(messageErreurSyntaxe({}));
  ecrireEnMorceaux(ligneCp1252);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void direSurErreur(std::string_view texteCp1252) {
  // French text needs no translation, so it can go out piece by piece; traduire works on the whole
  // UTF-8 text, so other languages convert it in one piece.
  if (traduction::langue() == traduction::Langue::Francais) {
    ecrireEnMorceaux(texteCp1252);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    return;
  }
  std::string t = pourTerminal(traduction::traduire(cp1252::versUtf8(texteCp1252)));
  t += '\n';
  std::fwrite(t.data(), 1, t.size(), stderr);
  std::fflush(stderr);
}

// On failure `lignes` is left untouched; it is replaced only after a successful read, and replaced
// characters only raise a warning.
bool lireFichier(const std::string& chemin, Cle& lignes) {
  LectureLignes r = lireLignes(chemin);
  if (!r.reussi) {
    direSurErreur(r.erreur);
    return false;
  }
  if (r.remplaces > 0) {
    direSurErreur(cp1252::W("arbolys-cli : ") + cp1252::depuisUtf8(chemin) + cp1252::W(" : ") +
                  std::to_string(r.remplaces) +
                  cp1252::W(" caractère(s) sans équivalent Windows-1252 remplacé(s) par « ? »"));
  }
  lignes = std::move(r.lignes);
  return true;
}

bool ecrireSortie(const std::string& chemin, const Cle& lignes) {
  return signalerEchec(ecrireLignes(cheminSortie(chemin), lignes));
}

bool ecrireJournal(const std::string& chemin, const Journal& journal) {
  return signalerEchec(ecrireLignesJournal(cheminSortie(chemin), journal));
}

bool ecrireHistorique(const std::string& chemin, const Historique& historique) {
  return signalerEchec(ecrireLignesHistorique(cheminSortie(chemin), historique));
}

bool ecrireSorties(const Sorties& sorties, const Cle& cle, const Rapport& rapport) {
  // The log and the history of a long run are each tens of megabytes that must reach the disk
  // before their file is replaced; they are written side by side with the key. Nothing
  // changes the report meanwhile, and the messages are printed afterwards in a fixed order.
  const auto enParallele = [](bool demande, auto ecriture) {
    // An output not asked for gets a default future, whose valid() is false, so it is neither
    // waited for nor reported; the lambdas capture by reference, which holds because each future
    // is read before return.
    return demande ? std::async(std::launch::async, ecriture) : std::future<EcritureLignes>();
  };
  auto journal =
      enParallele(!sorties.journal.empty(), [&] { return ecrireLignesJournal(sorties.journal, rapport.journal); });
  auto historique = enParallele(!sorties.historique.empty(),
                                [&] { return ecrireLignesHistorique(sorties.historique, rapport.historique); });
  // The key is written on this thread while the other two run, and its message comes first, then
  // the log's, then the history's. Putting `&& ok` after the call keeps each get() running even
  // once ok is false.
  bool ok = signalerEchec(ecrireLignes(cheminSortie(sorties.cle), cle));
  if (journal.valid()) ok = signalerEchec(journal.get()) && ok;
  if (historique.valid()) ok = signalerEchec(historique.get()) && ok;
  return ok;
}

std::vector<CibleSortie> Sorties::cibles() const {
  // The key is always a target, under -o, even with an empty path (standard output); the log and
  // the history count only when given, e.g. {-o, --log} when only --log was set.
  std::vector<CibleSortie> v{{"-o", cle}};
  if (!journal.empty()) v.push_back({"--log", journal});
  if (!historique.empty()) v.push_back({"--history", historique});
  return v;
}

bool sortiesDistinctes(const Sorties& sorties) { return ciblesDistinctes(sorties.cibles()); }

std::string argumentCp1252(const std::string& argument) {
  const bool ascii =
      std::all_of(argument.begin(), argument.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Pure ASCII needs no further check; any byte at or above 0x80 must belong to valid UTF-8, or
  // the argument is rejected and shown byte by byte as Windows-1252.
  if (!ascii && !cp1252::estUtf8Multioctet(argument)) {
    throw ArgumentInvalide("l'argument « " + pourTerminal(cp1252::versUtf8(argument)) +
                           " » n'est pas un texte UTF-8 valide (les octets sont montrés comme en Windows-1252)");
  }
  std::size_t remplaces = 0;
  std::string r = cp1252::depuisUtf8(argument, &remplaces);
  if (remplaces > 0) {
    direSurErreur(cp1252::W("arbolys-cli : argument « ") + r + cp1252::W(" » : ") + std::to_string(remplaces) +
                  cp1252::W(" caractère(s) sans équivalent Windows-1252 remplacé(s) par « ? »"));
  }
  return r;
}

std::string argumentUtf8(const std::string& argument) {
  const bool ascii =
      std::all_of(argument.begin(), argument.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && !cp1252::estUtf8Multioctet(argument)) {
    throw ArgumentInvalide("l'argument « " + pourTerminal(cp1252::versUtf8(argument)) +
                           " » n'est pas un texte UTF-8 valide (les octets sont montrés comme en Windows-1252)");
  }
  return argument;
}

std::vector<std::string> argumentsCp1252(const std::vector<std::string>& arguments) {
  std::vector<std::string> r;
  r.reserve(arguments.size());
  // The first invalid argument throws, so nothing is returned, though warnings for the arguments
  // before it have already been printed.
  for (const auto& a : arguments) r.push_back(argumentCp1252(a));
  return r;
}

}  // namespace arbolys::cli
