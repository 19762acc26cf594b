// The command line of arbolys-cli: its options, its sub-commands and its help, in the language
// of the messages (French by default, English with --lang en). Descriptions are written in
// French where each option is declared; their English is kept here, beside the words of the
// help that CLI11 writes itself ("Usage", "Options", "REQUIRED" ...).
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "core/text/Traduction.h"

namespace arbolys::cli {

// The language asked for on the command line: "--lang en" or "--lang=en" anywhere, French
// otherwise. Needed before the parse, since the sub-commands run while CLI11 reads the line.
traduction::Langue langueDemandee(int argc, const char* const* argv);

// Builds the whole command line on `app`: --lang, --help, --version, every sub-command (each
// leaving its exit status in `code`), and the help in `langue`.
void construireApplication(CLI::App& app, int& code, traduction::Langue langue);

// The French descriptions of `app` and its sub-commands that have no English: empty when the
// English help is complete.
std::vector<std::string> descriptionsSansAnglais(const CLI::App& app);

// The message for a line with no sub-command, or whose first word is none of them ("lancer"),
// in the language set; a value given to an option (--lang en) is never taken for a command.
std::string commandeManquanteOuInconnue(const CLI::App& app, int argc, const char* const* argv);

}  // namespace arbolys::cli
