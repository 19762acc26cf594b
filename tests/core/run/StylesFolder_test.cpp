// Where a program finds the library of house styles: from its own folder, installed or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commun/DossierTemporaire.h"
#include "core/run/Styles.h"

namespace arbolys {
namespace {

namespace fs = std::filesystem;

struct StylesFolder : testing::Test {
  test::DossierTemporaire racine{"arbolys-styles"};
  fs::path chemin(const std::string& nom) const { return racine.chemin() / nom; }
  void dossier(const std::string& nom) const { fs::create_directories(chemin(nom)); }
};

TEST_F(StylesFolder, AnInstalledProgramReadsTheLibraryBesideTheHelp) {
  dossier("usr/bin");
  dossier("usr/share/arbolys/styles");
  // A copy beside the program does not win over the installed library.
  dossier("usr/bin/styles");
  EXPECT_EQ(fs::path(dossierStylesDuProgramme(chemin("usr/bin").string())), chemin("usr/share/arbolys/styles"));
}

TEST_F(StylesFolder, AProgramOfTheBuildTreeReadsTheCopyBesideIt) {
  dossier("copie/src/cli/styles");
  EXPECT_EQ(fs::path(dossierStylesDuProgramme(chemin("copie/src/cli").string())), chemin("copie/src/cli/styles"));
}

TEST_F(StylesFolder, NothingFoundGivesAnEmptyPath) {
  dossier("seul");
  racine.ecrire("seul/styles", "a file, not a folder");
  EXPECT_EQ(dossierStylesDuProgramme(chemin("seul").string()), "");
  EXPECT_EQ(dossierStylesDuProgramme(chemin("absent").string()), "");
  EXPECT_EQ(dossierStylesDuProgramme(""), "");
}

}  // namespace
}  // namespace arbolys
