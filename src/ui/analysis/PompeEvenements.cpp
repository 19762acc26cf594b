/*
 * Lets the interface's events run during long work, at most once per IntervalleMs, through the
 * progression callback that it hands to the engine.
 */
#include "ui/analysis/PompeEvenements.h"

#include <QCoreApplication>

namespace arbolys::ui {

PompeEvenements::PompeEvenements() { depuis_.start(); }

void PompeEvenements::peutEtre() {
  if (depuis_.elapsed() >= IntervalleMs) maintenant();
}

void PompeEvenements::maintenant() {
  QCoreApplication::processEvents();
  depuis_.restart();
}

arbolys::ProgressionAnalyse PompeEvenements::progression() {
  return [this](std::size_t, std::size_t) { peutEtre(); };
}

}  // namespace arbolys::ui
