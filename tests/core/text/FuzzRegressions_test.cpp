// Every input kept for the fuzz target "lecture" (seeds and past failures) still runs cleanly.
#include <gtest/gtest.h>

#include <ostream>

#include "../fuzz/EntreesFuzz.h"
#include "../fuzz/RejeuFuzz.h"

namespace arbolys::fuzz {

std::ostream& operator<<(std::ostream& o, const EntreeGardee& e) { return o << e.chemin.string(); }

namespace {

class RejeuLecture : public testing::TestWithParam<EntreeGardee> {};

TEST_P(RejeuLecture, RunsWithoutFault) { EXPECT_EQ(executerLecture(lireEntree(GetParam().chemin)), ""); }

INSTANTIATE_TEST_SUITE_P(Entrees, RejeuLecture, testing::ValuesIn(entreesGardees("lecture")),
                         [](const testing::TestParamInfo<EntreeGardee>& i) { return i.param.nom; });

TEST(RejeuLectureCorpus, SeedsAreThere) { EXPECT_FALSE(entreesGardees("lecture").empty()); }

}  // namespace
}  // namespace arbolys::fuzz
