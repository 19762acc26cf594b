/*
 * Tests of the name helpers. segmentsEmphase turns _x_ and *x* marks into italic runs, and
 * sansEmphase strips those marks. decouperNom splits an end-point into name, printed runs,
 * authority and remark. DetecteurLangue gives French or English for the text added to it. Runs are
 * written by lire as plain[italic], so each expected value reads as one string.
 */
#include "core/export/Nommage.h"

#include <gtest/gtest.h>

namespace arbolys::exportation {
namespace {

// Runs written as "plain[italic]plain".
std::string lire(const std::vector<Segment>& v) {
  std::string r;
  // Italic segments are wrapped in brackets and plain ones are appended as they are; e.g. segments
  // "fleurs " (plain), "souvent pourpres" (italic) and ", rarement blanches" (plain) give "fleurs
  // [souvent pourpres], rarement blanches".
  for (const Segment& s : v) r += s.emphase ? "[" + s.texte + "]" : s.texte;
  return r;
}

TEST(Emphase, MarksBecomeRunsAndStrayMarksStayText) {
  // Doubled marks, marks inside a word or between digits, and unmatched marks all stay as text. In
  // "_a b_c_" the inner underscore sits between letters, so only the outer pair opens and closes a
  // run, giving "[a b_c]". An empty text gives no segment at all.
  const std::pair<const char*, const char*> cas[] = {
      {"fleurs _souvent pourpres_, rarement blanches", "fleurs [souvent pourpres], rarement blanches"},
      {"*Rosa* et *Poa*", "[Rosa] et [Poa]"},
      {"**gras** ou __proto__", "**gras** ou __proto__"},
      {"nom_de_fichier et 2*3*4", "nom_de_fichier et 2*3*4"},
      {"un * seul et _ouvert", "un * seul et _ouvert"},
      {"_a b_c_", "[a b_c]"},
      {"(_Carex_)", "([Carex])"},
      {"", ""},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(lire(segmentsEmphase(texte)), attendu) << texte;
  // The same marks are removed without leaving runs, so two marked words joined by plain text read
  // as one name.
  EXPECT_EQ(sansEmphase("*Rosa* _canina_ L."), "Rosa canina L.");
}

TEST(Nom, EndPointsSplitIntoNameAuthorityAndRemark) {
  struct Cas {
    const char* fin;
    const char* nom;
    const char* imprime;
    const char* autorite;
    const char* remarque;
  };
  // A page reference, a trailing number, a bracketed or parenthesised vernacular name and "sp.
  // nov." go to the remark. An author in parentheses with a year stays in the authority. Rank
  // words, "x", "spp." and "sect." stay outside the italic runs. A family name, a numbered group
  // and plain words get no italic.
  const Cas cas[] = {
      {"Fraxinus pennsylvanica Marshall, p. 118", "Fraxinus pennsylvanica", "[Fraxinus pennsylvanica]", "Marshall",
       "p. 118"},
      {"Rosa canina L.", "Rosa canina", "[Rosa canina]", "L.", ""},
      {"Quercus robur L. (chêne pédonculé)", "Quercus robur", "[Quercus robur]", "L.", "(chêne pédonculé)"},
      {"Aster amellus [Aster amelle]", "Aster amellus", "[Aster amellus]", "", "[Aster amelle]"},
      {"Carabus auratus (Linnaeus, 1758)", "Carabus auratus", "[Carabus auratus]", "(Linnaeus, 1758)", ""},
      {"Festuca rubra (L.) Hack. 12", "Festuca rubra", "[Festuca rubra]", "(L.) Hack.", "12"},
      {"Lepidium kawaii Tanaka & Amano, 2008", "Lepidium kawaii", "[Lepidium kawaii]", "Tanaka & Amano, 2008", ""},
      {"B. scapigera subsp. australis", "B. scapigera subsp. australis", "[B. scapigera] subsp. [australis]", "", ""},
      {"Mentha x piperita L.", "Mentha x piperita", "[Mentha] x [piperita]", "L.", ""},
      {"sect. Tetraphila A.DC. - Clé des espèces", "sect. Tetraphila", "sect. [Tetraphila]", "A.DC.",
       "- Clé des espèces"},
      {"Picea sp. nov.", "Picea", "[Picea]", "", "sp. nov."},
      {"Carex spp.", "Carex spp.", "[Carex] spp.", "", ""},
      {"Group 1 - Redgums", "Group 1", "Group 1", "", "- Redgums"},
      {"Rosaceae", "Rosaceae", "Rosaceae", "", ""},
      {"Manilkara", "Manilkara", "[Manilkara]", "", ""},
      {"plantes aquatiques", "plantes aquatiques", "plantes aquatiques", "", ""},
      {"Malus 'Golden'", "Malus 'Golden'", "[Malus 'Golden']", "", ""},
      {"*Rosa* sp. (rose)", "Rosa sp.", "[Rosa] sp. (rose)", "", ""},
  };
  for (const Cas& c : cas) {
    // All four parts are checked for each case, so a split that puts a word in the wrong part
    // fails even when the name itself is right.
    const PartiesNom p = decouperNom(c.fin);
    EXPECT_EQ(p.nom, c.nom) << c.fin;
    EXPECT_EQ(lire(p.segmentsNom), c.imprime) << c.fin;
    EXPECT_EQ(p.autorite, c.autorite) << c.fin;
    EXPECT_EQ(p.remarque, c.remarque) << c.fin;
  }
}

TEST(Langue, TheKeysOwnShortWordsDecide) {
  DetecteurLangue en;
  en.ajouter("Leaves opposite, with the margin entire; petals longer than the sepals");
  EXPECT_EQ(en.langue(), Langue::Anglais);
  DetecteurLangue fr;
  fr.ajouter("Feuilles opposées, à marge entière ; pétales plus longs que les sépales");
  EXPECT_EQ(fr.langue(), Langue::Francais);
  // A detector that was given no text answers French.
  EXPECT_EQ(DetecteurLangue().langue(), Langue::Francais);
}

}  // namespace
}  // namespace arbolys::exportation
