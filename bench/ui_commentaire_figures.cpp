// Figure of "Mettre comme commentaire" on the whole of a large source key, offscreen: the time
// from the command to the key shown with its markers. Built and run by ui_commentaire_figures.sh.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"

using namespace arbolys::ui;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: ui_commentaire_figures KEY.txt\n");
    return 2;
  }
  BoiteMessage::activerModeTest(true);
  DialogueFichier::activerModeTest(true);
  Fenetres fenetres;
  TForm1& f = fenetres.principale();
  f.show();
  if (!f.ouvrirCle(QString::fromLocal8Bit(argv[1]))) return 1;
  QApplication::processEvents();
  f.cle()->selectAll();
  f.SignalerPositionCle();

  QElapsedTimer horloge;
  horloge.start();
  f.Mettrecommecommentaire1Click();
  QApplication::processEvents();  // the view redrawn
  const qint64 commentaire = horloge.elapsed();
  std::printf("lines: %d\nMettre comme commentaire (whole key): %lld ms\n", f.cle()->nombreLignes(),
              static_cast<long long>(commentaire));
  return 0;
}
