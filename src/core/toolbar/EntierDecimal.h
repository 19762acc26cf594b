// Whole numbers written in the settings file and inside toolbar entries.
#pragma once

#include <optional>
#include <string_view>

#include "core/text/Texte.h"

namespace arbolys {

// Blanks before it, then a whole number that fits in 32 bits as `texte::lireEntier` reads it.
// Anything else is not a whole number.
inline std::optional<int> entierDecimal(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  int valeur = 0;
  if (!texte::lireEntier(s.substr(i), valeur)) return std::nullopt;
  return valeur;
}

}  // namespace arbolys
