// The reader of printed keys on keys written for these tests, one per family of layouts: the
// couplets, the leads ending on a name, and some of the names it finds.
#include "core/lecture/LecteurCle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace arbolys::lecture {
namespace {

// Splits the text at newlines. Blank lines in the middle are kept as empty lines, and a final
// newline adds no empty line at the end.
Cle lignes(const std::string& texte) {
  Cle r;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

// The names of the strict key: the part after the second " $ " of `n,0 $ text $ name` lines.
std::vector<std::string> noms(const Cle& cle) {
  std::vector<std::string> r;
  for (const std::string& l : cle) {
    // Lines without " $ " are skipped. Only lines with a second separator have a name, so leads to
    // another couplet ("1,2 $ text") add nothing.
    const std::size_t a = l.find(" $ ");
    if (a == std::string::npos) continue;
    // The search starts after the first separator so the same " $ " is not found twice.
    const std::size_t b = l.find(" $ ", a + 3);
    if (b != std::string::npos) r.push_back(l.substr(b + 3));
  }
  return r;
}

// One layout family: its text, the couplets and name leads expected from it, and the fragments
// that must each appear inside some name the reader finds.
struct Cas {
  const char* famille;
  const char* texte;
  std::size_t couplets, noms;
  std::vector<std::string> nomsAttendus;  // found, each inside one name of the key
};

class Familles : public ::testing::TestWithParam<Cas> {};

TEST_P(Familles, LitLesCoupletsEtLesNoms) {
  const Cas& c = GetParam();
  // The key is joined into one text only to be printed when a check fails.
  const Lecture l = lireAuMieux(lignes(c.texte));
  std::string cle;
  for (const std::string& x : l.cle) cle += x + "\n";
  EXPECT_EQ(l.couplets, c.couplets) << cle;
  EXPECT_EQ(l.noms, c.noms) << cle;
  // A clean reading has no lead without an end, no broken renvoi, no lone couplet and no unreached
  // couplet; a zero sum checks all four counters at once.
  EXPECT_EQ(l.sansFin + l.renvoisRompus + l.coupletsSeuls + l.nonAtteints, 0u) << cle;
  EXPECT_TRUE(l.coherente()) << cle;
  const std::vector<std::string> n = noms(l.cle);
  // Matching by substring lets a fragment such as "Trillium in LILIACEAE" pass whatever text the
  // reader keeps around it in the name.
  for (const std::string& attendu : c.nomsAttendus)
    EXPECT_TRUE(
        std::any_of(n.begin(), n.end(), [&](const std::string& x) { return x.find(attendu) != std::string::npos; }))
        << attendu << "\n"
        << cle;
}

// Tests below index this table: cas[5] is the lettered family and cas[14] is the text with two
// keys, so adding a case before them shifts those indices. Counts traced: in the "no labels"
// family, the top couplet has three leads (flat, cylindrical, cup-shaped), flat and cylindrical
// are one couplet each, and hollow has three leads, giving 4 couplets and 7 names. In the last
// family, each of the two keys has couplets 1 and 2, giving 4 couplets, and the names are Group B,
// Caerula, Alba, Sicca, Monosperma and Polysperma, giving 6.
const Cas cas[] = {
    {"points, 1. / 1.",
     "Key to the genera\n\n"
     "1. Leaves opposite ............................ 2\n"
     "1. Leaves alternate ........................... 3\n"
     "2. Flowers blue ............................... Caerula\n"
     "2. Flowers white .............................. Alba nivea L.\n"
     "3. Stem woody ................................. Lignosa\n"
     "3. Stem herbaceous ............................ Herba, p. 118\n",
     3,
     4,
     {"Caerula", "Alba nivea L.", "Herba, p. 118"}},
    {"primes, run of spaces, ends on the next line",
     "1  Leaves opposite                              2\n"
     "1' Leaves alternate, with a long text that runs on\n"
     "   to a second line                             3\n"
     "2  Petals 2.5 mm long                           Brevis\n"
     "2' Petals 6-10 mm long\n"
     "                                          Longa (fig. 3)\n"
     "3  Fruit dry                                    Sicca\n"
     "3\u2032 Fruit fleshy                                 Carnosa\n",
     3,
     4,
     {"Brevis", "Longa", "Carnosa"}},
    {"1a/1b and back-references",
     "1a Bark smooth .......... 2\n"
     "1b Bark rough ........... 3\n"
     "2(1)a Twigs red ......... Rubra\n"
     "2(1)b Twigs green ....... Viridis\n"
     "3(1)a Buds hairy ........ Hirta\n"
     "3(1)b Buds glabrous ..... Glabra\n",
     3,
     4,
     {"Rubra", "Glabra"}},
    {"number and dash in a table",
     "1\tLeaves opposite\t2\n"
     "\u2013\tLeaves alternate\tAlternifolia major\n"
     "2\tFlowers blue\tCaerula\n"
     "\u2013\tFlowers white\tAlba\n",
     2,
     3,
     {"Alternifolia major", "Alba"}},
    {"only the first lead numbered",
     "1. Cap with a ring, gills free,\n"
     "   spores white                                  Annularia\n\n"
     "   Cap without a ring                                   2\n\n"
     "2. Stem hollow                                   Cava\n\n"
     "   Stem solid                                    Solida\n",
     2,
     3,
     {"Annularia", "Cava", "Solida"}},
    {"same letter before both leads, sub-tree between",
     "A. Trees or shrubs.\n"
     "   B. Leaves needle-like ................... Pinella\n"
     "   B. Leaves broad.\n"
     "      C. Leaves lobed ....................... Querca\n"
     "      C. Leaves entire ...................... Fagella\n"
     "A. Herbs.\n"
     "   D. Flowers blue .......................... Caerula\n"
     "   D. Flowers white ......................... Alba\n",
     4,
     5,
     {"Pinella", "Querca", "Fagella", "Alba"}},
    {"numbers and primes nested, no pointers",
     "1. Flowers solitary.\n"
     "   2. Petals 6 .............. 4. Hexapetala\n"
     "   2'. Petals 3 ............. 7. Tripetala\n"
     "1'. Flowers in clusters.\n"
     "   3. Fruit a berry ......... 9. Baccata\n"
     "   3'. Fruit a capsule ...... 12. Capsularis\n",
     3,
     4,
     {"Hexapetala", "Capsularis"}},
    {"symbols, groups of two and three",
     "* Stems woody.\n"
     "  \u2020 Bark smooth                       Levia\n"
     "  \u2020 \u2020 Bark furrowed                    Rugosa\n"
     "  \u2020 \u2020 \u2020 Bark peeling                   Cortex\n"
     "** Stems herbaceous                   Herba\n",
     2,
     4,
     {"Levia", "Rugosa", "Cortex", "Herba"}},
    {"no labels, indentation, polytomy, title",
     "Key to the genera\n\n"
     "Fronds flat.\n"
     "  Margin entire                        Planaria\n"
     "  Margin toothed                       Dentaria\n"
     "Fronds cylindrical.\n"
     "  Solid                                Solida\n"
     "  Hollow.\n"
     "    Tall                               Alta\n"
     "    Short                              Brevis\n"
     "    Creeping                           Repens\n"
     "Fronds cup-shaped                      Cyathia\n",
     4,
     7,
     {"Planaria", "Repens", "Cyathia"}},
    {"one line per lead, wrapped lines, numbered end-points",
     "  Thallus crustose.\n"
     "    Spores simple                      1.  Simplex Ach.\n"
     "    Spores septate, brown, in\n"
     "      eight-spored asci                2. *Septata Nyl.\n"
     "  Thallus foliose.\n"
     "    Lobes broad                        3.  Lata Fr.\n"
     "    Lobes narrow                       4.  Angusta Wallr.\n",
     3,
     4,
     {"Simplex Ach.", "Septata Nyl.", "Angusta Wallr."}},
    {"end-point run on below its column, leads ending with a dash, an indented heading lead",
     "  Thallus strap-shaped.\n"
     "    Greyish above                      1.  Evernia Ach. (Cerania\n"
     "                                           S. F. Gray).\n"
     "    Whitish above                      2.  Everniopsis Nyl.\n"
     "  Thallus filamentous.--\n"
     "      Thin and turgid, the cells loose.--\n"
     "        Spores simple                  3.  Usnea Dill.\n"
     "        Spores muriform                4.  Alectoria Ach.\n"
     "      Firm, not inflated               5.  Oropogon Fr.\n",
     4,
     5,
     {"Cerania S. F. Gray", "Usnea Dill.", "Oropogon Fr."}},
    {"sub-leads that look centred, an end-point alone on its line between them",
     "  Herbs, not rush-like; seeds with albumen.\n"
     "          Perianth of similar divisions or lobes, mostly colored.\n"
     "                                                          LILIACEAE, 517\n"
     "          Perianth of 3 green sepals and 3 colored\n"
     "          withering petals.                 Trillium in LILIACEAE, 517\n"
     "  Rush-like plants of marshes and shallow waters            JUNCACEAE, 539\n",
     2,
     3,
     {"LILIACEAE, 517", "Trillium in LILIACEAE", "JUNCACEAE"}},
    {"bracketed headings, capitals and page, species numbers",
     "[A.] Woody plants.\n\n"
     "  Leaves simple.\n\n"
     "    Stipules none.                              OLEACEAE, 341\n\n"
     "    Stipules present, soon falling off\n"
     "                                                 Rosa, in ROSACEAE, 162\n\n"
     "  Leaves compound                                   12, 13, 14\n\n"
     "[B.] Herbs.\n\n"
     "  Flowers in heads                                    Sp. 21-24\n\n"
     "  Flowers solitary                                    LILIACEAE, 88\n",
     4,
     5,
     {"OLEACEAE, 341", "ROSACEAE", "12, 13, 14", "Sp. 21-24"}},
    {"genus paragraphs under group labels",
     "[*] Petals none.\n\n"
     "2. Alpha. Involucre leaf-like, remote from the flower.\n\n"
     "3. Betula. Involucre close to the flower, of 3 oval\n"
     "bracts, calyx-like.\n\n"
     "[*][*] Petals evident.\n\n"
     "7. Gamma. Sepals and petals flat.\n\n"
     "8. Delta. Sepals spurred.\n",
     3,
     4,
     {"Alpha", "Betula", "Gamma", "Delta"}},
    {"two keys in one text, page furniture",
     "Key to the groups\n\n"
     "1. Leaves opposite ............ 2\n"
     "1. Leaves alternate ........... Group B\n"
     "<!-- page 41 -->\n"
     "2. Flowers blue ............... Caerula\n"
     "2. Flowers white .............. Alba\n\n"
     "FLORA OF THE VALLEY 213\n\n"
     "Key to group B\n\n"
     "1. Fruit dry .................. Sicca\n"
     "1. Fruit fleshy ............... 2\n"
     "2. Seeds one .................. Monosperma\n"
     "2. Seeds many ................. Polysperma\n",
     4,
     6,
     {"Group B", "Sicca", "Polysperma"}},
};

// Runs each family of the table as its own test case, so one failing layout does not hide the
// others.
INSTANTIATE_TEST_SUITE_P(Cles, Familles, ::testing::ValuesIn(cas));

TEST(Lecteur, RapporteLeMobilierDePageCommeLigneDouteuse) {
  const Lecture l = lireAuMieux(lignes(cas[14].texte));
  ASSERT_GE(l.douteuses.size(), 2u);
  EXPECT_EQ(l.douteuses[0].ligne, 5u);
  EXPECT_EQ(l.douteuses[1].ligne, 9u);
  EXPECT_EQ(l.cle.front(), "Rem Key to the groups");
}

TEST(Lecteur, GardeLesCoupletsEnsembleDansLOrdreDesNumeros) {
  // Printed in reading order, the sub-tree of the first lead between the two leads.
  const Lecture l = lireAuMieux(lignes(cas[5].texte));
  // Takes the couplet number before the first comma of each line. In cas[5] the letters A, B, C
  // and D become couplets 1 to 4, and both leads of each couplet end up next to each other.
  std::vector<std::string> numeros;
  for (const std::string& x : l.cle) numeros.push_back(x.substr(0, x.find(',')));
  EXPECT_EQ(numeros, (std::vector<std::string>{"1", "1", "2", "2", "3", "3", "4", "4"}));
  // The first lead of A goes to couplet 2 (the B couplet printed under it), and the second lead
  // goes to couplet 4 (the D couplet under "Herbs.").
  EXPECT_EQ(l.cle[0], "1,2 $ Trees or shrubs.");
  EXPECT_EQ(l.cle[1], "1,4 $ Herbs.");
}

TEST(Lecteur, DitOuLaMeilleureLectureSeRompt) {
  const Lecture l =
      lireAuMieux(lignes("Some prose about the plants of the valley, with no key at all.\n"
                         "It runs over a few lines and names Albella once.\n"));
  EXPECT_FALSE(l.coherente());
}

TEST(Lecteur, GardeLeCodageDesLignes) {
  // Windows-1252 lines come back in Windows-1252.
  const Lecture l = lireAuMieux({"1. Feuilles opposées ........ 2", "1. Feuilles alternes ........ Alterna",
                                 "2. P\xE9tales bleus .......... Caerula", "2. P\xE9tales blancs ......... Alba"});
  ASSERT_EQ(l.cle.size(), 4u);
  // The byte \xE9 must come back as it was given, and the expected line holds the same byte.
  EXPECT_EQ(l.cle[2], "2,0 $ P\xE9tales bleus $ Caerula");
}

}  // namespace
}  // namespace arbolys::lecture
