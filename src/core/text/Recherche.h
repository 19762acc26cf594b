// The search of the key windows ("Chercher"): from a line down, the first line that holds the
// searched text. It never wraps around to the top.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace arbolys {

struct Occurrence {
  std::size_t ligne = 0;     // line index
  std::size_t position = 0;  // from 1
  // What the window selects: the found text and the character after it.
  std::size_t longueurSelection = 0;
};

// Looks through lines `debut` .. `nombreLignes` - 1 of a text whose line i is `ligne(i)`;
// `avance(i)` is told each line passed over. Nothing when no line from `debut` on holds
// `cherche`.
std::optional<Occurrence> chercherAPartirDe(std::size_t nombreLignes, std::size_t debut, std::string_view cherche,
                                            const std::function<std::string(std::size_t)>& ligne,
                                            const std::function<void(std::size_t)>& avance = {});

}  // namespace arbolys
