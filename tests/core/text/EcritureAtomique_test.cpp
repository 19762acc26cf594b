// A save that fails part-way (full disk, a path that cannot be a folder, a folder in its place)
// must leave the previous file exactly as it was, leave no temporary file behind, and give the
// system's reason. The full disk is a file size limit set in a child process, which stops the
// super-user too.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "commun/DossierTemporaire.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"

namespace arbolys {
namespace {

namespace fs = std::filesystem;
using cp1252::W;

const std::string Ancien = "1,2 $ ancien\r\n2,0 $ texte $ Abies\r\n";

class EcritureAtomique : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporaire_.valide());
    dossier = temporaire_.chemin();
    cible = (dossier / "cle.cle").string();
    std::ofstream(cible, std::ios::binary) << Ancien;
  }

  std::string contenu(const std::string& f) const {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::size_t nombreFichiers() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
  }

  test::DossierTemporaire temporaire_{"arbolys-atomique"};
  fs::path dossier;
  std::string cible;
};

// Runs `ecrire` in a child whose files may not grow beyond `limite` bytes; the child sends back
// the error text through a pipe and exits 0 on success, 1 on failure.
struct ResultatEnfant {
  bool reussi = false;
  std::string erreur;
};

template <class Ecriture>
ResultatEnfant ecrireSousLimite(rlim_t limite, Ecriture ecrire) {
  int tube[2];
  if (::pipe(tube) != 0) return {false, "pipe"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tube[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{limite, limite};
    ::setrlimit(RLIMIT_FSIZE, &r);
    const EcritureLignes e = ecrire();
    [[maybe_unused]] const auto n = ::write(tube[1], e.erreur.data(), e.erreur.size());
    ::_exit(e.reussi ? 0 : 1);
  }
  ::close(tube[1]);
  ResultatEnfant r;
  char tampon[512];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
    r.erreur.append(tampon, static_cast<std::size_t>(n));
  ::close(tube[0]);
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  r.reussi = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
  return r;
}

// A key of about 3 MB: the writer sends it in several blocks, so the limit can strike before the
// first byte, inside the first block or after a block has already reached the disk.
Cle grandeCle() {
  Cle cle;
  for (int i = 0; i < 30000; ++i) cle.push_back(std::to_string(i) + ",0 $ " + std::string(90, 'x') + " $ Abies");
  return cle;
}

class DisquePlein : public EcritureAtomique, public testing::WithParamInterface<rlim_t> {};

TEST_P(DisquePlein, KeySaveFailsWholeAndGivesTheReason) {
  const Cle cle = grandeCle();
  const ResultatEnfant r = ecrireSousLimite(GetParam(), [&] { return ecrireLignes(cible, cle); });
  EXPECT_FALSE(r.reussi);
  EXPECT_EQ(contenu(cible), Ancien);
  EXPECT_EQ(nombreFichiers(), 1u) << "un fichier temporaire est resté";
  EXPECT_EQ(r.erreur, W("Impossible d'enregistrer le fichier « ") + cible + W(" » : le fichier est trop grand"));
}

TEST_P(DisquePlein, LineByLineWriterFailsTheSameWay) {
  const ResultatEnfant r = ecrireSousLimite(GetParam(), [&] {
    return ecrireLignesPar(cible, [](const std::function<void(std::string_view)>& ajouter) {
      for (int i = 0; i < 100000; ++i) ajouter("Ligne " + std::to_string(i) + W(" à traiter"));
    });
  });
  EXPECT_FALSE(r.reussi);
  EXPECT_EQ(contenu(cible), Ancien);
  EXPECT_EQ(nombreFichiers(), 1u);
  EXPECT_NE(r.erreur.find(W("le fichier est trop grand")), std::string::npos) << r.erreur;
}

INSTANTIATE_TEST_SUITE_P(Limites, DisquePlein, testing::Values(rlim_t{1}, rlim_t{4096}, rlim_t{(1u << 20) + 7}),
                         [](const testing::TestParamInfo<rlim_t>& i) { return "Bytes" + std::to_string(i.param); });

TEST_F(EcritureAtomique, SameLimitWithRoomEnoughSucceeds) {
  const ResultatEnfant r = ecrireSousLimite(1u << 20, [&] { return ecrireLignes(cible, {"1,0 $ nouveau $ Abies"}); });
  EXPECT_TRUE(r.reussi) << r.erreur;
  EXPECT_EQ(contenu(cible), "1,0 $ nouveau $ Abies\r\n");
  EXPECT_EQ(nombreFichiers(), 1u);
}

TEST_F(EcritureAtomique, PathThroughAFileIsRefusedWithTheReason) {
  const std::string chemin = cible + "/autre.cle";
  const EcritureLignes r = ecrireLignes(chemin, {"x"});
  EXPECT_FALSE(r.reussi);
  EXPECT_EQ(r.erreur,
            W("Impossible d'enregistrer le fichier « ") + chemin + W(" » : un élément du chemin n'est pas un dossier"));
  EXPECT_EQ(contenu(cible), Ancien);
}

TEST_F(EcritureAtomique, FolderInPlaceOfTheFileStaysAndNoTemporaryRemains) {
  const fs::path sousDossier = dossier / "cle.cfg";
  fs::create_directory(sousDossier);
  std::ofstream(sousDossier / "dedans.txt") << "garde";
  const EcritureLignes r = ecrireLignes(sousDossier.string(), {"Supprimer(#)"});
  EXPECT_FALSE(r.reussi);
  EXPECT_NE(r.erreur.find(W("Impossible d'enregistrer le fichier « ")), std::string::npos) << r.erreur;
  EXPECT_TRUE(fs::is_directory(sousDossier));
  EXPECT_EQ(contenu((sousDossier / "dedans.txt").string()), "garde");
  EXPECT_EQ(nombreFichiers(), 2u);
}

TEST_F(EcritureAtomique, ReadOnlyFolderKeepsThePreviousFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes into a read-only folder";
  fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec);
  const EcritureLignes r = ecrireLignes(cible, {"nouveau"});
  fs::permissions(dossier, fs::perms::owner_all);
  EXPECT_FALSE(r.reussi);
  EXPECT_EQ(contenu(cible), Ancien);
  EXPECT_NE(r.erreur.find(W("accès refusé")), std::string::npos) << r.erreur;
}

}  // namespace
}  // namespace arbolys
