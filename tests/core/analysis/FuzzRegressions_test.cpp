// Every input kept for the fuzz target "analyse" (seeds and past failures) still runs cleanly.
#include <gtest/gtest.h>

#include <ostream>

#include "../fuzz/EntreesFuzz.h"
#include "../fuzz/RejeuFuzz.h"

namespace arbolys::fuzz {

std::ostream& operator<<(std::ostream& o, const EntreeGardee& e) { return o << e.chemin.string(); }

namespace {

class RejeuAnalyse : public testing::TestWithParam<EntreeGardee> {};

TEST_P(RejeuAnalyse, RunsWithoutFault) { EXPECT_EQ(executerAnalyse(lireEntree(GetParam().chemin)), ""); }

INSTANTIATE_TEST_SUITE_P(Entrees, RejeuAnalyse, testing::ValuesIn(entreesGardees("analyse")),
                         [](const testing::TestParamInfo<EntreeGardee>& i) { return i.param.nom; });

TEST(RejeuAnalyseCorpus, SeedsAreThere) { EXPECT_FALSE(entreesGardees("analyse").empty()); }

}  // namespace
}  // namespace arbolys::fuzz
