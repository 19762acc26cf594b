// Arbolys, the desktop program: `arbolys [FILE]` opens FILE as the source key at start.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "core/Version.h"
#include "core/text/FichierLignes.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/Langue.h"

int main(int argc, char* argv[]) {
  // Answered before any window exists, so it works without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("arbolys %s (%s)\n", ARBOLYS_VERSION, ARBOLYS_TEXTE_VERSION);
      return 0;
    }
  }
  // Interrupted (kill, end of session), a save removes its temporary file first.
  arbolys::supprimerTemporairesSurSignal();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Arbolys"));
  // No organisation name: the user's folders are then ~/.config/Arbolys and
  // ~/.local/share/Arbolys rather than Arbolys/Arbolys.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.arbolys.Arbolys"));
  QApplication::setApplicationVersion(QStringLiteral(ARBOLYS_VERSION));
  // Before any window: every text is then built in the chosen language, Qt's own dialogs too.
  arbolys::ui::installerLangue(arbolys::ui::langueDeDemarrage());

  arbolys::ui::Fenetres fenetres;
  arbolys::ui::TForm1& principale = fenetres.principale();
  principale.showMaximized();

  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) principale.ouvrirCle(arguments.at(1));

  return QApplication::exec();
}
