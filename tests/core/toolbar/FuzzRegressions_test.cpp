// Every input kept for the fuzz target "barre" (seeds and past failures) still runs cleanly.
#include <gtest/gtest.h>

#include <ostream>

#include "../fuzz/EntreesFuzz.h"
#include "../fuzz/RejeuFuzz.h"

namespace arbolys::fuzz {

std::ostream& operator<<(std::ostream& o, const EntreeGardee& e) { return o << e.chemin.string(); }

namespace {

class RejeuBarre : public testing::TestWithParam<EntreeGardee> {};

TEST_P(RejeuBarre, RunsWithoutFault) { EXPECT_EQ(executerBarre(lireEntree(GetParam().chemin)), ""); }

INSTANTIATE_TEST_SUITE_P(Entrees, RejeuBarre, testing::ValuesIn(entreesGardees("barre")),
                         [](const testing::TestParamInfo<EntreeGardee>& i) { return i.param.nom; });

TEST(RejeuBarreCorpus, SeedsAreThere) { EXPECT_FALSE(entreesGardees("barre").empty()); }

}  // namespace
}  // namespace arbolys::fuzz
