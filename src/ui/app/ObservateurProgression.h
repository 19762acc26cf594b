// Moves the progress indicators of the main window while the engine works, and lets window
// events run, both by the clock: a run reports every line of every step, and repainting a
// progress bar a hundred thousand times would cost more than the run itself.
#pragma once

#include <QElapsedTimer>
#include <atomic>
#include <mutex>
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

// The progress of a run on a worker thread: the worker's reports only note the positions; the
// window's clock shows them (`montrer`), so the worker never touches a widget.
class ProgressionRelevee final : public arbolys::ObservateurRapport {
 public:
  // `rapport` is the worker's own report, read on the worker's thread only.
  explicit ProgressionRelevee(const arbolys::Rapport& rapport) : rapport_(rapport) {}

  void ligneSignalee(long long position) override;
  void etapeSignalee(const std::string& nom) override;
  void ordreEnCours(const std::string& texte) override;

  // On the window's thread: the last positions noted, and the order's text when it changed.
  void montrer(QProgressBar* simple, QProgressBar* total, QLabel* ordre);

 private:
  void relever();

  const arbolys::Rapport& rapport_;
  std::atomic<long long> simplePosition_{0};
  std::atomic<long long> simpleMaximum_{0};
  std::atomic<int> totalPosition_{0};
  std::atomic<int> totalMaximum_{0};
  std::mutex ordreVerrou_;
  std::string ordre_;
  bool ordreChange_ = false;
};

}  // namespace arbolys::ui
