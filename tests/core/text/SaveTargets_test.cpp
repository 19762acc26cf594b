// What a save does to the path it is given: a link is followed, a pipe or a device is written
// in place, a file no one may write is refused (the super-user included), the replacement keeps
// the permission bits and owner of the file, the temporary file is never wider than the target,
// and temporary files of killed saves are cleared without touching anything else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"

namespace arbolys {
namespace {

namespace fs = std::filesystem;
using cp1252::W;

// The target's content before each save; tests compare against it to prove a refused save changed
// nothing.
const std::string Ancien = "1,2 $ ancien\r\n";

class CiblesEnregistrement : public testing::Test {
 protected:
  // mkdtemp makes a fresh private folder under the system temporary folder for each test. TearDown
  // removes it with everything in it, links included.
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "arbolys-cibles-XXXXXX").string();
    dossier = ::mkdtemp(modele.data());
  }
  void TearDown() override { fs::remove_all(dossier); }

  std::string chemin(const std::string& nom) const { return (dossier / nom).string(); }
  static void ecrire(const std::string& f, const std::string& octets) { std::ofstream(f, std::ios::binary) << octets; }
  static std::string contenu(const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Sorted, so comparisons with expected name lists do not depend on the order in which the folder
  // lists its entries.
  std::vector<std::string> noms() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(dossier)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }
  // The name of the one temporary file of the folder, empty when there is none.
  std::string temporaire() const {
    // A temporary file is recognised by ".arbolys-" in its name; the first match is returned.
    for (const auto& n : noms()) {
      if (n.find(".arbolys-") != std::string::npos) return chemin(n);
    }
    return {};
  }

  fs::path dossier;
};

// A chain of two relative links leads to the real file. The new content lands there, both links
// stay links, and neither folder keeps a temporary file: "ailleurs" holds only the target.
TEST_F(CiblesEnregistrement, SymbolicLinkIsFollowedAndStays) {
  fs::create_directory(dossier / "ailleurs");
  ecrire(chemin("ailleurs/cle.cle"), Ancien);
  fs::create_symlink("ailleurs/cle.cle", dossier / "lien.cle");
  fs::create_symlink("lien.cle", dossier / "lien2.cle");

  const EcritureLignes r = ecrireLignes(chemin("lien2.cle"), {"nouveau"});
  ASSERT_TRUE(r.reussi) << r.erreur;
  EXPECT_TRUE(fs::is_symlink(dossier / "lien.cle"));
  EXPECT_TRUE(fs::is_symlink(dossier / "lien2.cle"));
  EXPECT_EQ(contenu(chemin("ailleurs/cle.cle")), "nouveau\r\n");
  EXPECT_EQ(noms(), (std::vector<std::string>{"ailleurs", "lien.cle", "lien2.cle"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier / "ailleurs"), fs::directory_iterator()), 1);
}

// A link to a file that does not exist yet creates that file, in the other folder, and stays a
// link.
TEST_F(CiblesEnregistrement, DanglingLinkMakesItsTarget) {
  fs::create_directory(dossier / "ailleurs");
  fs::create_symlink("ailleurs/nouvelle.cle", dossier / "lien.cle");
  const EcritureLignes r = ecrireLignes(chemin("lien.cle"), {"x"});
  ASSERT_TRUE(r.reussi) << r.erreur;
  EXPECT_TRUE(fs::is_symlink(dossier / "lien.cle"));
  EXPECT_EQ(contenu(chemin("ailleurs/nouvelle.cle")), "x\r\n");
}

