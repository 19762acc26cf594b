// Moves the progress indicators of the main window while the engine works, and lets window
// events run, both by the clock: a run reports every line of every step, and repainting a
// progress bar a hundred thousand times would cost more than the run itself.
#pragma once

#include <QElapsedTimer>
#include <string>

#include "core/report/Rapport.h"

class QLabel;
class QProgressBar;

namespace arbolys::ui {

class ObservateurProgression final : public arbolys::ObservateurRapport {
 public:
  ObservateurProgression(const arbolys::Rapport& rapport, QProgressBar* simple, QProgressBar* total, QLabel* ordre);

  void ligneSignalee(long long position) override;
  void etapeSignalee(const std::string& nom) override;
  void ordreEnCours(const std::string& texte) override;

  // Shows the current positions and lets pending events run, now.
  void rafraichir();

  // The same, when the clock says it is time.
  void rafraichirSiLeMoment();

  static constexpr int IntervalleMs = 30;

 private:
  const arbolys::Rapport& rapport_;
  QProgressBar* simple_;
  QProgressBar* total_;
  QLabel* ordre_;
  QElapsedTimer horloge_;
  unsigned compteur_ = 0;
};

}  // namespace arbolys::ui
