// Reading and writing files for the sub-commands, with the messages they print on failure.
// Files hold Windows-1252 text; everything said on the terminal is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/SortieTerminal.h"
#include "core/report/Historique.h"
#include "core/report/Journal.h"
#include "core/report/Rapport.h"
#include "core/text/Texte.h"

namespace arbolys::cli {

// Writes a Windows-1252 text on standard error, in UTF-8, in the language asked for (--lang)
// and with its control characters escaped (pourTerminal), followed by a line feed.
void direSurErreur(std::string_view texteCp1252);
// The same for the syntax error message about `ligneCp1252`, without a copy of the line.
void direErreurSyntaxe(std::string_view ligneCp1252);

// Reads a key or an order list ("-" for standard input). On failure prints the reason and
// returns false. A UTF-8 file whose characters do not all exist in Windows-1252 is read with
// "?" in their place, and the tool says how many.
bool lireFichier(const std::string& chemin, Cle& lignes);

// Writes lines to `chemin`, or to standard output when it is empty or "-". On failure prints
// the reason and returns false.
bool ecrireSortie(const std::string& chemin, const Cle& lignes);
bool ecrireJournal(const std::string& chemin, const Journal& journal);
bool ecrireHistorique(const std::string& chemin, const Historique& historique);

// Where a run or an apply leaves its results: the key (standard output when empty), and the
// log and the history when asked for.
struct Sorties {
  std::string cle;
  std::string journal;
  std::string historique;

  // The asked-for outputs with their options, for ciblesDistinctes.
  std::vector<CibleSortie> cibles() const;
};
// False, with the message, when two outputs of `sorties` name the same target.
bool sortiesDistinctes(const Sorties& sorties);
// Writes each asked-for file, going on after a failure; false when any failed.
bool ecrireSorties(const Sorties& sorties, const Cle& cle, const Rapport& rapport);

// Command-line arguments are UTF-8; the engine works in Windows-1252. An argument that is not
// valid UTF-8 throws ArgumentInvalide; characters without a Windows-1252 form become "?" and
// the tool says how many.
std::string argumentCp1252(const std::string& argument);
// The argument as it is when it is UTF-8 (a title written into a UTF-8 file); ArgumentInvalide
// otherwise.
std::string argumentUtf8(const std::string& argument);
std::vector<std::string> argumentsCp1252(const std::vector<std::string>& arguments);

}  // namespace arbolys::cli
