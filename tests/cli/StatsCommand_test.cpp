// arbolys-cli stats, check --names and the tree exports, run as a user would.
#include <gtest/gtest.h>

#include "ExecutionCli.h"

namespace arbolys::test {
namespace {

// The shared key has a main part of two couplets and four leads. Lead "2,CS2" sends to subkey CS2,
// whose heading "Yellow flowers" opens a section of its own.
class StatsCommand : public ExecutionCli {
 protected:
  void SetUp() override {
    ExecutionCli::SetUp();
    // When the base setup skips the test, the key is not written.
    if (IsSkipped()) return;
    ecrire("cle.cle",
           "1,2 $ Leaves opposite\r\n1,0 $ Leaves alternate $ Rosa canina L.\r\n"
           "2,0 $ Flowers blue $ Veronica\r\n2,CS2 $ Flowers yellow\r\n"
           "CS2,0 $ Yellow flowers\r\n1,0 $ Petals 4 $ Sinapis\r\n1,0 $ Petals 5 $ Ranunculus\r\n");
  }
};

TEST_F(StatsCommand, TextInBothLanguagesAndJson) {
  const ResultatCli fr = lancer({"stats", "cle.cle"});
  EXPECT_EQ(fr.code, 0) << fr.erreur;
  // In French, the main key's figures are 2 couplets, 4 leads and 2 names, "Rosa canina L." and
  // "Veronica". The names reached through CS2 are counted in the subkey's section.
  EXPECT_NE(fr.sortie.find("Clé principale\n  couplets : 2\n  branches : 4\n  points d'arrivée (noms) : 2"),
            std::string::npos)
      << fr.sortie;
  EXPECT_NE(fr.sortie.find("Sous-clé 2 : Yellow flowers"), std::string::npos) << fr.sortie;
  const ResultatCli en = lancer({"--lang", "en", "stats", "cle.cle"});
  // The two names of the main part come after 1 and 2 couplets, so min 1, max 2, and both mean and
  // median are (1+2)/2 = 1.50.
  EXPECT_NE(en.sortie.find("steps (min / mean / median / max): 1 / 1.50 / 1.50 / 2"), std::string::npos) << en.sortie;
  const ResultatCli j = lancer({"stats", "--json", "cle.cle"});
  EXPECT_EQ(j.code, 0);
  // rfind at position 0 checks a prefix: the first JSON section is the main key, whose subkey and
  // title are empty.
  EXPECT_EQ(j.sortie.rfind("{\"sections\":[{\"subkey\":\"\",\"title\":\"\",\"couplets\":2,\"leads\":4,", 0), 0u)
      << j.sortie;
}

TEST_F(StatsCommand, SyntaxErrorGivesNoFigures) {
  // A line without "$" is a syntax error. It exits 1, writes nothing on standard output, and says
  // why on standard error.
  ecrire("faute.cle", "1,2 Leaves\r\n");
  const ResultatCli r = lancer({"stats", "faute.cle"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.sortie.empty());
  EXPECT_NE(r.erreur.find("pas de statistiques"), std::string::npos) << r.erreur;
}

TEST_F(StatsCommand, NamesCoverage) {
  ecrire("complet.txt", "Rosa canina L.\nVeronica\nSinapis\nRanunculus\n");
  ecrire("proche.txt", "# flora\nRosa canina\nVeronica\nSinapis\nRanunculus\nPapaver\n");
  const struct {
    const char* liste;
    bool strict;
    int code;
  } cas[] = {{"complet.txt", true, 0}, {"proche.txt", false, 0}, {"proche.txt", true, 1}};
  for (const auto& c : cas) {
    std::vector<std::string> a{"check", "--names", c.liste, "cle.cle"};
    // "--strict" goes right after "check", before "--names".
    if (c.strict) a.insert(a.begin() + 1, "--strict");
    EXPECT_EQ(lancer(a).code, c.code) << c.liste << " " << c.strict;
  }
  const ResultatCli t = lancer({"--lang", "en", "check", "--names", "proche.txt", "cle.cle"});
  EXPECT_NE(t.sortie.find("Coverage of the list of names: incomplete"), std::string::npos) << t.sortie;
  EXPECT_NE(t.sortie.find("names of the list the key never reaches (1):\n    Papaver\n"), std::string::npos);
  EXPECT_NE(t.sortie.find("Rosa canina ~ Rosa canina L. (with or without authority)"), std::string::npos);
  const ResultatCli j = lancer({"check", "--json", "--names", "proche.txt", "cle.cle"});
  // 3 names match exactly, "Papaver" is never reached, and "Rosa canina" is a near miss of kind
  // "authority", so `covered` is false.
  EXPECT_NE(j.sortie.find(",\"coverage\":{\"covered\":false,\"matched\":3,\"missing_from_key\":[\"Papaver\"],"
                          "\"missing_from_list\":[],\"near_misses\":[{\"list\":\"Rosa canina\",\"key\":\"Rosa "
                          "canina L.\",\"kind\":\"authority\"}]}}\n"),
            std::string::npos)
      << j.sortie;
  // An unreadable list of names exits 2, like an unreadable key.
  EXPECT_EQ(lancer({"check", "--names", "absente.txt", "cle.cle"}).code, 2);
}

TEST_F(StatsCommand, TreeExports) {
  const ResultatCli n = lancer({"export", "--format", "newick", "cle.cle"});
  EXPECT_EQ(n.code, 0) << n.erreur;
  // Couplet numbers label the inner nodes, and the subkey's couplet is labelled "CS2-1". The name
  // with blanks is quoted, and the line ends in CRLF.
  EXPECT_EQ(n.sortie, "((Veronica,(Sinapis,Ranunculus)CS2-1)2,'Rosa canina L.')1;\r\n");
  const ResultatCli s = lancer({"export", "--format", "svg", "-o", "arbre.svg", "cle.cle"});
  EXPECT_EQ(s.code, 0) << s.erreur;
  // Only the closing tag is checked, as a sign the SVG file was written to its end.
  EXPECT_NE(lire("arbre.svg").find("</svg>"), std::string::npos);
}

}  // namespace
}  // namespace arbolys::test
