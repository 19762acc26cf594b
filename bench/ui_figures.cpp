// Figures of the desktop program on a large key, offscreen: opening the key, "Lancer" with
// the predefined orders, opening the history window; and, during the run, the longest time
// the window went without running its events, and the peak memory of the process. Built and
// run by ui_figures.sh.
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QProgressBar>
#include <QTimer>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/actions/TRetourLigne.h"
#include "ui/actions/Tactions.h"
#include "ui/analysis/TExtraction.h"
#include "ui/common/Conversion.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/TErreur.h"
#include "ui/dialogs/THistorique.h"
#include "core/run/Lancement.h"

using namespace arbolys::ui;

namespace {

// The process's peak resident memory so far, in MB.
long picMemoireMo() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: ui_figures KEY.txt\n");
    return 2;
  }
  // Every question answers itself: the figures are about the program's own time.
  BoiteMessage::activerModeTest(true);
  DialogueFichier::activerModeTest(true);
  TErreur::activerModeTest(true);
  TRetourLigne::activerModeTest(true);

  Fenetres fenetres;
  TForm1& f = fenetres.principale();
  f.show();
  QApplication::processEvents();

  // A clock that ticks every 10 ms when events run: the longest gap between two ticks is the
  // longest time the window could not repaint.
  qint64 dernierTic = -1;
  qint64 plusLongTrou = 0;
  int mouvementsSimple = 0;
  int tics = 0;
  QElapsedTimer montre;
  montre.start();
  QTimer tic;
  tic.setInterval(10);
  QObject::connect(&tic, &QTimer::timeout, [&] {
    const qint64 t = montre.elapsed();
    if (dernierTic >= 0 && t - dernierTic > 100 && std::getenv("UI_FIGURES_TROUS"))
      std::fprintf(stderr, "gap %lld ms ending at %lld ms\n", static_cast<long long>(t - dernierTic),
                   static_cast<long long>(t));
    if (dernierTic >= 0) plusLongTrou = std::max(plusLongTrou, t - dernierTic);
    dernierTic = t;
    ++tics;
  });
  // The time from the last tick to the end of a measured command is a gap too.
  const auto finirTrous = [&] { plusLongTrou = std::max(plusLongTrou, montre.elapsed() - dernierTic); };
  QObject::connect(f.simple(), &QProgressBar::valueChanged, [&] { ++mouvementsSimple; });

  QElapsedTimer horloge;
  horloge.start();
  dernierTic = montre.elapsed();
  tic.start();
  if (!f.ouvrirCle(QString::fromLocal8Bit(argv[1]))) return 1;
  QApplication::processEvents();
  const qint64 ouverture = horloge.elapsed();
  tic.stop();
  finirTrous();
  const qint64 trouOuverture = plusLongTrou;
  const long picOuverture = picMemoireMo();

  QStringList ordres = versQStringList(arbolys::OrdresPredefinis());
  for (QString& o : ordres)
    if (o.startsWith("Les renvois(")) o = "Les renvois(... ^9999^1)";
  f.fixerOrdres(ordres);

  plusLongTrou = 0;
  tics = 0;
  horloge.restart();
  dernierTic = montre.elapsed();
  tic.start();
  f.MiseEnFormeClick();
  const qint64 lancer = horloge.elapsed();
  tic.stop();
  finirTrous();
  // Before the reading and filling below, which make copies of their own.
  const long picLancer = picMemoireMo();

  horloge.restart();
  THistorique& historique = *fenetres.secondaires().historique;
  historique.fixerHistorique(&f.rapport().historique);
  historique.rafraichir();
  historique.show();
  QApplication::processEvents();
  const qint64 ouvertureHistorique = horloge.elapsed();
  historique.hide();

  {
    QElapsedTimer m;
    m.start();
    const arbolys::Cle lignes = f.final()->lignes();
    const qint64 lire = m.restart();
    f.final()->fixerLignes(lignes);
    const qint64 remplir = m.restart();
    fenetres.secondaires().extraction->FormActivate();
    const qint64 extraire = m.elapsed();
    std::printf("transformed key view: read %lld ms, fill %lld ms; extraction window update %lld ms\n",
                static_cast<long long>(lire), static_cast<long long>(remplir), static_cast<long long>(extraire));
  }
  std::printf("key lines                 : %d\n", f.cle()->nombreLignes());
  std::printf("transformed key lines     : %d\n", f.final()->nombreLignes());
  std::printf("history lines             : %zu (%zu MB)\n", f.rapport().historique.nombreLignes(),
              f.rapport().historique.tailleOctets() >> 20);
  std::printf("open the key              : %lld ms (longest gap %lld ms)\n", static_cast<long long>(ouverture),
              static_cast<long long>(trouOuverture));
  std::printf("Lancer (predefined orders): %lld ms\n", static_cast<long long>(lancer));
  std::printf("open the history window   : %lld ms\n", static_cast<long long>(ouvertureHistorique));
  std::printf("events ran %d times; longest gap %lld ms; 'simple' moved %d times\n", tics,
              static_cast<long long>(plusLongTrou), mouvementsSimple);
  std::printf("messages shown by the run : %lld\n", static_cast<long long>(BoiteMessage::textesMontres().size()));
  for (const QString& m : BoiteMessage::textesMontres())
    std::printf("  message (%lld characters): %s\n", static_cast<long long>(m.size()), qPrintable(m.left(160)));
  std::printf("peak memory after opening : %ld MB\n", picOuverture);
  std::printf("peak memory after Lancer  : %ld MB\n", picLancer);
  std::printf("peak memory               : %ld MB\n", picMemoireMo());
  return 0;
}
