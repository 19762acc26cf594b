// The layout of one customisable toolbar as its settings file holds it: section "Totals",
// "Raccourci", "Aide" and the entries under the keys "0", "1", ...
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys {

struct ReglagesBarre {
  std::vector<std::string> entrees;  // toolbar order, Windows-1252
  bool raccourci = false;            // the command's shortcut in each hint
  bool aide = false;                 // the menu command's hint on a second line
};

// A toolbar never holds more than a few dozen buttons. A "Totals" beyond this, or below 0, comes
// from a damaged or hand-edited file: it is taken as this many entries (or none), so such a file
// can never make the program build millions of entries.
constexpr int MaxEntreesBarre = 1000;

// The text a missing entry key reads as; it names no command, so it stops the build there.
std::string texteEntreeManquante();

struct ResultatIni {
  bool reussi = true;
  std::string erreur;  // the system's reason, Windows-1252
};

// When no file exists at `chemin` nothing changes. Otherwise the flags and the entries are
// replaced by those of `section`: "Totals" entries (0 when missing or not a whole number), each
// the value of its numbered key or "Erreur" when that key is missing. Higher numbered keys are
// ignored.
ResultatIni LireFichierIni(const std::string& chemin, std::string_view section, ReglagesBarre& reglages);

// Writes "Totals", "Raccourci", "Aide" and one key per entry into `section`, keeping every other
// key and section of the file. Keys numbered beyond the entries stay as they were. An empty
// path writes nothing.
ResultatIni EcrireFichierIni(const std::string& chemin, std::string_view section, const ReglagesBarre& reglages);

}  // namespace arbolys
