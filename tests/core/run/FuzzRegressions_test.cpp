// Every input kept for each fuzz target (seeds and past failures) still runs cleanly through
// the target's function: one table of the targets, one test per kept input.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "../fuzz/EntreesExport.h"
#include "../fuzz/EntreesFuzz.h"
#include "../fuzz/RejeuFuzz.h"

namespace arbolys::fuzz {
namespace {

struct Cible {
  const char* nom;  // the folder of its inputs, under fuzz/corpus and tests/data/fuzz-regressions
  std::string (*executer)(std::string_view);
};

const Cible Cibles[] = {
    {"analyse", executerAnalyse}, {"ordres", executerOrdres},         {"lecture", executerLecture},
    {"barre", executerBarre},     {"historique", executerHistorique}, {"export", executerExport},
};

struct Rejeu {
  const Cible* cible;
  EntreeGardee entree;
};

std::ostream& operator<<(std::ostream& o, const Rejeu& r) { return o << r.entree.chemin.string(); }
std::ostream& operator<<(std::ostream& o, const Cible& c) { return o << c.nom; }

std::vector<Rejeu> rejeux() {
  std::vector<Rejeu> tous;
  for (const Cible& c : Cibles)
    for (EntreeGardee& e : entreesGardees(c.nom)) tous.push_back({&c, std::move(e)});
  return tous;
}

class RejeuFuzz : public testing::TestWithParam<Rejeu> {};

TEST_P(RejeuFuzz, RunsWithoutFault) { EXPECT_EQ(GetParam().cible->executer(lireEntree(GetParam().entree.chemin)), ""); }

INSTANTIATE_TEST_SUITE_P(Entrees, RejeuFuzz, testing::ValuesIn(rejeux()), [](const testing::TestParamInfo<Rejeu>& i) {
  return std::string(i.param.cible->nom) + "_" + i.param.entree.nom;
});

class CorpusFuzz : public testing::TestWithParam<Cible> {};

TEST_P(CorpusFuzz, SeedsAreThere) { EXPECT_FALSE(entreesGardees(GetParam().nom).empty()); }

INSTANTIATE_TEST_SUITE_P(Cibles, CorpusFuzz, testing::ValuesIn(Cibles),
                         [](const testing::TestParamInfo<Cible>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace arbolys::fuzz
