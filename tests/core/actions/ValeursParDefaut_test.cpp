// Every reader of a key starts from the same settings: the actions' parameters and the
// analysis's settings, and the values stored order lists and users rely on.
#include "core/text/ValeursParDefaut.h"

#include <gtest/gtest.h>

#include "core/actions/TParametresActions.h"
#include "core/analysis/ReglagesAnalyse.h"

namespace arbolys {
namespace {

TEST(ValeursParDefaut, TheActionsAndTheAnalysisStartFromTheSameSettings) {
  const TParametresActions actions;
  const ReglagesAnalyse analyse;
  struct Cas {
    std::string quoi, rem, devient;
    int maxi;
  } cas[] = {
      {"values", std::string(defaut::Rem), std::string(defaut::Devient), defaut::Maxi},
      {"actions", actions.Rem, actions.Devient, actions.Maxi},
      {"analysis", analyse.Rem, analyse.Devient, analyse.Maxi},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.rem, "Rem ") << c.quoi;
    EXPECT_EQ(c.devient, "CS") << c.quoi;
    EXPECT_EQ(c.maxi, 99) << c.quoi;
  }
}

}  // namespace
}  // namespace arbolys
