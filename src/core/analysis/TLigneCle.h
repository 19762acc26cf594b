// One line of the transformed key: "indice,renvoi $ texte". Cut at the first "," and the
// first " $"; positions count from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arbolys {

struct TLigneCle {
  std::string indice;  // characters before the first ","
  std::string renvoi;  // between the first "," and the first " $" (empty when that span is empty)
  std::string texte;   // after the first "$" to the end

  static TLigneCle decouper(std::string_view ligne);
};

// The indice and the renvoi of `ligne`, cut as TLigneCle::decouper cuts them, as views of
// `ligne` (no copy of a long text).
struct IndiceRenvoi {
  std::string_view indice;
  std::string_view renvoi;
};
IndiceRenvoi indiceEtRenvoi(std::string_view ligne);

// The two parts of what follows the first "$" of a line ending on a name: the description, up
// to the second "$" (empty when there is none), and the name, after the second "$" (all that
// follows the first when there is no second). A line without "$" is all name. Views of `ligne`.
struct PartiesNom {
  std::string_view description;
  std::string_view nom;
};
PartiesNom partiesNom(std::string_view ligne);

// Kinds of line, as the coloured views recognise them (first matching test wins).
enum class GenreLigne {
  Commentaire,   // begins with `Rem`
  VersNom,       // contains ",0 $" and not the marker
  DebutSousCle,  // begins with the marker and contains ",0 $"
  VersSousCle,   // contains the marker
  VersLigne,     // every other line
};
GenreLigne genreLigne(std::string_view ligne, std::string_view rem, std::string_view devient);
// The walk window's variant: a line that begins with the marker is a sub-key heading, ",0 $"
// or not.
GenreLigne genreLigneParcours(std::string_view ligne, std::string_view rem, std::string_view devient);

// The last five characters of "00000" followed by `t`.
std::string CompleterA5(std::string_view t);
// `t` without its leading "0" characters, keeping at least one character.
std::string RetirerZeros(std::string_view t);

}  // namespace arbolys
