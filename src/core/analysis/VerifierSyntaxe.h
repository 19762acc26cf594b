// The syntax check of the transformed key: every line that is not a comment must have an
// indice and a renvoi made of digits and "/" (or holding the sub-key marker).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys {

struct LigneErronee {
  std::size_t index;
  std::string texte;
};

// The bad lines, in line order; none means the key may be analysed.
std::vector<LigneErronee> VerifierSyntaxe(const Cle& cle, std::string_view rem, std::string_view devient);
bool ligneSyntaxeCorrecte(std::string_view ligne, std::string_view rem, std::string_view devient);
// The check of a line that does not hold `Rem`, its first "," being at `virgule` and its first
// " $" at `blanc` (0-based, npos when it has none).
bool partiesSyntaxeCorrectes(std::string_view ligne, std::size_t virgule, std::size_t blanc, std::string_view devient);
// "erreur de syntaxe : " + line feed + the line (Windows-1252).
std::string messageErreurSyntaxe(std::string_view ligne);

}  // namespace arbolys
