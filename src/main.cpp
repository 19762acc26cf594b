// Arbolys, the desktop program: `arbolys [FILE]` opens FILE as the source key at start.
#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "core/Version.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/TraductionsQt.h"

int main(int argc, char* argv[]) {
  // Answered before any window exists, so it works without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("arbolys %s (%s)\n", ARBOLYS_VERSION, ARBOLYS_TEXTE_VERSION);
      return 0;
    }
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Arbolys"));
  // No organisation name: the user's folders are then ~/.config/Arbolys and
  // ~/.local/share/Arbolys rather than Arbolys/Arbolys.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.arbolys.Arbolys"));
  QApplication::setApplicationVersion(QStringLiteral(ARBOLYS_VERSION));
  // The file, font and colour dialogs speak the program's language.
  arbolys::ui::installerTraductionsQt(QLocale(QLocale::French, QLocale::France));

  arbolys::ui::Fenetres fenetres;
  arbolys::ui::TForm1& principale = fenetres.principale();
  principale.showMaximized();

  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) principale.ouvrirCle(arguments.at(1));

  return QApplication::exec();
}
