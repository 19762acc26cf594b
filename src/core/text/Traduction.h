// The engine's French texts in English, for the front ends that speak English (arbolys-cli
// --lang en, the English desktop interface). A text is looked up whole: either a French text of
// the catalogue, or a French pattern where %1, %2 ... stand for any piece (a number, a name, a
// reason); the English then gets the same pieces back, each piece itself looked up in turn
// ("Impossible de lire le fichier « %1 » : %2" with the reason "accès refusé"). A text the
// catalogue does not know comes back unchanged. Log and trace lines, order names and the files
// written are data: never pass them here.
#pragma once

#include <string>
#include <string_view>

namespace arbolys::traduction {

enum class Langue { Francais, Anglais };

// The language of traduire(): French until a front end says otherwise (once, at start).
void fixerLangue(Langue langue);
Langue langue();

// `francais` (UTF-8) in English, or unchanged when the catalogue does not know it.
std::string enAnglais(std::string_view francais);
// In the language set: unchanged in French, enAnglais in English. UTF-8 in, UTF-8 out.
std::string traduire(std::string_view texte);
// The same for a Windows-1252 text (the key's and the engine's messages): Windows-1252 out.
std::string traduireCp1252(std::string_view texte);

// The catalogue: French pattern, English pattern (UTF-8). For tests and tools.
struct EntreeCatalogue {
  const char* francais;
  const char* anglais;
};
const EntreeCatalogue* catalogue(std::size_t* taille);

}  // namespace arbolys::traduction
