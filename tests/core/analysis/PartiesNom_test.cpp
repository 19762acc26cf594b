// The name part of a line ending on a name, the one rule the names list and the walk window share.
#include <gtest/gtest.h>

#include "core/analysis/InformationLigne.h"
#include "core/analysis/TLigneCle.h"

namespace arbolys {
namespace {

struct CasNom {
  const char* ligne;
  const char* description;
  const char* nom;
};

class PartiesNomDeLigne : public ::testing::TestWithParam<CasNom> {};

TEST_P(PartiesNomDeLigne, SplitsAtTheFirstTwoDollars) {
  const PartiesNom p = partiesNom(GetParam().ligne);
  EXPECT_EQ(p.description, GetParam().description);
  EXPECT_EQ(p.nom, GetParam().nom);
  // The walk window tells the same parts of a line ending on a name.
  const InformationLigne info = InformationLigne::de(GetParam().ligne, "CS");
  if (info.status == InformationLigne::Terminee()) {
    EXPECT_EQ(info.texte, GetParam().description);
    EXPECT_EQ(info.destination, GetParam().nom);
  }
}

INSTANTIATE_TEST_SUITE_P(Lignes, PartiesNomDeLigne,
                         ::testing::Values(CasNom{"2,0 $ fleurs rouges $ Rosa", " fleurs rouges ", " Rosa"},
                                           CasNom{"2,0 $ Rosa", "", " Rosa"},
                                           CasNom{"2,0 $ a $ b $ c", " a ", " b $ c"},
                                           CasNom{"sans dollar", "", "sans dollar"}, CasNom{"2,0 $$", "", ""}));

}  // namespace
}  // namespace arbolys
