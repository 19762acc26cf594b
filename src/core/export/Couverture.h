// How well a key covers a list of names (a checklist, a flora's taxa): the names of the list
// the key never reaches, the names the key reaches that the list lacks, and the near misses
// between the two paired with their kind. Names are compared with blanks collapsed, case
// ignored, emphasis marks (_ and *) and a final full stop left out. Texts are given and kept
// as the caller holds them (the key's and the list's encodings must agree).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/export/ModeleCle.h"

namespace arbolys::exportation {

enum class GenreProche {
  Auteur,       // the same name with or without its authority ("Pinus rigida" / "Pinus rigida Mill.")
  GenreAbrege,  // an abbreviated genus ("P. rigida" / "Pinus rigida")
  Orthographe,  // a spelling difference of one or two letters ("Pinus rigda" / "Pinus rigida")
};

struct PaireProche {
  std::string nomListe;
  std::string nomCle;
  GenreProche genre = GenreProche::Orthographe;
};

struct Couverture {
  std::size_t communs = 0;                    // list names the key reaches as written
  std::vector<std::string> absentsDeLaCle;    // list names never reached (no near miss either)
  std::vector<std::string> absentsDeLaListe;  // names reached that the list lacks (no near miss)
  std::vector<PaireProche> proches;           // near misses, in the list's order
  // Every name of the list is reached as written.
  bool couverte() const { return absentsDeLaCle.empty() && proches.empty(); }
};

// The distinct names a key reaches (its leads that end on a name), in line order.
std::vector<std::string> nomsAtteints(const ModeleCle& modele);

// The names of a list file's lines: blanks trimmed; empty lines and lines starting with "#"
// left out; duplicates kept once.
std::vector<std::string> lireListeNoms(const std::vector<std::string>& lignes);

// Compares `nomsCle` with `liste`. Linear in the number of names and their length.
Couverture comparerNoms(const std::vector<std::string>& nomsCle, const std::vector<std::string>& liste);

// A near miss's kind in words.
const char* nomGenreProche(GenreProche genre, bool anglais);

}  // namespace arbolys::exportation
