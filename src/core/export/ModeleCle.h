// A transformed key read once into its structure: the main key and its sub-keys, each with its
// couplets in reading order, every couplet with its leads in line order, every lead with its
// target (a couplet of the same key, a name, a sub-key), and the comment lines standing before
// each line. Texts stay Windows-1252. Built from lines that pass the syntax check; a line that
// the checks do not read as a lead (a couplet number of digits and "/", a renvoi of digits and
// "/" or holding the sub-key mark, then " $") is kept in place like a comment but carries no lead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/ReglagesAnalyse.h"
#include "core/text/Texte.h"

namespace arbolys::exportation {

constexpr std::size_t Aucun = static_cast<std::size_t>(-1);

enum class Cible {
  Couplet,  // a couplet of the same key (`couplet` is Aucun when no such couplet exists)
  Nom,      // the line ends on a name
  SousCle,  // the line leads to a sub-key (`sousCle` is Aucun when no heading carries its number)
  Vide,     // the renvoi is empty
};

struct Branche {
  std::size_t ligne = 0;                  // index of the line in the key
  std::vector<std::size_t> commentaires;  // lines standing just before it (comments, odd lines)
  std::string texte;                      // the description, blanks trimmed
  Cible cible = Cible::Vide;
  std::string renvoi;           // as written
  std::string numeroCible;      // couplet or sub-key number aimed at, normalised
  std::string nom;              // name reached (Cible::Nom), blanks trimmed
  std::size_t couplet = Aucun;  // index of the couplet aimed at within the section
  std::size_t sousCle = Aucun;  // index of the section aimed at
};

struct Couplet {
  std::string numero;             // the indice, normalised (leading zeros off when all digits)
  std::vector<Branche> branches;  // in line order
  std::size_t parent = Aucun;     // first couplet, in reading order, with a lead to this one
};

struct Section {
  std::string numero;                          // the sub-key number; empty for the main key
  std::string titre;                           // heading text, blanks trimmed
  std::size_t ligneTitre = Aucun;              // heading line (Aucun for the main key)
  std::vector<std::size_t> commentairesTitre;  // lines standing before the heading
  std::vector<Couplet> couplets;               // in order of first appearance; the first is the root
};

struct ModeleCle {
  std::vector<Section> sections;           // the main key first, then the sub-keys in line order
  std::vector<std::size_t> lignesFinales;  // comments after the last line of the key
  const Cle* cle = nullptr;                // the lines it was built from (kept alive by the caller)
  ReglagesAnalyse reglages;

  // Builds the model of `cle`, which must outlive it.
  static ModeleCle construire(const Cle& cle, const ReglagesAnalyse& reglages);

  // The text of comment line `ligne` without its `Rem` mark, blanks trimmed.
  std::string texteCommentaire(std::size_t ligne) const;
  // How a sub-key is named in exports: "Clé 2" (Windows-1252).
  std::string nomSection(std::size_t section) const;
};

// A couplet or sub-key number as the model keys it: blanks trimmed, leading zeros off when
// it is made only of digits.
std::string normaliserNumero(std::string_view numero);
// `s` without blanks and tabs at either end.
using texte::rogner;

}  // namespace arbolys::exportation