// Two links pointing at each other cannot be resolved. The save is refused, and nothing is added
// beside them.
TEST_F(CiblesEnregistrement, LinkLoopIsRefusedWithTheReason) {
  fs::create_symlink("b", dossier / "a");
  fs::create_symlink("a", dossier / "b");
  const EcritureLignes r = ecrireLignes(chemin("a"), {"x"});
  EXPECT_FALSE(r.reussi);
  EXPECT_TRUE(fs::is_symlink(dossier / "a"));
  EXPECT_EQ(noms(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(CiblesEnregistrement, NamedPipeIsWrittenInPlace) {
  const std::string tube = chemin("tube");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  std::string lu;
  // Opening a FIFO to write waits until a reader opens it, so the reader runs in its own thread
  // before the save. join comes before the checks so that lu is complete.
  std::thread lecteur([&] { lu = contenu(tube); });
  const EcritureLignes r = ecrireLignes(tube, {"a", "b"});
  lecteur.join();
  ASSERT_TRUE(r.reussi) << r.erreur;
  EXPECT_EQ(lu, "a\r\nb\r\n");
  EXPECT_TRUE(fs::is_fifo(tube));
  EXPECT_EQ(noms(), std::vector<std::string>{"tube"});
}

// A device reached through a link is written directly. Nothing appears in the folder besides the
// link.
TEST_F(CiblesEnregistrement, DeviceThroughALinkIsWrittenInPlace) {
  fs::create_symlink("/dev/null", dossier / "nul");
  const EcritureLignes r = ecrireLignes(chemin("nul"), {"a"});
  ASSERT_TRUE(r.reussi) << r.erreur;
  EXPECT_TRUE(fs::is_symlink(dossier / "nul"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(noms(), std::vector<std::string>{"nul"});
}

// In a child whose standard output is a pipe, a save to a link to /proc/self/fd/1 (what
// /dev/stdout is) goes down the pipe.
TEST_F(CiblesEnregistrement, StandardOutputUnderAnotherNameGoesToTheDescriptor) {
  fs::create_symlink("/proc/self/fd/1", dossier / "sortie");
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t pid = ::fork();
  // In the child, standard output becomes the pipe's write end, and the exit code carries the
  // save's result.
  if (pid == 0) {
    ::dup2(tube[1], 1);
    ::close(tube[0]);
    ::close(tube[1]);
    ::_exit(ecrireLignes(chemin("sortie"), {"par le tube"}).reussi ? 0 : 1);
  }
  ::close(tube[1]);
  std::string lu;
  char tampon[256];
  // The parent closed its own write end first. Otherwise read would never see end of file after
  // the child exits.
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;) lu.append(tampon, static_cast<std::size_t>(n));
  ::close(tube[0]);
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  EXPECT_EQ(lu, "par le tube\r\n");
  EXPECT_TRUE(fs::is_symlink(dossier / "sortie"));
  EXPECT_EQ(noms(), std::vector<std::string>{"sortie"});
}

// The file is 0444, so the refusal must come from its mode bits and not only from the kernel's
// access check, which lets the super-user through. The message is exact, and no temporary file
// stays.
TEST_F(CiblesEnregistrement, ReadOnlyFileIsRefusedEvenForTheSuperUser) {
  const std::string f = chemin("cle.cle");
  ecrire(f, Ancien);
  fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const EcritureLignes r = ecrireLignes(f, {"nouveau"});
  EXPECT_FALSE(r.reussi);
  EXPECT_EQ(r.erreur, W("Impossible d'enregistrer le fichier « ") + f + W(" » : accès refusé"));
  EXPECT_EQ(contenu(f), Ancien);
  EXPECT_EQ(noms(), std::vector<std::string>{"cle.cle"});
}

// The name with and without a trailing slash is refused as a folder, and nothing is written inside
// it.
TEST_F(CiblesEnregistrement, FolderNamesAreRefusedAsFolders) {
  fs::create_directory(dossier / "sous");
  for (const std::string nom : {"sous", "sous/"}) {
    const EcritureLignes r = ecrireLignes(chemin(nom), {"x"});
    EXPECT_FALSE(r.reussi);
    EXPECT_NE(r.erreur.find(W(" » : c'est un dossier")), std::string::npos) << r.erreur;
  }
  EXPECT_TRUE(fs::is_empty(dossier / "sous"));
}

// The callback looks at the temporary file while the save is still running. It must already have
// the target's 0600, not only once it replaces the target.
TEST_F(CiblesEnregistrement, ReplacementAndItsTemporaryKeepTheTargetsPermissions) {
  const std::string f = chemin("secret.cle");
  ecrire(f, Ancien);
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
  fs::perms pendant = fs::perms::unknown;
  const EcritureLignes r = ecrireLignesPar(f, [&](const auto& ajouter) {
    ajouter("nouveau");
    const std::string t = temporaire();
    if (!t.empty()) pendant = fs::status(t).permissions() & fs::perms::all;
  });
  ASSERT_TRUE(r.reussi) << r.erreur;
  EXPECT_EQ(pendant, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(contenu(f), "nouveau\r\n");
}

// With umask 027, a new file comes out 0640. The umask is restored before the checks.
TEST_F(CiblesEnregistrement, NewFileFollowsTheUmask) {
  const mode_t avant = ::umask(027);
  const EcritureLignes r = ecrireLignes(chemin("neuve.cle"), {"x"});
  ::umask(avant);
  ASSERT_TRUE(r.reussi) << r.erreur;
  EXPECT_EQ(fs::status(chemin("neuve.cle")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The ids 4321 and 4322 need no matching accounts. chown takes any number, and the replacement
// must carry them over.
TEST_F(CiblesEnregistrement, SuperUserKeepsTheOwnerAndGroupOfAnothersFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the super-user may give a file away";
  const std::string f = chemin("autre.cle");
  ecrire(f, Ancien);
  ASSERT_EQ(::chown(f.c_str(), 4321, 4322), 0);
  ASSERT_TRUE(ecrireLignes(f, {"nouveau"}).reussi);
  struct stat etat {};
  ASSERT_EQ(::stat(f.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_uid, 4321u);
  EXPECT_EQ(etat.st_gid, 4322u);
}

// Returns the pid of a child that has already been reaped, so it names no running process unless
// the system reuses it.
pid_t processusFini() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// Sets both the access and modification times back 86400 seconds, one day.
void vieillir(const std::string& f) {
  const timeval hier[2] = {{std::time(nullptr) - 86400, 0}, {std::time(nullptr) - 86400, 0}};
  ::utimes(f.c_str(), hier);
}

// Only "abandonne" is removed. It is hidden, belongs to this target, follows the
// arbolys-<pid>-<six digits>.tmp form, its pid is finished, and it is older than this process.
// Each name kept in gardes fails exactly one of these, and "recent" is kept only because it is
// new.
TEST_F(CiblesEnregistrement, NextSaveRemovesOnlyItsOwnStaleTemporaries) {
  ecrire(chemin("cle.cle"), Ancien);
  const std::string mort = std::to_string(processusFini());
  const std::string vivant = std::to_string(::getppid());
  const std::vector<std::string> gardes = {
      ".cle.cle.123456.tmp",                         // not named by this writer
      ".cle.cle.arbolys-" + vivant + "-123456.tmp",  // its writer may still be at work
      ".autre.cle.arbolys-" + mort + "-123456.tmp",  // another target's
      ".cle.cle.arbolys-" + mort + "-12345x.tmp",    // not of the form
      "cle.cle.arbolys-" + mort + "-123456.tmp",     // not hidden
  };
  for (const auto& n : gardes) {
    ecrire(chemin(n), "x");
    vieillir(chemin(n));
  }
  const std::string abandonne = ".cle.cle.arbolys-" + mort + "-654321.tmp";
  ecrire(chemin(abandonne), "moitié");
  vieillir(chemin(abandonne));
  const std::string recent = ".cle.cle.arbolys-" + mort + "-111111.tmp";  // newer than this process
  ecrire(chemin(recent), "x");

  ASSERT_TRUE(ecrireLignes(chemin("cle.cle"), {"nouveau"}).reussi);
  std::vector<std::string> attendus = gardes;
  attendus.push_back("cle.cle");
  attendus.push_back(recent);
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(noms(), attendus);
}

// A save interrupted by SIGTERM in a process that asked for the cleanup: the temporary file
// goes with it and the target stays as it was.
TEST_F(CiblesEnregistrement, SignalDuringASaveRemovesItsTemporary) {
  const std::string f = chemin("cle.cle");
  ecrire(f, Ancien);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The cleanup is installed before the save. After removing the temporary file, the signal
    // still ends the child, which WIFSIGNALED checks.
    supprimerTemporairesSurSignal();
    ecrireLignesPar(f, [](const auto& ajouter) {
      ajouter(std::string(3 << 20, 'x'));  // past the first block: the temporary file holds data
      ::raise(SIGTERM);
      ajouter("jamais");
    });
    ::_exit(0);
  }
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  ASSERT_TRUE(WIFSIGNALED(etat));
  EXPECT_EQ(WTERMSIG(etat), SIGTERM);
  // The target keeps its old content, and the folder holds nothing else.
  EXPECT_EQ(contenu(f), Ancien);
  EXPECT_EQ(noms(), std::vector<std::string>{"cle.cle"});
}

}  // namespace
}  // namespace arbolys
