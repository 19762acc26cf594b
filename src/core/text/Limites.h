// The bounds of what the engine takes in and lets grow. A real key is a few megabytes and some
// hundred thousand lines; these leave a wide margin while keeping a hostile file (an endless
// stream, /dev/zero, an order list that doubles a line at every order) from taking all memory.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace arbolys {

// The longest line a file may hold and an order may make: 64 MiB.
constexpr std::size_t LongueurLigneMaximum = std::size_t{64} << 20;
// The largest file read: 1 GiB.
constexpr std::size_t TailleFichierMaximum = std::size_t{1} << 30;
// The most lines a file read may hold: 16,777,216.
constexpr std::size_t NombreLignesMaximum = std::size_t{16} << 20;

// Thrown by the text rules when a line would grow past LongueurLigneMaximum; the run stops the
// order there (Lancement) and keeps the key as it was before it.
class LigneTropLongue : public std::length_error {
 public:
  LigneTropLongue() : std::length_error("ligne trop longue") {}
};

inline void verifierLongueurLigne(std::size_t longueur) {
  if (longueur > LongueurLigneMaximum) throw LigneTropLongue();
}

}  // namespace arbolys
