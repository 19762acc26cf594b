// The history of a run: after every step, a separator and a snapshot of the transformed key.
// On a large key it holds millions of lines, so they live in blocks of text with an index of
// line places rather than as one string object per line. A block is never moved nor grown past
// the room it was given (a line longer than a block gets a block of its own), so the history
// grows without copying what it holds. A line of a snapshot that is the same as the line at its
// rank in the previous snapshot is not copied: the two share their bytes (most orders change
// few lines, and a step on a key of one 50 MB line adds no 50 MB).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys {

class Historique {
 public:
  void vider();
  // A line outside the snapshots (a separator).
  void ajouter(std::string_view ligne);
  // Starts a new snapshot of the key: the lines given to ajouterLigneCle until the next call
  // are its lines, in order.
  void commencerInstantane();
  void ajouterLigneCle(std::string_view ligne);

  // The last snapshot begun: the rank of its first line and its number of lines (0 and 0
  // before any). Its lines stay readable by rank whatever is added after it.
  std::size_t debutDernierInstantane() const { return debutCourant_; }
  std::size_t tailleDernierInstantane() const { return tailleCourant_; }

  std::size_t nombreLignes() const { return places_.size(); }
  std::string_view ligne(std::size_t i) const;
  std::vector<std::string> lignes() const;
  // Bytes held (shared lines counted once).
  std::size_t tailleOctets() const { return taille_; }

  // The room of a block, in bytes.
  static constexpr std::size_t TailleBloc = std::size_t{4} << 20;

 private:
  struct Place {
    std::size_t debut;  // counted over the blocks put one after the other
    std::size_t longueur;
  };
  // Appends the bytes and returns where they start.
  std::size_t ecrire(std::string_view octets);

  std::vector<std::string> blocs_;        // the bytes of the lines, one after the other, without breaks
  std::vector<std::size_t> debutsBlocs_;  // where each block starts in the count of `Place::debut`
  std::size_t taille_ = 0;                // bytes in all the blocks
  std::vector<Place> places_;             // where each line is
  // The previous snapshot and the current one: first line and number of lines.
  std::size_t debutPrecedent_ = 0;
  std::size_t taillePrecedent_ = 0;
  std::size_t debutCourant_ = 0;
  std::size_t tailleCourant_ = 0;
};

}  // namespace arbolys
