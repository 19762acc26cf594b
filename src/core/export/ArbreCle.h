// The key as one tree, for tree formats and drawings. Every path from the main key's start is
// followed, so a couplet reached from several places stands once per path; a lead to a sub-key
// grafts that sub-key's tree there; each name is a leaf. A lead that closes a loop, or aims at a
// couplet or sub-key that does not exist, or has no target, ends on a leaf of kind Coupure.
// Sub-keys that no followed lead reaches come after the main tree as trees of their own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/export/ModeleCle.h"

namespace arbolys::exportation {

struct NoeudArbre {
  enum class Genre { Couplet, Nom, Coupure };
  Genre genre = Genre::Couplet;
  std::size_t section = 0;           // the section of the couplet, or of the lead ending here
  std::size_t couplet = Aucun;       // Couplet: its index in its section
  std::string etiquette;             // Couplet: its number; Nom: the name; Coupure: the lead's renvoi
  bool debutSousCle = false;         // Couplet: the start of a sub-key, grafted (or a tree of its own)
  std::size_t profondeur = 0;        // couplets above it
  std::vector<std::size_t> enfants;  // in the leads' order
};

struct ArbreCle {
  std::vector<NoeudArbre> noeuds;
  std::vector<std::size_t> racines;  // the main key's tree first
  bool tronque = false;              // the size bound stopped the expansion; leaves may be missing
};

// The start of a section: its couplet 1, else its lowest number, else its first couplet
// (Aucun when it has none).
std::size_t coupletDepart(const Section& section);

// Builds the tree of `modele`; at most `maxNoeuds` nodes (then `tronque`). Iterative: any depth.
ArbreCle construireArbre(const ModeleCle& modele, std::size_t maxNoeuds = 2'000'000);

// Standard Newick, one tree a line each ending with ";": couplets are internal nodes labelled
// with their number (a sub-key's couplets "CS2-1" with the sub-key mark), names are leaves;
// a label is single-quoted (quotes doubled) when it holds a blank or one of ()[]':;,_ and a
// cut lead is the leaf '?'. UTF-8.
std::string exporterNewick(const ModeleCle& modele);

// The tree drawn as a standalone SVG document (UTF-8): one row per leaf, the depth across,
// couplet numbers at the forks, names at the leaves, sub-keys in their own colour with their
// heading. `anglais` chooses the words of the caption.
std::string exporterSvg(const ModeleCle& modele, bool anglais, const std::string& titre = {});

}  // namespace arbolys::exportation
