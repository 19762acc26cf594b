// The key lines of a key read from another tool's file (TaxPub, SDD): keys of couplets whose
// leads go to a couplet, a name, a sub-key or nowhere, written in the strict line form.
// Couplet labels keep their numbers when every label and every couplet aimed at is written
// with digits and "/"; else the labels are numbered in order of appearance, skipping the
// numbers that leads aim at without a couplet of that label.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/ImportKeyBase.h"

namespace arbolys::exportation {

enum class VersImporte { Couplet, Nom, SousCle, Vide };

struct BrancheImportee {
  std::string couplet;  // the label of its couplet (UTF-8)
  std::string texte;    // UTF-8
  VersImporte vers = VersImporte::Vide;
  std::string cible;          // couplet label or name (UTF-8)
  std::size_t sousCle = 0;    // VersImporte::SousCle: index of the key aimed at in the list
  std::string numeroSousCle;  // ... or, when that key is not in the list, the number as written
};

struct CleImportee {
  std::string titre;  // UTF-8; the heading of a sub-key
  std::vector<BrancheImportee> branches;
};

// Key 0 is the main key (a heading only when `principaleAvecEntete`), the others are
// sub-keys 2, 3 ... `devient` and `rem` are Windows-1252.
ImportKeyBase ecrireClesImportees(const std::vector<CleImportee>& cles, std::string_view devient,
                                  bool principaleAvecEntete = false);

}  // namespace arbolys::exportation
