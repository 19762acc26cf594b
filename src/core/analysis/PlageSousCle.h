// The lines of the transformed key that belong to one item of the sub-keys list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys {

struct PlageSousCle {
  std::size_t debut = 0;  // first line
  std::size_t fin = 0;    // one past the last line

  // With n the line number of item `i`: from n + 1 (from 0 when n is 0, the main key
  // beginning at line 0), up to the line number of the next item, or the end of the key.
  static PlageSousCle deSousCle(const std::vector<std::string>& sousCles, std::size_t i, std::size_t nombreLignes);

  std::size_t taille() const { return fin - debut; }
};

// The line number at the head of an item of the names or sub-keys lists: the whole number
// formed by the characters before its first "]" (0 when there are none).
std::size_t numeroLigneElement(std::string_view element);

}  // namespace arbolys
