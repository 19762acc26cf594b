// Lets pending window events run from a long piece of work, but at most once every few tens
// of milliseconds: running them after every line of a 100,000-line key would cost more than
// the work itself.
#pragma once

#include <QElapsedTimer>

#include "ui/common/TravailDeFond.h"

namespace arbolys::ui {

class PompeEvenements {
 public:
  static constexpr qint64 IntervalleMs = 30;

  // With Saisies::Differees, the user's clicks and keys wait until the work is done: they then
  // act on its result instead of on what is being rebuilt.
  explicit PompeEvenements(Saisies saisies = Saisies::Traitees);
  // Runs the pending events when the interval has passed since they last ran.
  void peutEtre();
  // Runs them now.
  void maintenant();

 private:
  QElapsedTimer depuis_;
  Saisies saisies_;
};

}  // namespace arbolys::ui
