#include "ui/common/TravailDeFond.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <exception>
#include <thread>

namespace arbolys::ui {

void executerEnFond(const std::function<void()>& travail, Saisies saisies) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() != application->thread()) {
    travail();
    return;
  }
  std::atomic<bool> fini{false};
  std::exception_ptr erreur;
  QObject reveil;  // lives on this thread: the worker's last word wakes the loop below
  std::thread fil([&] {
    try {
      travail();
    } catch (...) {
      erreur = std::current_exception();
    }
    fini.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(
        &reveil, [] {}, Qt::QueuedConnection);
  });
  const QEventLoop::ProcessEventsFlags drapeaux =
      QEventLoop::WaitForMoreEvents |
      (saisies == Saisies::Differees ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
  // processEvents, not a nested exec(): an exit asked for meanwhile must not leave the loop
  // while the worker still holds the caller's data.
  while (!fini.load(std::memory_order_acquire)) QCoreApplication::processEvents(drapeaux);
  fil.join();
  if (erreur) std::rethrow_exception(erreur);
}

void executerSurFilFenetre(const std::function<void()>& f) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() == application->thread()) {
    f();
    return;
  }
  std::exception_ptr erreur;
  QMetaObject::invokeMethod(
      application,
      [&] {
        try {
          f();
        } catch (...) {
          erreur = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (erreur) std::rethrow_exception(erreur);
}

}  // namespace arbolys::ui
