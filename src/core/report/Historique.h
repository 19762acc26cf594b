// The history of a run: after every step, a separator and a snapshot of the transformed key.
// On a large key it holds millions of lines, so they live in one text buffer with an index of
// line starts rather than as one string object per line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys {

class Historique {
 public:
  void vider();
  void ajouter(std::string_view ligne);

  std::size_t nombreLignes() const { return debuts_.size(); }
  std::string_view ligne(std::size_t i) const;
  std::vector<std::string> lignes() const;
  std::size_t tailleOctets() const { return texte_.size(); }

 private:
  std::string texte_;                // every line, one after the other, without breaks
  std::vector<std::size_t> debuts_;  // start of each line in `texte_`
};

}  // namespace arbolys
