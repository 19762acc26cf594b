/*
 * Tests the line-file layer. decouperLignes splits on any kind of break, and decoderContenu
 * decides between UTF-8 and Windows-1252. ecrireLignes writes Windows-1252 lines ended by CRLF and
 * replaces the target in one step, leaving the old file whole on failure. lireLignes reads under a
 * size bound and reports failures as a French sentence that names the file and the reason. The
 * fixture tests work in a fresh temporary folder and count its entries to prove no temporary file
 * stays behind.
 */
#include "core/text/FichierLignes.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "commun/DossierTemporaire.h"
#include "core/text/Cp1252.h"

namespace arbolys {
namespace {

namespace fs = std::filesystem;
using cp1252::W;

// One case per break pattern; nom becomes the test's name.
struct CasDecoupage {
  const char* nom;
  std::string contenu;
  Cle lignes;
};

class DecouperLignes : public testing::TestWithParam<CasDecoupage> {};

TEST_P(DecouperLignes, EveryKindOfBreakEndsALine) { EXPECT_EQ(decouperLignes(GetParam().contenu), GetParam().lignes); }

// CR, LF and CRLF each end a line. A break at the very end opens no further line, while content
// made of one break alone gives one empty line. Only CR directly followed by LF counts as one
// break, so "a\r\r\nb" and "a\n\rb" both hold an empty line between a and b.
INSTANTIATE_TEST_SUITE_P(Fins, DecouperLignes,
                         testing::Values(CasDecoupage{"CrLf", "a\r\nb", {"a", "b"}},
                                         CasDecoupage{"Cr", "a\rb", {"a", "b"}}, CasDecoupage{"Lf", "a\nb", {"a", "b"}},
                                         CasDecoupage{"FinalBreak", "a\r\nb\r\n", {"a", "b"}},
                                         CasDecoupage{"FinalLoneCr", "a\r", {"a"}}, CasDecoupage{"Empty", "", {}},
                                         CasDecoupage{"OnlyBreak", "\r\n", {""}},
                                         CasDecoupage{"EmptyLineKept", "a\n\nb\n", {"a", "", "b"}},
                                         CasDecoupage{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
                                         CasDecoupage{"LfThenCr", "a\n\rb", {"a", "", "b"}},
                                         CasDecoupage{"Mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}}),
                         [](const testing::TestParamInfo<CasDecoupage>& i) { return std::string(i.param.nom); });

// remplaces counts the characters of valid UTF-8 that have no Windows-1252 form and are written as
// '?'.
struct CasEncodage {
  const char* nom;
  std::string contenu;
  Cle lignes;  // Windows-1252
  bool utf8;
  std::size_t remplaces;
};

class DecoderContenu : public testing::TestWithParam<CasEncodage> {};

TEST_P(DecoderContenu, RecognisesUtf8AndKeepsOtherBytes) {
  const CasEncodage& c = GetParam();
  const LectureLignes r = decoderContenu(c.contenu);
  EXPECT_TRUE(r.reussi);
  EXPECT_EQ(r.lignes, c.lignes);
  EXPECT_EQ(r.utf8, c.utf8);
  EXPECT_EQ(r.remplaces, c.remplaces);
}

// Content that is valid UTF-8, with or without a BOM, is converted to Windows-1252: é becomes 0xE9
// and € becomes 0x80. The arrow and the alpha have no Windows-1252 form, so they give two '?' and
// remplaces 2. ASCII alone is reported as not UTF-8. One invalid byte makes the whole content
// Windows-1252, its valid pairs included.
INSTANTIATE_TEST_SUITE_P(
    Encodages, DecoderContenu,
    testing::Values(CasEncodage{"BomAscii",
                                "\xEF\xBB\xBF"
                                "1 Feuilles\r\n",
                                {"1 Feuilles"},
                                true,
                                0},
                    CasEncodage{"BomAccents",
                                "\xEF\xBB\xBF"
                                "Cl\xC3\xA9 N\xC2\xB0 2",
                                {"Cl\xE9 N\xB0 2"},
                                true,
                                0},
                    CasEncodage{"Utf8WithoutBom", "\xC3\xA9pis\n\xE2\x82\xAC", {"\xE9pis", "\x80"}, true, 0},
                    CasEncodage{"NoWindows1252Form", "a \xE2\x86\x92 b \xCE\xB1\xC3\xA9", {"a ? b ?\xE9"}, true, 2},
                    CasEncodage{"Windows1252", "\xE9t\xE9\r\nN\xB0 3", {"\xE9t\xE9", "N\xB0 3"}, false, 0},
                    CasEncodage{"PlainAscii", "1 Feuilles\t2", {"1 Feuilles\t2"}, false, 0},
                    // A valid sequence next to a byte that cannot be UTF-8: the whole file is Windows-1252.
                    CasEncodage{"InvalidUtf8", "\xC3\xA9 \xE9", {"\xC3\xA9 \xE9"}, false, 0}),
    [](const testing::TestParamInfo<CasEncodage>& i) { return std::string(i.param.nom); });

class FichierLignesTest : public testing::Test {
 protected:
  fs::path dossier;

  test::DossierTemporaire temporaire_{"arbolys-fichierlignes"};

  void SetUp() override {
    ASSERT_TRUE(temporaire_.valide());
    dossier = temporaire_.chemin();
  }

  std::string chemin(const std::string& nom) const { return (dossier / nom).string(); }

  static void ecrireOctets(const std::string& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary) << octets;
  }
  static std::string octets(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Counts every entry of the folder. After a save, 1 means the target alone, with no leftover
  // temporary file.
  std::size_t nombreFichiers() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
  }
};

// Every line gets CRLF, the empty one and the last included. Reading back gives the same three
// lines, so the final break adds no line.
TEST_F(FichierLignesTest, WritesWindows1252WithCrLfAfterEveryLine) {
  const std::string f = chemin("cle.cle");
  const EcritureLignes r = ecrireLignes(f, {"1,2 $ \xE9pis", "", "2,0 $ x"});
  EXPECT_TRUE(r.reussi) << r.erreur;
  EXPECT_EQ(octets(f), "1,2 $ \xE9pis\r\n\r\n2,0 $ x\r\n");
  EXPECT_EQ(lireLignes(f).lignes, (Cle{"1,2 $ \xE9pis", "", "2,0 $ x"}));
}

// Lines of a megabyte or more are written apart from the block the short lines gather in:
// the file holds every line in its place all the same.
TEST_F(FichierLignesTest, LongLinesAmongShortOnesKeepTheirPlace) {
  const std::string f = chemin("longues.txt");
  const std::size_t mo = std::size_t{1} << 20;
  const Cle lignes = {"1 a", std::string(mo, 'x'), std::string(mo - 1, 'y'), "", std::string(3 * mo, 'z'), "2 b"};
  ASSERT_TRUE(ecrireLignes(f, lignes).reussi);
  std::string attendu;
  for (const std::string& l : lignes) attendu += l + "\r\n";
  EXPECT_TRUE(octets(f) == attendu);
}

// An empty list does not leave the old content: the file is cut to zero bytes.
TEST_F(FichierLignesTest, EmptyListWritesAnEmptyFile) {
  const std::string f = chemin("vide.cfg");
  ecrireOctets(f, "ancien\r\n");
  ASSERT_TRUE(ecrireLignes(f, {}).reussi);
  EXPECT_EQ(octets(f), "");
  EXPECT_TRUE(lireLignes(f).lignes.empty());
}

// The mode set before the save (0640) must survive the replacement, and the folder must hold only
// the target afterwards.
TEST_F(FichierLignesTest, ReplacingAFileKeepsItsPermissionsAndLeavesNoTemporary) {
  const std::string f = chemin("cle.txt");
  ecrireOctets(f, "ancien\r\n");
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(ecrireLignes(f, {"nouveau"}).reussi);
  EXPECT_EQ(octets(f), "nouveau\r\n");
  EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(nombreFichiers(), 1u);
}

// 2000 lines of 100 bytes plus CRLF make 204000 bytes, far over the 4096-byte limit. SIGXFSZ is
// ignored, so the write returns an error instead of the signal ending the test process. The limit
// and the handler are restored before any check, so a failing expectation cannot leave later tests
// under the limit.
TEST_F(FichierLignesTest, FailedWriteLeavesThePreviousFileWholeAndGivesTheReason) {
  const std::string f = chemin("cle.txt");
  ecrireOctets(f, "ancien\r\n");
  // A file size limit makes the write itself fail half-way (EFBIG), even for the super-user.
  rlimit avant{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit petite = avant;
  petite.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
  const EcritureLignes r = ecrireLignes(f, Cle(2000, std::string(100, 'x')));
  ::setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, ancienSignal);

  EXPECT_FALSE(r.reussi);
  EXPECT_EQ(octets(f), "ancien\r\n");
  EXPECT_EQ(nombreFichiers(), 1u);
  EXPECT_NE(r.erreur.find(W("Impossible d'enregistrer le fichier « ")), std::string::npos) << r.erreur;
  EXPECT_NE(r.erreur.find(W("le fichier est trop grand")), std::string::npos) << r.erreur;
}

// Write permission is taken off the folder itself, so no new file can be made beside the target.
// The super-user is skipped because the kernel lets it write there anyway.
TEST_F(FichierLignesTest, ReadOnlyFolderRefusesTheSaveAndKeepsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes in read-only folders";
  const std::string f = chemin("cle.txt");
  ecrireOctets(f, "ancien\r\n");
  fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec);
  const EcritureLignes r = ecrireLignes(f, {"nouveau"});
  EXPECT_FALSE(r.reussi);
  EXPECT_EQ(octets(f), "ancien\r\n");
  EXPECT_NE(r.erreur.find(W("accès refusé")), std::string::npos) << r.erreur;
}

// The message must hold the full path given and say that it does not exist.
TEST_F(FichierLignesTest, MissingFolderIsReportedWithTheFileName) {
  const std::string f = chemin("absent/cle.txt");
  const EcritureLignes r = ecrireLignes(f, {"x"});
  EXPECT_FALSE(r.reussi);
  EXPECT_NE(r.erreur.find(f), std::string::npos) << r.erreur;
  EXPECT_NE(r.erreur.find(W("n'existe pas")), std::string::npos) << r.erreur;
}

// A missing file gives the exact message, and a folder passed as the file is refused as a folder.
TEST_F(FichierLignesTest, ReadFailuresNameTheFileAndTheReason) {
  const LectureLignes absent = lireLignes(chemin("absent.txt"));
  EXPECT_FALSE(absent.reussi);
  EXPECT_EQ(absent.erreur, W("Impossible de lire le fichier « ") + chemin("absent.txt") +
                               W(" » : le fichier ou le dossier n'existe pas"));
  const LectureLignes dossierLu = lireLignes(dossier.string());
  EXPECT_FALSE(dossierLu.reussi);
  EXPECT_NE(dossierLu.erreur.find(W("c'est un dossier")), std::string::npos);
}

// The arrow has no Windows-1252 form: it becomes '?' and is counted once in remplaces.
TEST_F(FichierLignesTest, ReadsUtf8FileIntoWindows1252) {
  const std::string f = chemin("cle.txt");
  ecrireOctets(f, "Cl\xC3\xA9 N\xC2\xB0 2 \xE2\x86\x92\n");
  const LectureLignes r = lireLignes(f);
  ASSERT_TRUE(r.reussi);
  EXPECT_TRUE(r.utf8);
  EXPECT_EQ(r.remplaces, 1u);
  EXPECT_EQ(r.lignes, (Cle{"Cl\xE9 N\xB0 2 ?"}));
}

// resize_file makes a sparse file, so the test costs no real disk space. The refusal leaves no
// lines, the file keeps its size, and no other file is created.
TEST_F(FichierLignesTest, FileLargerThanTheBoundIsRefusedBeforeReadingAndLeftAlone) {
  // A sparse file one byte over the bound: its size alone refuses it, nothing is read.
  const std::string f = chemin("enorme.txt");
  ecrireOctets(f, "");
  fs::resize_file(f, TailleFichierMaximum + 1);
  const LectureLignes r = lireLignes(f);
  EXPECT_FALSE(r.reussi);
  EXPECT_TRUE(r.lignes.empty());
  EXPECT_EQ(r.erreur, W("Impossible de lire le fichier « ") + f +
                          W(" » : le fichier dépasse 1 Go, la taille maximale d'un fichier lu"));
  EXPECT_EQ(fs::file_size(f), TailleFichierMaximum + 1);
  EXPECT_EQ(nombreFichiers(), 1u);
}

TEST_F(FichierLignesTest, FileOfExactlyTheBoundIsRead) {
  // At the bound the size does not refuse it: reading starts (and stops on its 64 MiB line of
  // zero bytes, the first bound it passes).
  const std::string f = chemin("limite.txt");
  ecrireOctets(f, "");
  fs::resize_file(f, TailleFichierMaximum);
  const LectureLignes r = lireLignes(f);
  EXPECT_FALSE(r.reussi);
  EXPECT_NE(r.erreur.find(W("la ligne 1 est plus longue que 64 Mo")), std::string::npos) << r.erreur;
}

struct CasTaille {
  const char* nom;
  std::size_t tailleMaximum;
  bool reussi;
  const char* raison;  // end of the message when refused
};

class BorneTaille : public FichierLignesTest, public testing::WithParamInterface<CasTaille> {};

// The bound is inclusive: with 16 bytes of content, bounds of 16 and 17 read, while 15 and 0
// refuse. The message gives the bound in octets. The file is read, never changed, whatever the
// outcome.
TEST_P(BorneTaille, SizeBoundIsCheckedOnFilesAndStreams) {
  const CasTaille& c = GetParam();
  const std::string f = chemin("cle.txt");
  ecrireOctets(f, "1,2 $ a\n2,0 $ b\n");  // 16 bytes
  const LectureLignes r = lireLignes(f, c.tailleMaximum);
  EXPECT_EQ(r.reussi, c.reussi) << r.erreur;
  if (c.reussi) {
    EXPECT_EQ(r.lignes, (Cle{"1,2 $ a", "2,0 $ b"}));
  } else {
    EXPECT_EQ(r.erreur, W("Impossible de lire le fichier « ") + f + W(" » : ") + W(c.raison));
  }
  EXPECT_EQ(octets(f), "1,2 $ a\n2,0 $ b\n");
}

INSTANTIATE_TEST_SUITE_P(Bornes, BorneTaille,
                         testing::Values(CasTaille{"Under", 17, true, ""}, CasTaille{"Exactly", 16, true, ""},
                                         CasTaille{"Over", 15, false,
                                                   "le fichier dépasse 15 octets, la taille maximale d'un fichier lu"},
                                         CasTaille{"NothingAllowed", 0, false,
                                                   "le fichier dépasse 0 octets, la taille maximale d'un fichier lu"}),
                         [](const testing::TestParamInfo<CasTaille>& i) { return std::string(i.param.nom); });

TEST_F(FichierLignesTest, EndlessStreamStopsAtTheSizeBound) {
  // /dev/zero has no size to look at: reading stops as soon as the bound is passed.
  const LectureLignes r = lireLignes("/dev/zero", std::size_t{1} << 20);
  EXPECT_FALSE(r.reussi);
  EXPECT_TRUE(r.lignes.empty());
  // The bound of 1 << 20 bytes is spelled "1 Mo" in the message, and a refusal returns no lines.
  EXPECT_EQ(r.erreur, W("Impossible de lire le fichier « /dev/zero » : le fichier dépasse 1 Mo, la taille maximale "
                        "d'un fichier lu"));
}

}  // namespace
}  // namespace arbolys
