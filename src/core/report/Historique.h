// The history of a run: after every step, a separator and a snapshot of the transformed key.
// On a large key it holds millions of lines, so they live in blocks of text with an index of
// line places rather than as one string object per line. A block is never moved nor grown past
// the room it was given (a line longer than a block gets a block of its own), so the history
// grows without copying what it holds. A line of a snapshot that is the same as the line at its
// rank in the previous snapshot is not copied: the two share their bytes (most orders change
// few lines, and a step on a key of one 50 MB line adds no 50 MB). A long line that an order
// changed only at its start and its end shares its unchanged middle with the line before it:
// it is then held as pieces, and read through the functions below, never as one view.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace arbolys {

class Historique {
 public:
  // Lines from `longueurPartagee` bytes on may be held as pieces (a smaller value lets the tests
  // and the fuzzer reach that with short lines).
  explicit Historique(std::size_t longueurPartagee = LongueurPartagee) : longueurPartagee_(longueurPartagee) {}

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
  std::size_t longueur(std::size_t i) const;
  // Line i, whole.
  std::string ligne(std::size_t i) const;
  // Line i into `sortie`, whose room is used again (nothing allocated when it is enough).
  void copierLigne(std::size_t i, std::string& sortie) const;
  // The first `n` bytes of line i (all of it when shorter).
  std::string debutLigne(std::size_t i, std::size_t n) const;
  bool egale(std::size_t i, std::string_view texte) const;
  // Calls `f` with the pieces of line i in order: the line is their concatenation.
  void pourChaqueMorceau(std::size_t i, const std::function<void(std::string_view)>& f) const;
  std::vector<std::string> lignes() const;
  // Bytes held (shared lines counted once).
  std::size_t tailleOctets() const { return taille_; }

  // The room of a block, in bytes.
  static constexpr std::size_t TailleBloc = std::size_t{4} << 20;
  // Lines from this length on may share their start and end with the line before them.
  static constexpr std::size_t LongueurPartagee = std::size_t{64} << 10;

 private:
  // Bytes in the blocks; for a line held as pieces, `longueur` is `EnMorceaux` and `debut` the
  // rank of its entry in `composees_`.
  struct Place {
    std::size_t debut;  // counted over the blocks put one after the other
    std::size_t longueur;
  };
  static constexpr std::size_t EnMorceaux = static_cast<std::size_t>(-1);
  struct Composee {
    std::size_t premier;  // its pieces: morceaux_[premier, premier + nombre)
    std::size_t nombre;
    std::size_t longueur;
  };
  // Appends the bytes and returns where they start.
  std::size_t ecrire(std::string_view octets);
  std::string_view octets(Place morceau) const;
  // Calls `f` with each piece of line i, in order, without building a list.
  template <class F>
  void parcourir(std::size_t i, F f) const {
    const Place p = places_[i];
    if (p.longueur != EnMorceaux) {
      f(p);
      return;
    }
    const Composee& c = composees_[p.debut];
    for (std::size_t k = 0; k < c.nombre; ++k) f(morceaux_[c.premier + k]);
  }
  // A part of a line held as pieces: bytes of the line before it (`ancien`, from its byte
  // `debut`) or of the new line (from its byte `debut`).
  struct Segment {
    bool ancien;
    std::size_t debut;
    std::size_t longueur;
  };
  // Adds `ligne` as pieces shared with line j where they are the same; false (nothing added)
  // when less than half of it would be shared.
  bool partager(std::size_t j, std::string_view ligne);
  void composer(std::size_t j, std::string_view ligne, const std::vector<Segment>& segments);

  std::vector<std::string> blocs_;        // the bytes of the lines, one after the other, without breaks
  std::vector<std::size_t> debutsBlocs_;  // where each block starts in the count of `Place::debut`
  std::size_t taille_ = 0;                // bytes in all the blocks
  std::vector<Place> places_;             // where each line is
  std::vector<Place> morceaux_;           // the pieces of the lines held as pieces
  std::vector<Composee> composees_;
  std::size_t longueurPartagee_;
  // The previous snapshot and the current one: first line and number of lines.
  std::size_t debutPrecedent_ = 0;
  std::size_t taillePrecedent_ = 0;
  std::size_t debutCourant_ = 0;
  std::size_t tailleCourant_ = 0;
};

}  // namespace arbolys
