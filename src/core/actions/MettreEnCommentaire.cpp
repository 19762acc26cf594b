/*
 * Puts a comment marker in front of lines, skipping empty lines and lines already starting with
 * it. The same test serves both for listing candidate positions and for editing a range in place.
 */
#include "core/actions/MettreEnCommentaire.h"

#include <string>

namespace arbolys {

bool aMettreEnCommentaire(std::string_view ligne, std::string_view marque) {
  return !ligne.empty() && !ligne.starts_with(marque);
}

std::vector<std::size_t> lignesAMettreEnCommentaire(const Cle& lignes, std::string_view marque) {
  std::vector<std::size_t> choisies;
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (aMettreEnCommentaire(lignes[i], marque)) choisies.push_back(i);
  return choisies;
}

std::size_t mettreEnCommentaire(Cle& cle, std::size_t debut, std::size_t fin, std::string_view marque) {
  std::size_t faites = 0;
  // The size test ends the loop at the key's end, so fin may lie past it. A fin below debut runs
  // no step.
  for (std::size_t i = debut; i <= fin && i < cle.size(); ++i) {
    if (!aMettreEnCommentaire(cle[i], marque)) continue;
    cle[i].insert(0, marque);
    ++faites;
  }
  return faites;
}

}  // namespace arbolys
