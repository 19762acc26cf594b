// Every input kept for the fuzz target "rapport" (seeds and past failures) still runs cleanly,
// and the strict JSON checker it relies on refuses what it must.
#include <gtest/gtest.h>

#include <ostream>

#include "../fuzz/EntreesRapport.h"
#include "../fuzz/RejeuFuzz.h"

namespace arbolys::fuzz {

std::ostream& operator<<(std::ostream& o, const EntreeGardee& e) { return o << e.chemin.string(); }

namespace {

class RejeuRapport : public testing::TestWithParam<EntreeGardee> {};

TEST_P(RejeuRapport, RunsWithoutFault) { EXPECT_EQ(executerRapport(lireEntree(GetParam().chemin)), ""); }

INSTANTIATE_TEST_SUITE_P(Entrees, RejeuRapport, testing::ValuesIn(entreesGardees("rapport")),
                         [](const testing::TestParamInfo<EntreeGardee>& i) { return i.param.nom; });

TEST(RejeuRapportCorpus, SeedsAreThere) { EXPECT_FALSE(entreesGardees("rapport").empty()); }

TEST(JsonStrict, AcceptsJsonAndRefusesTheRest) {
  for (const char* bon :
       {"{}", "[]", "{\"a\":[1,-2.5e3,true,false,null,\"\\u00e9\\n\"]}", " [ [ [ ] ] ] ", "\"caf\xC3\xA9\""}) {
    EXPECT_EQ(jsonStrict(bon), "") << bon;
  }
  for (const char* mauvais : {"", "[1,]", "{\"a\":1,}", "[01]", "{a:1}", "[\"\x01\"]", "[\"\\x\"]", "[1] 2",
                              "[\"\xC0\xAF\"]", "[\"\xED\xA0\x80\"]", "[", "{\"a\"}", "[1 2]"}) {
    EXPECT_NE(jsonStrict(mauvais), "") << mauvais;
  }
  std::string profond(100000, '[');
  profond += std::string(100000, ']');
  EXPECT_EQ(jsonStrict(profond), "");
}

}  // namespace
}  // namespace arbolys::fuzz
