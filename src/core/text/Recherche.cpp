/*
 * Scans down from line `debut` for the first line holding the searched text, fetching each line
 * through the `ligne` callback and reporting every line passed over through `avance`.
 */
#include "core/text/Recherche.h"

#include "core/text/Texte.h"

namespace arbolys {

std::optional<Occurrence> chercherAPartirDe(std::size_t nombreLignes, std::size_t debut, std::string_view cherche,
                                            const std::function<std::string(std::size_t)>& ligne,
                                            const std::function<void(std::size_t)>& avance) {
  if (debut >= nombreLignes) return std::nullopt;
  std::size_t i = debut;
  std::string courante = ligne(i);
  // The last line is looked at without being passed over.
  while (i + 1 < nombreLignes && !texte::contient(courante, cherche)) {
    if (avance) avance(i);
    courante = ligne(++i);
  }
  // The loop also stops on the last line when it holds no match, so a position of 0 here means no
  // line held the text.
  const std::size_t p = texte::pos(cherche, courante);
  if (p == 0) return std::nullopt;
  // "ab" found at position 3 selects 3 characters.
  return Occurrence{i, p, cherche.size() + 1};
}

}  // namespace arbolys
