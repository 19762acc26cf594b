// Engine work on a thread of its own while the window's thread runs its events: the work runs
// elsewhere, events run meanwhile, what the work throws reaches the caller, and the work's calls
// back to the window run on the window's thread.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Attente.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/TravailDeFond.h"

namespace arbolys::ui {
namespace {

TEST(BackgroundWork, RunsOffTheWindowThreadWhileTheWindowsEventsRun) {
  const test::HorlogeFenetre horloge;

  QThread* filDuTravail = nullptr;
  bool evenementsVus = false;
  // The work only ends once the window's clock has ticked several times: with the work on the
  // window's thread, it would never end.
  executerEnFond([&] {
    filDuTravail = QThread::currentThread();
    evenementsVus = horloge.aTique();
  });
  EXPECT_NE(filDuTravail, QApplication::instance()->thread());
  EXPECT_TRUE(evenementsVus);
}

TEST(BackgroundWork, WhatTheWorkThrowsReachesTheCaller) {
  EXPECT_THROW(executerEnFond([] { throw std::bad_alloc(); }), std::bad_alloc);
  try {
    executerEnFond([] { throw std::runtime_error("ligne trop longue"); });
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ligne trop longue");
  }
}

TEST(BackgroundWork, CallsBackToTheWindowRunOnTheWindowsThreadAndWait) {
  QThread* filDeLAppel = nullptr;
  int reponse = 0;
  bool erreurRecue = false;
  executerEnFond([&] {
    executerSurFilFenetre([&] {
      filDeLAppel = QThread::currentThread();
      reponse = 42;
    });
    try {
      executerSurFilFenetre([] { throw std::runtime_error("refus"); });
    } catch (const std::runtime_error&) {
      erreurRecue = true;
    }
  });
  EXPECT_EQ(filDeLAppel, QApplication::instance()->thread());
  EXPECT_EQ(reponse, 42);  // the worker waited for the answer
  EXPECT_TRUE(erreurRecue);
}

TEST(BackgroundWork, OnTheWindowsThreadACallBackRunsAtOnce) {
  bool fait = false;
  executerSurFilFenetre([&] { fait = true; });
  EXPECT_TRUE(fait);
}

// The key is read from a named pipe that only the window's clock writes: the open ends only if
// the window's events run while the file is read. (A watchdog thread writes after a long margin
// so that a regression fails instead of hanging.)
TEST(BackgroundWork, OpeningAKeyLetsTheWindowsEventsRun) {
  QTemporaryDir dossier;
  const std::string tube = dossier.filePath(QStringLiteral("cle.txt")).toStdString();
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  const std::string cle = "1 feuilles opposees\tRosa\r\n";
  std::atomic<bool> ecrit{false};
  std::atomic<bool> parLHorloge{false};
  const auto ecrire = [&](bool horloge) {
    if (ecrit.exchange(true)) return;
    parLHorloge = horloge;
    const int fd = ::open(tube.c_str(), O_WRONLY);
    if (fd < 0) return;
    if (::write(fd, cle.data(), cle.size()) < 0) parLHorloge = false;
    ::close(fd);
  };
  QTimer horloge;
  horloge.setInterval(5);
  QObject::connect(&horloge, &QTimer::timeout, [&] { ecrire(true); });
  horloge.start();
  std::thread garde([&] {
    for (int i = 0; i < 3000 && !ecrit; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ecrire(false);
  });

  Fenetres fenetres;
  TForm1& f = fenetres.principale();
  const bool ouvert = f.ouvrirCle(QString::fromStdString(tube));
  garde.join();
  EXPECT_TRUE(ouvert);
  EXPECT_TRUE(parLHorloge.load());
  EXPECT_EQ(f.cle()->ligneCp1252(0), "1 feuilles opposees\tRosa");
}

}  // namespace
}  // namespace arbolys::ui
