// "Mettre comme commentaire": which lines of the chosen range get the comment marker.
#include "core/actions/MettreEnCommentaire.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using namespace arbolys;

namespace {

// debut and fin are inclusive line indices, and marque is the prefix to add.
struct Cas {
  const char* nom;
  Cle avant;
  std::size_t debut;
  std::size_t fin;
  std::string marque;
  Cle apres;
};

// Only the non-empty lines in debut..fin that do not already start with the marker get it. The
// range is cut at the end of the key. An end before the start, a start past the end, or an empty
// marker changes nothing.
TEST(MettreEnCommentaire, MarksTheNonEmptyLinesOfTheRangeThatLackTheMarker) {
  const Cas cas[] = {
      {"whole key", {"1 a", "", "Rem b", "2 c"}, 0, 3, "Rem ", {"Rem 1 a", "", "Rem b", "Rem 2 c"}},
      {"range only", {"1 a", "2 b", "3 c"}, 1, 1, "Rem ", {"1 a", "Rem 2 b", "3 c"}},
      {"end before start", {"1 a", "2 b"}, 1, 0, "Rem ", {"1 a", "2 b"}},
      {"range past the end", {"1 a", "2 b"}, 1, 9, "Rem ", {"1 a", "Rem 2 b"}},
      {"start past the end", {"1 a"}, 3, 5, "Rem ", {"1 a"}},
      {"marker inside a line is no marker", {"1 Rem a"}, 0, 0, "Rem ", {"Rem 1 Rem a"}},
      {"empty marker adds nothing", {"1 a"}, 0, 0, "", {"1 a"}},
      {"empty key", {}, 0, 0, "Rem ", {}},
  };
  for (const Cas& c : cas) {
    Cle cle = c.avant;
    mettreEnCommentaire(cle, c.debut, c.fin, c.marque);
    EXPECT_EQ(cle, c.apres) << c.nom;
  }
}

TEST(MettreEnCommentaire, ListsThePositionsToMarkAndCountsThem) {
  const Cle lignes = {"", "Rem x", "1 a", "2 b"};
  EXPECT_EQ(lignesAMettreEnCommentaire(lignes, "Rem "), (std::vector<std::size_t>{2, 3}));
  Cle cle = lignes;
  EXPECT_EQ(mettreEnCommentaire(cle, 0, 3, "Rem "), 2u);
}

}  // namespace
