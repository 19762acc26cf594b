// Whole numbers written in the settings file and inside toolbar entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace arbolys {

// A whole number in decimal that fits in 32 bits: blanks before it, then an optional sign and
// at least one digit, nothing after. Anything else is not a whole number.
inline std::optional<int> entierDecimal(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negatif = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negatif = s[i++] == '-';
  if (i == s.size()) return std::nullopt;
  std::int64_t valeur = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    valeur = valeur * 10 + (s[i] - '0');
    if (valeur > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negatif) valeur = -valeur;
  if (valeur > INT32_MAX || valeur < INT32_MIN) return std::nullopt;
  return static_cast<int>(valeur);
}

}  // namespace arbolys
