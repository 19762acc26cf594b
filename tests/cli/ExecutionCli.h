// The one way the tests run the arbolys-cli binary (path in ARBOLYS_CLI): in a scratch folder
// of the test's own (DossierTemporaire), collecting its standard output, standard error and
// exit status.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commun/DossierTemporaire.h"

namespace arbolys::test {

struct ResultatCli {
  int code = -1;
  std::string sortie;
  std::string erreur;
};

class ExecutionCli : public testing::Test {
 protected:
  std::filesystem::path dossier;

  void SetUp() override {
    const char* cli = std::getenv("ARBOLYS_CLI");
    if (cli == nullptr || *cli == '\0') GTEST_SKIP() << "ARBOLYS_CLI is not set";
    cli_ = cli;
    scratch_ = std::make_unique<DossierTemporaire>("arbolys-cli");
    ASSERT_TRUE(scratch_->valide());
    dossier = scratch_->chemin();
  }
  void TearDown() override { scratch_.reset(); }

  std::string chemin(const std::string& nom) const { return scratch_->chemin(nom); }
  void ecrire(const std::string& nom, const std::string& octets) const { scratch_->ecrire(nom, octets); }
  std::string lire(const std::string& nom) const { return scratch_->lire(nom); }
  bool existe(const std::string& nom) const { return scratch_->existe(nom); }
  // The program under test (ARBOLYS_CLI).
  const std::string& programme() const { return cli_; }

  // Arguments are passed as they are (quoted for the shell); `entree` names a file of the
  // scratch folder given on standard input.
  ResultatCli lancer(const std::vector<std::string>& arguments, const std::string& entree = "") const {
    return lancerProgramme(cli_, arguments, entree);
  }
  // The same with another copy of the program.
  ResultatCli lancerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                              const std::string& entree = "") const {
    std::string commande = "cd " + citer(dossier.string()) + " && " + citer(programme);
    for (const auto& a : arguments) commande += " " + citer(a);
    commande += " < " + (entree.empty() ? std::string("/dev/null") : citer(chemin(entree)));
    commande += " > " + citer(chemin(".stdout")) + " 2> " + citer(chemin(".stderr"));
    const int etat = std::system(commande.c_str());
    ResultatCli r;
    r.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    r.sortie = lire(".stdout");
    r.erreur = lire(".stderr");
    return r;
  }

 private:
  std::string cli_;
  std::unique_ptr<DossierTemporaire> scratch_;

  static std::string citer(const std::string& t) {
    std::string r = "'";
    for (char c : t) {
      if (c == '\'') r += "'\\''";
      else r += c;
    }
    return r + "'";
  }
};

// Lines written by the tool: Windows-1252 with CR LF.
inline std::string fichierCrLf(const std::vector<std::string>& lignes) {
  std::string t;
  for (const auto& l : lignes) t += l + "\r\n";
  return t;
}

}  // namespace arbolys::test
