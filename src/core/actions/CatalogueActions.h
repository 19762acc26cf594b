// The actions by number: the names that begin their orders, their page titles and
// catalogue labels in the actions dialog, and which of them have parameters.
#pragma once

#include <array>
#include <string>

namespace arbolys::catalogue {

constexpr int NombreActions = 20;
// The two actions added after the first eighteen read whole keys.
constexpr int ActionTableau = 18;
constexpr int ActionCouplets = 19;
constexpr int AucuneAction = -1;

// Windows-1252 texts.
const std::string& nomOrdre(int action);        // "Remplacement simple", ...
const std::string& titrePage(int action);       // "Remplacer ... par ... (simple)", ...
const std::string& libelleCatalogue(int action);// "Simple", ...
bool aDesParametres(int action);

}  // namespace arbolys::catalogue
