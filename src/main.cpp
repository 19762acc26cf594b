// Arbolys, the desktop program: `arbolys [FILE]` opens FILE as the source key at start.
#include <QApplication>
#include <QStringList>

#include "app/Fenetres.h"
#include "app/TForm1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Arbolys"));
  QApplication::setOrganizationName(QStringLiteral("Arbolys"));
  QApplication::setApplicationVersion(QStringLiteral(ARBOLYS_VERSION));

  arbolys::ui::Fenetres fenetres;
  arbolys::ui::TForm1& principale = fenetres.principale();
  principale.showMaximized();

  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) principale.ouvrirCle(arguments.at(1));

  return QApplication::exec();
}
