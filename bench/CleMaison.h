// The benchmarks' source key, the repository's own generator of keys in an author's house
// style (the kind the predefined orders turn into a clean transformed key).
#pragma once

#include <cstddef>
#include <string>

#include "core/text/Cp1252.h"
#include "core/text/Texte.h"

namespace arbolys::bench {

// A key in the house style of the authors: "N text<TAB>pointer" couplets numbered downwards,
// some leads ending on a name, sub-keys headed "Clé N° s", a comment line now and then.
// About two lines per couplet.
inline Cle genererCleMaison(std::size_t lignesVoulues) {
  static const char* const mots[] = {"Feuilles", "Fleurs", "Tiges", "Pétales", "Sépales", "Étamines", "Fruits"};
  static const char* const adjectifs[] = {"opposées", "alternes", "velues", "glabres", "dentées", "entières"};
  static const char* const genres[] = {"Rosa", "Viola", "Salvia", "Mentha", "Carex", "Poa", "Galium"};
  const std::size_t sousCles = 20;
  const std::size_t couplets = lignesVoulues / 2;
  const std::size_t parCle = couplets / (sousCles + 1);
  Cle cle;
  cle.reserve(lignesVoulues + sousCles + couplets / 30);
  std::size_t graine = 1;
  const auto texte = [&](std::size_t k) {
    graine = graine * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::string(mots[(graine >> 33) % 7]) + " " + adjectifs[(graine >> 40) % 6] + " " + mots[k % 7] + " " +
           adjectifs[(k / 7) % 6];
  };
  std::size_t nom = 0;
  for (std::size_t s = 1; s <= sousCles + 1; ++s) {
    if (s > 1) cle.push_back("Clé N° " + std::to_string(s) + " " + texte(s));
    for (std::size_t c = 1; c <= parCle; ++c) {
      for (std::size_t cote = 0; cote < 2; ++cote) {
        const std::size_t suivant = 2 * c + cote;
        std::string pointeur;
        if (suivant <= parCle) pointeur = std::to_string(suivant);
        else if (s == 1 && c == parCle && cote == 1) pointeur = "Clé N° 2";
        else {
          pointeur = std::string(genres[nom % 7]) + " n" + std::to_string(nom + 1);
          ++nom;
        }
        cle.push_back(std::to_string(c) + " " + texte(c * 2 + cote) + "\t" + pointeur);
      }
      if (c % 37 == 0) cle.push_back("-->voir aussi " + std::string(genres[c % 7]));
    }
  }
  for (auto& l : cle) l = cp1252::W(l);
  return cle;
}

}  // namespace arbolys::bench
