// Which lines lead to which couplet, found once for the whole key.
//
// The chronology and the trees ask again and again for "the nearest line above c (or the first
// line of a range) that contains ',X $'", X being the indice of some line. Searching line by
// line makes a large key quadratic. Here, for every indice text X that some line carries, the
// lines that contain ",X $" are listed in increasing order, and each question becomes a binary
// search.
//
// A line contains ",X $" (X holding no comma, as no indice does) exactly when one of its commas
// is followed by X and " $" before the next comma; so each comma, with each " $" up to the
// next comma, gives one candidate X, kept when it is the indice of some line.
//
// The index refers to the lines of the key: the key must outlive it and stay unchanged.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/Texte.h"

namespace arbolys {

class IndexRenvois {
 public:
  explicit IndexRenvois(const Cle& cle);

  // The characters of line `i` before its first ","; nothing when it has no ",".
  std::string_view indice(std::size_t i) const;

  // The lines that contain "," + x + " $", in increasing order (empty when none does, or when
  // no line has the indice x).
  const std::vector<std::size_t>& lignesVers(std::string_view x) const;

  // The largest line index from `bas` to `c` (both included) whose line contains "," + x + " $".
  std::optional<std::size_t> plusProcheAuDessus(std::string_view x, std::size_t c, std::size_t bas) const;
  // The smallest line index from `debut` (included) to `fin` (excluded) whose line contains
  // "," + x + " $".
  std::optional<std::size_t> premiereDans(std::string_view x, std::size_t debut, std::size_t fin) const;

  std::size_t nombreLignes() const { return longueursIndice_.size(); }

 private:
  void indexerLigne(std::size_t i, std::string_view ligne);

  const Cle& cle_;
  std::vector<std::size_t> longueursIndice_;
  std::size_t longueurMax_ = 0;
  std::unordered_map<std::string_view, std::vector<std::size_t>> lignesParIndice_;
};

}  // namespace arbolys
