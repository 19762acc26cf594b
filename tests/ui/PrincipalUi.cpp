// The main of every UI test program: one application (offscreen under ctest), the standard
// folders of Qt's test mode, and every test seam on (CouturesUi.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "CouturesUi.h"

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  arbolys::ui::test::activerToutesLesCoutures(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
