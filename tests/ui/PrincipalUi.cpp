// The main of every UI test program: one application (offscreen under ctest), the standard
// folders of Qt's test mode, the files the program keeps beside itself (trace, toolbar
// settings) in a folder of this program's own, and every test seam on (CouturesUi.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CouturesUi.h"
#include "ui/common/DossierFichiers.h"

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  QTemporaryDir dossierFichiers;
  arbolys::ui::fixerDossierFichiersPourTests(dossierFichiers.path());
  arbolys::ui::test::activerToutesLesCoutures(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
