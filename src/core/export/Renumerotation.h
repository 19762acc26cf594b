// Renumbering: in each key (the main key and every sub-key) the couplets are placed and
// numbered 1, 2, 3 ... in reading order, depth first from the first couplet, leads in their
// order; couplets that the first one does not reach follow, in their relative order. Every
// renvoi is rewritten; the lines of a couplet stay together, a comment line moves with the line
// it stands before, each sub-key heading stays at the head of its sub-key. A renvoi to a couplet
// that does not exist gets a number after the last couplet, so it stays visibly broken.
// Renumbering a renumbered key changes nothing.
#pragma once

#include <string>
#include <vector>

#include "core/analysis/ReglagesAnalyse.h"
#include "core/text/Texte.h"

namespace arbolys::exportation {

struct Correspondance {
  std::string cle;     // "" for the main key, else the sub-key number
  std::string ancien;  // the couplet number as written before (normalised)
  std::string nouveau;
};

struct Renumerotation {
  Cle cle;
  std::vector<Correspondance> table;  // in the new order, key by key
};

// `cle` should pass the syntax check; lines that do not are kept in place like comments.
Renumerotation renumeroter(const Cle& cle, const ReglagesAnalyse& reglages);

// The old -> new table as tab-separated UTF-8 text, with a heading line.
std::string texteTable(const Renumerotation& r);

}  // namespace arbolys::exportation
