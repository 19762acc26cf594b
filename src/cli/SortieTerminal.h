// What every sub-command of arbolys-cli needs to speak safely on the terminal and to write its
// results where it was told: checked writes to standard output, control characters of a key
// shown as visible escapes, two outputs on one target refused, arguments checked as UTF-8.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys::cli {

// UTF-8 text for the terminal: every control character but the tab and the line feed (C0, DEL,
// and the C1 controls U+0080 to U+009F) becomes a visible escape ("\x1B", "\u009B"), so that
// a key can neither move the cursor nor retitle the terminal (a line of a key never holds a
// line feed). Files written keep every byte.
std::string pourTerminal(std::string_view utf8);

// Writes to standard output (file descriptor 1), checking every write. On failure says
// "arbolys-cli : impossible d'écrire sur la sortie standard : REASON" on standard error (once)
// and returns false; the caller ends with status 2.
bool ecrireSortieStandard(std::string_view octets);
// Flushes what went through std::cout or stdio; false (with the message) when any write to
// standard output failed. main() calls it before exiting.
bool sortieStandardEnOrdre();

// One output of a command: the option that names it and its path (empty or "-": standard
// output).
struct CibleSortie {
  std::string option;
  std::string chemin;
};
// False, after saying which two options clash, when two outputs name the same file (the same
// path, the same file through a link, or standard output twice).
bool ciblesDistinctes(const std::vector<CibleSortie>& cibles);

// A command-line argument that is not valid UTF-8: thrown by argumentCp1252 (FichiersCli.h),
// reported by main() with status 2.
class ArgumentInvalide : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace arbolys::cli
