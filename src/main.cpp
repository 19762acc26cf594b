// Arbolys, the desktop program: `arbolys [--lang fr|en] [FILE]` opens FILE as the source key at
// start; `--help` and `--version` answer on standard output.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Version.h"
#include "core/text/FichierLignes.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/ArgumentsProgramme.h"
#include "ui/common/Langue.h"

int main(int argc, char* argv[]) {
  // The user's folders are named after the program (read for --help's language too).
  QCoreApplication::setApplicationName(QStringLiteral("Arbolys"));
  // Answered before any window exists, so it works without a display.
  const auto lire = [](int n, char** mots) {
    return arbolys::ui::lireArguments(std::vector<std::string>(mots + (n > 0 ? 1 : 0), mots + n));
  };
  const arbolys::ui::ArgumentsProgramme avant = lire(argc, argv);
  if (avant.aide) {
    // No display needed: the recorded language choice is found beside the program or in the
    // user's folders, which a core application knows.
    const QCoreApplication noyau(argc, argv);
    const arbolys::ui::Langue langue = avant.langue.value_or(arbolys::ui::langueDeDemarrage());
    std::fputs(arbolys::ui::texteAide(langue).c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
  }
  if (avant.version) {
    std::printf("arbolys %s (%s)\n", ARBOLYS_VERSION, ARBOLYS_TEXTE_VERSION);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
  }
  // Interrupted (kill, end of session), a save removes its temporary file first.
  arbolys::supprimerTemporairesSurSignal();
  QApplication application(argc, argv);  // takes Qt's own options out of argv
  const arbolys::ui::ArgumentsProgramme arguments = lire(argc, argv);
  const arbolys::ui::Langue langue = arguments.langue.value_or(arbolys::ui::langueDeDemarrage());
  if (!arguments.erreur.empty()) {
    std::fputs(arbolys::ui::texteErreur(arguments, langue).c_str(), stderr);
    return 2;
  }
  QApplication::setApplicationName(QStringLiteral("Arbolys"));
  // No organisation name: the user's folders are then ~/.config/Arbolys and
  // ~/.local/share/Arbolys rather than Arbolys/Arbolys.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.arbolys.Arbolys"));
  QApplication::setApplicationVersion(QStringLiteral(ARBOLYS_VERSION));
  // Before any window: every text is then built in the chosen language, Qt's own dialogs too.
  arbolys::ui::installerLangue(langue);

  arbolys::ui::Fenetres fenetres;
  arbolys::ui::TForm1& principale = fenetres.principale();
  principale.showMaximized();

  if (!arguments.fichier.empty()) principale.ouvrirFichierDonne(QString::fromLocal8Bit(arguments.fichier));

  return QApplication::exec();
}
