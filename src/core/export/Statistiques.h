// Figures that tell how fast a key leads to a name, per key and sub-key: its couplets, leads,
// end-points (leads that end on a name), distinct names and polytomies (couplets of three leads
// or more), and the steps from its start to each end-point. A step is one couplet passed: an
// end-point on a lead of the start couplet is 1 step away. Every path is counted, so a couplet
// reached from several places counts once per path; a lead that closes a loop is not followed.
// A lead to a sub-key ends the path in its own section (counted in `versSousCles`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/export/ModeleCle.h"

namespace arbolys::exportation {

struct CheminLong {
  std::size_t etapes = 0;
  std::vector<std::string> couplets;  // the couplet numbers from the start, in order
  std::string nom;                    // the name reached
};

struct StatistiquesSection {
  std::string numero;  // sub-key number; empty for the main key
  std::string titre;   // heading
  std::size_t couplets = 0;
  std::size_t branches = 0;
  std::size_t pointsFinaux = 0;  // leads ending on a name, in the lines (not per path)
  std::size_t nomsDistincts = 0;
  std::size_t polytomies = 0;
  std::size_t versSousCles = 0;  // leads to a sub-key
  // Steps, over every path from the start to an end-point.
  std::uint64_t chemins = 0;
  std::vector<std::uint64_t> histogramme;  // [k]: paths reaching an end-point in k steps
  std::size_t minimum = 0, maximum = 0;
  double moyenne = 0, mediane = 0;
  double moyenneEquilibree = 0;       // the best possible mean for that many end-points
  double rapport = 0;                 // moyenne / moyenneEquilibree (0 when there is no end-point)
  std::vector<CheminLong> plusLongs;  // the longest paths, longest first
  bool tronque = false;               // the path bound stopped the count
};

struct StatistiquesCle {
  std::vector<StatistiquesSection> sections;  // the main key first, then the sub-keys in line order
};

// The mean number of steps of a balanced dichotomous key with `n` end-points (0 for n < 2).
double moyenneEquilibree(std::uint64_t n);

// The figures of every section; at most `nbPlusLongs` longest paths each, and at most
// `maxVisites` couplets visited per section over all paths (then `tronque`).
StatistiquesCle calculerStatistiques(const ModeleCle& modele, std::size_t nbPlusLongs = 5,
                                     std::uint64_t maxVisites = 50'000'000);

// The figures as text for a reader (UTF-8), in English when `anglais`, else in French.
std::string texteStatistiques(const StatistiquesCle& s, bool anglais);
// The figures as a JSON document (UTF-8): {"sections": [{"subkey", "title", "couplets", ...}]}.
std::string jsonStatistiques(const StatistiquesCle& s);

}  // namespace arbolys::exportation
