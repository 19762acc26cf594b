// "Mettre comme commentaire" on the source key: the chosen lines get the comment marker in
// front of them, unless they are empty or already begin with it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys {

// Whether `ligne` takes the marker: not empty and not beginning with `marque` (an empty marker
// begins every line, so it is never added).
bool aMettreEnCommentaire(std::string_view ligne, std::string_view marque);

// The positions, in `lignes`, of the lines that take the marker, in order.
std::vector<std::size_t> lignesAMettreEnCommentaire(const Cle& lignes, std::string_view marque);

// The whole command on a key: lines `debut` to `fin` (both included; nothing when `fin` is
// before `debut`; lines past the end count as empty) get the marker. Returns how many did.
std::size_t mettreEnCommentaire(Cle& cle, std::size_t debut, std::size_t fin, std::string_view marque);

}  // namespace arbolys
