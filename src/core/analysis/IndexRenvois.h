// Which lines lead to which couplet, found once for the whole key.
//
// The chronology and the trees ask again and again for "the nearest line above c (or the first
// line of a range) that contains ',X $'", X being the indice of some line. Searching line by
// line makes a large key quadratic. Here, for every indice text X that some line carries, the
// lines that contain ",X $" are listed in increasing order, and each question becomes a binary
// search; the step up from a line to the nearest line above that leads to it is even kept
// ready, as the chronology asks for nothing else.
//
// A line contains ",X $" (X holding no comma, as no indice does) exactly when one of its commas
// is followed by X and " $" before the next comma; so each comma, with each " $" up to the
// next comma, gives one candidate X, kept when it is the indice of some line.
//
// The same reading of each line notes what the extraction, the trees and the colouring ask of
// it (comment, sub-key marker, ",0 $", syntax...), for the `Rem` and `Devient` given; the
// analysis then never searches a line twice.
//
// The index refers to the lines of the key: the key must outlive it and stay unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/TLigneCle.h"
#include "core/text/Texte.h"

namespace arbolys {

// What one reading of a line tells (bits of IndexRenvois::faits).
namespace faits {
constexpr std::uint16_t Commentaire = 1 << 0;      // begins with `Rem`
constexpr std::uint16_t ContientRem = 1 << 1;      // holds `Rem` anywhere
constexpr std::uint16_t VersNom = 1 << 2;          // holds ",0 $"
constexpr std::uint16_t VersNomBlanc = 1 << 3;     // holds ",0 $ "
constexpr std::uint16_t Marque = 1 << 4;           // holds `Devient`
constexpr std::uint16_t DebutMarque = 1 << 5;      // begins with `Devient`
constexpr std::uint16_t VirguleMarque = 1 << 6;    // holds "," + `Devient`
constexpr std::uint16_t UnVirgule = 1 << 7;        // holds "1,"
constexpr std::uint16_t SyntaxeCorrecte = 1 << 8;  // passes the syntax check
}  // namespace faits

class IndexRenvois {
 public:
  // The facts are then read for an empty `Rem` and `Devient`.
  explicit IndexRenvois(const Cle& cle);
  IndexRenvois(const Cle& cle, std::string_view rem, std::string_view devient);

  // The characters of line `i` before its first ","; nothing when it has no ",".
  std::string_view indice(std::size_t i) const;

  // The lines that contain "," + x + " $", in increasing order (empty when none does, or when
  // no line has the indice x).
  const std::vector<std::size_t>& lignesVers(std::string_view x) const;
  // The same for x the indice of line `i`, without looking the text up.
  const std::vector<std::size_t>& lignesVersIndiceDe(std::size_t i) const { return lignesParId_[idIndice_[i]]; }

  // The largest line index from `bas` to `c` (both included) whose line contains "," + x + " $".
  std::optional<std::size_t> plusProcheAuDessus(std::string_view x, std::size_t c, std::size_t bas) const;
  // The smallest line index from `debut` (included) to `fin` (excluded) whose line contains
  // "," + x + " $".
  std::optional<std::size_t> premiereDans(std::string_view x, std::size_t debut, std::size_t fin) const;
  // Both, with x the indice of line `i`.
  std::optional<std::size_t> plusProcheAuDessusDe(std::size_t i, std::size_t c, std::size_t bas) const;
  std::optional<std::size_t> premiereDansDe(std::size_t i, std::size_t debut, std::size_t fin) const;

  std::size_t nombreLignes() const { return longueursIndice_.size(); }

  // The facts of line `i` (bits of `faits::`), read for `rem()` and `devient()`.
  std::uint16_t faitsLigne(std::size_t i) const { return faits_[i]; }
  bool aLeFait(std::size_t i, std::uint16_t fait) const { return (faits_[i] & fait) != 0; }
  const std::string& rem() const { return rem_; }
  const std::string& devient() const { return devient_; }
  // True when the facts were read for these `Rem` and `Devient`.
  bool faitsPour(std::string_view rem, std::string_view devient) const { return rem == rem_ && devient == devient_; }
  // genreLigne and ArbreSousCle::imageLigne of line `i`, from its facts.
  GenreLigne genre(std::size_t i) const;
  int image(std::size_t i) const;

 private:
  static constexpr std::uint32_t Absent = static_cast<std::uint32_t>(-1);
  static constexpr std::size_t Aucune = static_cast<std::size_t>(-1);
  std::uint32_t chercher(std::string_view x) const;
  std::uint32_t ajouter(std::string_view x);
  void placer(std::uint32_t id);
  std::uint16_t lireLigne(std::size_t i, std::string_view ligne);

  const Cle& cle_;
  std::string rem_;
  std::string devient_;
  std::vector<std::size_t> longueursIndice_;
  std::size_t longueurMax_ = 0;
  std::vector<std::uint32_t> idIndice_;  // per line, the number of its indice text
  std::vector<std::uint16_t> faits_;
  // Per line, the nearest line at or above it that leads to its indice (Aucune when none).
  std::vector<std::size_t> auDessus_;
  std::vector<std::size_t> derniereVers_;  // while reading: per indice, the last line leading to it
  // Per indice text (by number): the text, its key in the table, and the lines that lead to it.
  std::vector<std::string_view> textes_;
  std::vector<std::uint64_t> clesTextes_;
  std::vector<std::vector<std::size_t>> lignesParId_;
  // Open addressing over the numbers of the texts. A text of up to eight characters is its own
  // key, packed, so that most look-ups never read the key's lines; a longer one is keyed by a
  // hash and compared.
  struct Case {
    std::uint64_t cle = 0;
    std::uint32_t longueur = 0;
    std::uint32_t numero = 0;  // number of the text + 1; 0 for an empty case
  };
  std::vector<Case> cases_;
  std::size_t masque_ = 0;
  // Per character, what it may begin: a comma, the "$" of " $", `Rem` or `Devient`.
  enum : unsigned char { Virgule = 1, Dollar = 2, DebutRem = 4, DebutDevient = 8 };
  std::array<unsigned char, 256> classes_{};
  // Scratch of lireLigne: the commas and the blanks of " $" of the line being read.
  std::vector<std::size_t> virgules_;
  std::vector<std::size_t> blancs_;
};

}  // namespace arbolys
