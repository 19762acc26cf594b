// The command line of the desktop program: `arbolys [--lang fr|en] [FILE]`, `arbolys --help`,
// `arbolys --version`. Read before any window exists, so --help and --version work without a
// display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/common/Langue.h"

namespace arbolys::ui {

struct ArgumentsProgramme {
  bool aide = false;
  bool version = false;
  std::optional<Langue> langue;  // --lang, for this run only (the recorded choice stays)
  std::string fichier;           // the key to open at start; empty: none
  std::string erreur;            // a word not understood: said in `texteErreur`, status 2
};

// `arguments` without the program's name. "--" ends the options (a file may then start with
// "-"); "--lang=en" and "--lang en" are the same. Every word is read, so --help and --version
// are seen even beside a word not understood (Qt's own options, such as "-platform", are
// taken out by QApplication before the line is read for the file).
ArgumentsProgramme lireArguments(const std::vector<std::string>& arguments);

// The text of --help, in `langue`, as UTF-8.
std::string texteAide(Langue langue);
// The message for `a.erreur`, in `langue`, as UTF-8 (ends with a line break).
std::string texteErreur(const ArgumentsProgramme& a, Langue langue);

}  // namespace arbolys::ui
