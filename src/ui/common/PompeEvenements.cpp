/*
 * peutEtre checks the elapsed timer against IntervalleMs and hands over to maintenant, which runs
 * the pending events and restarts the timer.
 */
#include "ui/common/PompeEvenements.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace arbolys::ui {

PompeEvenements::PompeEvenements(Saisies saisies) : saisies_(saisies) { depuis_.start(); }

void PompeEvenements::peutEtre() {
  if (depuis_.elapsed() >= IntervalleMs) maintenant();
}

void PompeEvenements::maintenant() {
  QCoreApplication::processEvents(saisies_ == Saisies::Differees ? QEventLoop::ExcludeUserInputEvents
                                                                 : QEventLoop::AllEvents);
  // The timer restarts after the events have run, so the interval counts from the end of the last
  // run.
  depuis_.restart();
}

}  // namespace arbolys::ui
