// Every input kept for the fuzz target "ordres" (seeds and past failures) still runs cleanly.
#include <gtest/gtest.h>

#include <ostream>

#include "../fuzz/EntreesFuzz.h"
#include "../fuzz/RejeuFuzz.h"

namespace arbolys::fuzz {

std::ostream& operator<<(std::ostream& o, const EntreeGardee& e) { return o << e.chemin.string(); }

namespace {

class RejeuOrdres : public testing::TestWithParam<EntreeGardee> {};

TEST_P(RejeuOrdres, RunsWithoutFault) { EXPECT_EQ(executerOrdres(lireEntree(GetParam().chemin)), ""); }

INSTANTIATE_TEST_SUITE_P(Entrees, RejeuOrdres, testing::ValuesIn(entreesGardees("ordres")),
                         [](const testing::TestParamInfo<EntreeGardee>& i) { return i.param.nom; });

TEST(RejeuOrdresCorpus, SeedsAreThere) { EXPECT_FALSE(entreesGardees("ordres").empty()); }

}  // namespace
}  // namespace arbolys::fuzz
