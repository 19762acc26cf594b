/*
 * Reads the program's words in one pass. Each word is tried as an option while `options` is set,
 * and otherwise taken as the file. Only the first rejected word is kept. texteErreur turns it into
 * a message, with one fixed text for any error word starting with "--lang".
 */
#include "ui/common/ArgumentsProgramme.h"

namespace arbolys::ui {

ArgumentsProgramme lireArguments(const std::vector<std::string>& arguments) {
  ArgumentsProgramme a;
  // After "--", every word, even "--help" or "-x", is treated as a file name.
  bool options = true;
  // The first word not understood is kept; the reading goes on, so that --help is answered
  // whatever else the line holds.
  const auto refuser = [&a](const std::string& mot) {
    if (a.erreur.empty()) a.erreur = mot;
  };
  const auto lireLangue = [&a, &refuser](const std::string& code) {
    if (code == "fr") a.langue = Langue::Francais;
    else if (code == "en") a.langue = Langue::Anglais;
    else refuser("--lang " + code);
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& mot = arguments[i];
    if (options && mot == "--") {
      options = false;
    } else if (options && (mot == "--help" || mot == "-h")) {
      a.aide = true;
    } else if (options && (mot == "--version" || mot == "-v")) {
      a.version = true;
    } else if (options && mot == "--lang") {
      // The value is consumed by ++i, so "--lang en" never becomes the file. A final "--lang" with
      // no value is rejected as itself.
      if (i + 1 < arguments.size()) lireLangue(arguments[++i]);
      else refuser(mot);
    } else if (options && mot.rfind("--lang=", 0) == 0) {
      // Seven is the length of "--lang=". For example, "--lang=de" reaches lireLangue as "de" and
      // is rejected as "--lang de".
      lireLangue(mot.substr(7));
    } else if (options && mot.size() > 1 && mot.front() == '-') {
      refuser(mot);
    } else if (a.fichier.empty()) {
      a.fichier = mot;
    } else {
      refuser(mot);
    }
  }
  return a;
}

std::string texteAide(Langue langue) {
  if (langue == Langue::Anglais) {
    return "Usage: arbolys [--lang fr|en] [FILE]\n"
           "Arbolys, the workbench of identification keys: opens the key FILE at start.\n\n"
           "Options:\n"
           "  --lang fr|en   the interface's language for this run (the choice made in\n"
           "                 \"Help > Langue / Language\" stays as it is)\n"
           "  --version      the program's version\n"
           "  --help         this help\n\n"
           "Batch work (run orders, check, sort, export) is done by arbolys-cli.\n";
  }
  return "Usage : arbolys [--lang fr|en] [FICHIER]\n"
         "Arbolys, l'atelier des clés de détermination : ouvre la clé FICHIER au démarrage.\n\n"
         "Options :\n"
         "  --lang fr|en   la langue de l'interface pour cette fois (le choix fait dans\n"
         "                 « Aide › Langue / Language » reste tel quel)\n"
         "  --version      la version du programme\n"
         "  --help         cette aide\n\n"
         "Le travail en lot (ordres, vérification, tri, exports) se fait avec arbolys-cli.\n";
}

std::string texteErreur(const ArgumentsProgramme& a, Langue langue) {
  if (a.erreur.rfind("--lang", 0) == 0)
    return langue == Langue::Anglais ? "arbolys: --lang takes fr or en.\n" : "arbolys : --lang prend fr ou en.\n";
  // The word is the user's: its control characters are not sent to the terminal.
  std::string mot = a.erreur;
  for (char& c : mot) {
    // The unsigned cast keeps bytes from 0x80 up, such as UTF-8 letters, from counting as below
    // 0x20 where char is signed. They pass unchanged, and only C0 controls and DEL become '?'.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return langue == Langue::Anglais ? "arbolys: \"" + mot + "\" is not understood; see arbolys --help.\n"
                                   : "arbolys : « " + mot + " » n'est pas compris ; voir arbolys --help.\n";
}

}  // namespace arbolys::ui
