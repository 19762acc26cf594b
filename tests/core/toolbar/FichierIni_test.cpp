// The INI layer: one section's keys read and written, everything else of the file kept.
#include "core/toolbar/FichierIni.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "commun/DossierTemporaire.h"
#include "commun/SansAttente.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"
#include "core/toolbar/EntreeBarre.h"
#include "core/toolbar/ReglagesBarre.h"
#include "core/toolbar/ReglagesInitiaux.h"

namespace arbolys {
namespace {

namespace fs = std::filesystem;
using cp1252::W;

// Gives each test a fresh temporary directory holding "Arbolys.ini" by default. ecrire and relire
// go through the line-file layer, and octets reads the raw bytes so that encoding and line ends
// can be checked.
class DossierTemporaire : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no test runs without a directory.
    ASSERT_TRUE(temporaire_.valide());
    dossier_ = temporaire_.chemin();
  }

  std::string chemin(const std::string& nom = "Arbolys.ini") const { return (dossier_ / nom).string(); }
  void ecrire(const Cle& lignes) const { ASSERT_TRUE(ecrireLignes(chemin(), lignes).reussi); }
  Cle relire() const { return lireLignes(chemin()).lignes; }
  std::string octets() const {
    std::ifstream f(chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }

  test::DossierTemporaire temporaire_{"arbolys-ini"};
  fs::path dossier_;
};

// --- The INI form --------------------------------------------------------------------------

TEST(FichierIniForme, ReadsTheFirstKeyOfTheFirstSectionWhateverTheCaseAndBlanks) {
  // Section and key names match regardless of case and surrounding blanks. Values are trimmed, and
  // "\"1\"" reads as 1.
  const FichierIni f({"; réglages", "[Autre]", "Totals=7", "[ bar icone 1 ]", "  totals = 3  ", "Aide=\"1\"",
                      "TOTALS=9", "sans egal", "[Bar Icone 1]", "Raccourci=1"});
  // Only the first matching section counts and only its first key, so TOTALS=9 and the later "[Bar
  // Icone 1]" with its Raccourci are never seen. The line without '=' is skipped.
  EXPECT_EQ(f.lire("Bar Icone 1", "Totals"), "3");
  EXPECT_EQ(f.lire("Bar Icone 1", "Aide"), "1");
  EXPECT_EQ(f.lire("Bar Icone 1", "Raccourci"), std::nullopt);
  EXPECT_EQ(f.lire("Autre", "Totals"), "7");
  EXPECT_EQ(f.lire("Absente", "Totals"), std::nullopt);
}

TEST(FichierIniForme, WritingReplacesInPlaceAndAddsAtTheEndOfTheSection) {
  // An existing key is replaced where it stands, and a new key goes after the section's last key,
  // before the blank line. A missing section is added at the end of the file with its key.
  FichierIni f({"[A]", "x=1", "", "[Bar Icone 1]", "Totals=2", "0=ancien", "", "[B]", "y=2"});
  f.ecrire("Bar Icone 1", "0", "nouveau");
  f.ecrire("Bar Icone 1", "1", "ajout");
  f.ecrire("C", "z", "3");
  const Cle attendu = {"[A]",     "x=1", "",    "[Bar Icone 1]", "Totals=2", "0=nouveau",
                       "1=ajout", "",    "[B]", "y=2",           "[C]",      "z=3"};
  EXPECT_EQ(f.lignes(), attendu);
}

// --- The toolbar's keys ----------------------------------------------------------------------

TEST_F(DossierTemporaire, InitialTextReadsAsTwentyNineEntriesAndTheFlags) {
  // The initial text written out and read back gives 29 entries, with Raccourci=0 and Aide=1.
  ecrire(texteInitialBarre());
  ReglagesBarre r;
  ASSERT_TRUE(LireFichierIni(chemin(), "Bar Icone 1", r).reussi);
  ASSERT_EQ(r.entrees.size(), 29u);
  EXPECT_EQ(r.entrees[0], W("&Clé d'origine =>| Efface tout ¯0®0"));
  EXPECT_EQ(r.entrees[1], texteEspace());
  EXPECT_EQ(r.entrees[10], texteLigneVerticale());
  EXPECT_EQ(r.entrees[28], W("&Paramètres =>| Horizontal ¯26®25"));
  EXPECT_FALSE(r.raccourci);
  EXPECT_TRUE(r.aide);
}

// Totals=4 reads keys 0 to 3 and fills the missing 1 and 3 with "Erreur". Key 5 lies beyond Totals
// and is ignored.
TEST_F(DossierTemporaire, TotalsDecidesHowManyKeysAreReadMissingOnesReadErreur) {
  ecrire({"[Bar Icone 1]", "Totals=4", "0=a", "2=c", "5=f"});
  ReglagesBarre r;
  ASSERT_TRUE(LireFichierIni(chemin(), "Bar Icone 1", r).reussi);
  EXPECT_EQ(r.entrees, (std::vector<std::string>{"a", "Erreur", "c", "Erreur"}));

  // Keys past Totals are not read even when present.
  ecrire({"[Bar Icone 1]", "Totals=1", "0=a", "1=b", "2=c"});
  ASSERT_TRUE(LireFichierIni(chemin(), "Bar Icone 1", r).reussi);
  EXPECT_EQ(r.entrees, std::vector<std::string>{"a"});
}

struct CasTotals {
  const char* nom;
  std::string valeur;
  std::size_t entrees;
};

class TotalsLu : public DossierTemporaire, public testing::WithParamInterface<CasTotals> {};

TEST_P(TotalsLu, UnreadableOrOutOfBoundsCountsAreTamed) {
  ecrire({"[Bar Icone 1]", "Totals=" + GetParam().valeur, "0=a"});
  ReglagesBarre r;
  // The preset entry shows that reading replaces the list even when Totals is bad.
  r.entrees = {"avant"};
  ASSERT_TRUE(LireFichierIni(chemin(), "Bar Icone 1", r).reussi);
  EXPECT_EQ(r.entrees.size(), GetParam().entrees);
}

// An empty count, letters, trailing letters, a negative count or one beyond 32 bits all give no
// entries; 2147483647 is capped at MaxEntreesBarre.
INSTANTIATE_TEST_SUITE_P(Valeurs, TotalsLu,
                         testing::Values(CasTotals{"Empty", "", 0}, CasTotals{"Letters", "deux", 0},
                                         CasTotals{"Trailing", "2x", 0}, CasTotals{"Negative", "-5", 0},
                                         CasTotals{"Huge", "2147483647", MaxEntreesBarre},
                                         CasTotals{"Overflow", "99999999999", 0}, CasTotals{"Plain", "1", 1}),
                         [](const testing::TestParamInfo<CasTotals>& i) { return std::string(i.param.nom); });

TEST_F(DossierTemporaire, FlagsAreSetByAnyValueButZero) {
  struct Cas {
    Cle lignes;
    bool raccourci, aide;
  };
  // Any value reading as a non-zero whole number sets the flag, and so does "oui". An empty value,
  // "00" or a missing key clears it.
  const Cas cas[] = {{{"[Bar Icone 1]"}, false, false},
                     {{"[Bar Icone 1]", "Raccourci=1", "Aide=0"}, true, false},
                     {{"[Bar Icone 1]", "Raccourci=-3", "Aide=oui"}, true, true},
                     {{"[Bar Icone 1]", "Raccourci=", "Aide=00"}, false, false}};
  for (const Cas& c : cas) {
    ecrire(c.lignes);
    // Each flag starts opposite to its expectation, so a pass shows the read really set it.
    ReglagesBarre r{{}, !c.raccourci, !c.aide};
    ASSERT_TRUE(LireFichierIni(chemin(), "Bar Icone 1", r).reussi);
    EXPECT_EQ(r.raccourci, c.raccourci) << c.lignes.back();
    EXPECT_EQ(r.aide, c.aide) << c.lignes.back();
  }
}

TEST_F(DossierTemporaire, MissingFileKeepsTheEntriesAndFlags) {
  ReglagesBarre r{{"garde"}, true, true};
  // A missing file and an empty path both count as success and change nothing.
  EXPECT_TRUE(LireFichierIni(chemin(), "Bar Icone 1", r).reussi);
  EXPECT_TRUE(LireFichierIni("", "Bar Icone 1", r).reussi);
  EXPECT_EQ(r.entrees, std::vector<std::string>{"garde"});
  EXPECT_TRUE(r.raccourci);
  EXPECT_TRUE(r.aide);
}

TEST_F(DossierTemporaire, SavingAShorterToolbarKeepsOtherSectionsAndHigherKeys) {
  ecrire({"[Fenetre]", "Largeur=800", "", "[Bar Icone 1]", "Totals=3", "Raccourci=0", "Aide=1", "0=a", "1=b", "2=c", "",
          "[Autre]", "0=z"});
  const ReglagesBarre r{{"x", texteEspace()}, true, false};
  // Totals and the flags are rewritten and keys 0 and 1 replaced. Key 2 ("c") stays, and other
  // sections stay as they were.
  ASSERT_TRUE(EcrireFichierIni(chemin(), "Bar Icone 1", r).reussi);
  const Cle attendu = {
      "[Fenetre]",          "Largeur=800", "", "[Bar Icone 1]", "Totals=2", "Raccourci=1", "Aide=0", "0=x",
      "1=" + texteEspace(), "2=c",         "", "[Autre]",       "0=z"};
  EXPECT_EQ(relire(), attendu);

  ReglagesBarre relu;
  ASSERT_TRUE(LireFichierIni(chemin(), "Bar Icone 1", relu).reussi);
  // Reading back gives only two entries, since Totals is now 2.
  EXPECT_EQ(relu.entrees, r.entrees);
}

TEST_F(DossierTemporaire, SavingCreatesTheFileWithWindows1252MarksAndCrLf) {
  const ReglagesBarre r{{W("&Clé d'origine =>| Efface tout ¯0®0"), texteEspace()}, false, true};
  // The file does not exist yet, so it is created: header, Totals, Raccourci, Aide, then entries,
  // in Windows-1252 (é as E9, ¯ as AF, ® as AE) with CRLF line ends.
  ASSERT_TRUE(EcrireFichierIni(chemin(), "Bar Icone 1", r).reussi);
  EXPECT_EQ(octets(),
            "[Bar Icone 1]\r\nTotals=2\r\nRaccourci=0\r\nAide=1\r\n0=&Cl\xE9 d'origine =>| Efface tout \xAF"
            "0\xAE"
            "0\r\n1== = S\xE9parateur = = = = = = = = = = = = = = = = =\r\n");
}

TEST_F(DossierTemporaire, EmptyPathSavesNothingAndAnUnwritableOneFails) {
  // An empty path writes nothing and succeeds.
  EXPECT_TRUE(EcrireFichierIni("", "Bar Icone 1", ReglagesBarre{{"a"}, false, false}).reussi);
  // A parent directory that does not exist makes the write fail with a non-empty message.
  const ResultatIni r = EcrireFichierIni((dossier_ / "absent" / "Arbolys.ini").string(), "Bar Icone 1", {});
  EXPECT_FALSE(r.reussi);
  EXPECT_FALSE(r.erreur.empty());
}

// A named pipe (or any file that is not a regular one) in place of the settings is refused at
// once, for reading and for writing; it stays as it was.
TEST_F(DossierTemporaire, ANamedPipeInPlaceOfTheSettingsIsRefusedNotWaitedOn) {
  // The settings path is a named pipe, created with owner-only rights.
  ASSERT_EQ(::mkfifo(chemin().c_str(), 0600), 0);
  ReglagesBarre lus;
  const ResultatIni lecture =
      test::sansAttente([&] { return LireFichierIni(chemin(), "Bar Icone 1", lus); }, {chemin()});
  EXPECT_FALSE(lecture.reussi);
  EXPECT_NE(lecture.erreur.find("ce n'est pas un fichier ordinaire"), std::string::npos) << lecture.erreur;
  const ResultatIni ecriture = test::sansAttente(
      [&] {
        return EcrireFichierIni(chemin(), "Bar Icone 1", ReglagesBarre{{"a"}, false, false});
      },
      {chemin()});
  EXPECT_FALSE(ecriture.reussi);
  // The failed write leaves the pipe in place as a pipe.
  EXPECT_TRUE(fs::is_fifo(chemin()));
}

TEST(TexteInitial, LineForLine) {
  // Command positions skip separators and lines, so key 12 holds position 11 and key 28 position
  // 26; the pictures follow the menu's own numbers.
  const Cle attendu = {
      "[Bar Icone 1]",
      "Totals=29",
      "Raccourci=0",
      "Aide=1",
      W("0=&Clé d'origine =>| Efface tout ¯0®0"),
      W("1== = Séparateur = = = = = = = = = = = = = = = = ="),
      W("2=&Clé d'origine =>| Ouvre ¯1®1"),
      W("3=&Clé d'origine =>| Copier ¯3®2"),
      W("4=&Clé d'origine =>| Coller ¯4®3"),
      W("5=&Clé d'origine =>| Mettre comme commentaire ¯5®33"),
      W("6=&Clé d'origine =>| Chercher ¯6®4"),
      W("7=&Clé d'origine =>| Remplacer ... par ... ¯7®5"),
      W("8=&Clé d'origine =>| Aller à la ligne ... ¯8®38"),
      W("9== = Séparateur = = = = = = = = = = = = = = = = ="),
      "10=---- Ligne -------------------------------------------",
      W("11== = Séparateur = = = = = = = = = = = = = = = = ="),
      W("12=C&lé transformée =>| Sauve sous ... ¯11®11"),
      W("13=C&lé transformée =>| Copier ¯12®12"),
      W("14=C&lé transformée =>| Chercher ¯13®14"),
      W("15=C&lé transformée =>| Aller à la ligne ... ¯14®39"),
      W("16=C&lé transformée =>| Extraction ¯16®29"),
      W("17=C&lé transformée =>| Trier ¯17®32"),
      W("18== = Séparateur = = = = = = = = = = = = = = = = ="),
      "19=---- Ligne -------------------------------------------",
      W("20== = Séparateur = = = = = = = = = = = = = = = = ="),
      W("21=&Transformation =>| Lancer ¯19®20"),
      W("22== = Séparateur = = = = = = = = = = = = = = = = ="),
      "23=---- Ligne -------------------------------------------",
      W("24== = Séparateur = = = = = = = = = = = = = = = = ="),
      W("25=&Paramètres =>| Charger ¯23®28"),
      W("26=&Paramètres =>| Sauver ¯24®27"),
      W("27=&Paramètres =>| Vertical ¯25®23"),
      W("28=&Paramètres =>| Horizontal ¯26®25"),
  };
  EXPECT_EQ(texteInitialBarre(), attendu);
  // These are byte counts in Windows-1252, where é takes one byte.
  EXPECT_EQ(texteEspace().size(), 48u);
  EXPECT_EQ(texteLigneVerticale().size(), 54u);
  // W turns each of ¯ and ® into its single Windows-1252 byte.
  EXPECT_EQ(W("¯®"), "\xAF\xAE");
}

}  // namespace
}  // namespace arbolys
