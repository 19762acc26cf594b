/*
 * Shows a run's progress in two bars and a label. ObservateurProgression runs on the window's
 * thread: it reads the report directly, repaints only once the 30 ms clock has run out, and then
 * lets pending events run. ProgressionRelevee is for a worker: each report copies the positions
 * into atomics and the order text under a mutex, and the window's clock later paints them through
 * montrer. Both go through montrerPositions, which keeps every value inside the bars' int range.
 */
#include "ui/app/ObservateurProgression.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <climits>

#include "ui/common/Conversion.h"

namespace arbolys::ui {

namespace {
// Clamps a 64-bit count into [0, INT_MAX] before the cast, so a huge count never wraps negative;
// 3,000,000,000 gives 2,147,483,647.
int borne(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, INT_MAX)); }

void montrerPositions(QProgressBar* simple, QProgressBar* total, long long simplePosition, long long simpleMaximum,
                      int totalPosition, int totalMaximum) {
  simple->setMaximum(borne(simpleMaximum));
  // QProgressBar ignores a value above its maximum, so the position is capped and a position past
  // the end shows a full bar.
  simple->setValue(std::min(borne(simplePosition), simple->maximum()));
  total->setMaximum(std::max(0, totalMaximum));
  total->setValue(std::clamp(totalPosition, 0, total->maximum()));
}
}  // namespace

ObservateurProgression::ObservateurProgression(const arbolys::Rapport& rapport, QProgressBar* simple,
                                               QProgressBar* total, QLabel* ordre)
    : rapport_(rapport), simple_(simple), total_(total), ordre_(ordre) {
  horloge_.start();
}

void ObservateurProgression::ligneSignalee(long long /*position*/) {
  // Reading the clock costs little, but not nothing: once every 64 lines is plenty.
  if ((++compteur_ & 63u) == 0) rafraichirSiLeMoment();
}

void ObservateurProgression::etapeSignalee(const std::string& /*nom*/) { rafraichirSiLeMoment(); }

void ObservateurProgression::ordreEnCours(const std::string& texte) {
  ordre_->setText(versQString(texte));
  rafraichirSiLeMoment();
}

void ObservateurProgression::rafraichirSiLeMoment() {
  if (horloge_.elapsed() >= IntervalleMs) rafraichir();
}

void ObservateurProgression::rafraichir() {
  montrerPositions(simple_, total_, rapport_.simplePosition, rapport_.simpleMaximum, rapport_.totalPosition,
                   rapport_.totalMaximum);
  // Clicks and repaints get their turn here, in the middle of the run.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // The clock restarts after the events have run, so the next 30 ms count from the end of this
  // refresh.
  horloge_.restart();
}

// The four values are stored one by one, so montrer may pair a position with the maximum of
// another report; montrerPositions clamps the pair anyway.
void ProgressionRelevee::relever() {
  simplePosition_.store(rapport_.simplePosition, std::memory_order_relaxed);
  simpleMaximum_.store(rapport_.simpleMaximum, std::memory_order_relaxed);
  totalPosition_.store(rapport_.totalPosition, std::memory_order_relaxed);
  totalMaximum_.store(rapport_.totalMaximum, std::memory_order_relaxed);
}

void ProgressionRelevee::ligneSignalee(long long /*position*/) { relever(); }

void ProgressionRelevee::etapeSignalee(const std::string& /*nom*/) { relever(); }

void ProgressionRelevee::ordreEnCours(const std::string& texte) {
  {
    const std::lock_guard<std::mutex> verrou(ordreVerrou_);
    ordre_ = texte;
    // The flag lets montrer touch the label only when the text really changed.
    ordreChange_ = true;
  }
  relever();
}

void ProgressionRelevee::montrer(QProgressBar* simple, QProgressBar* total, QLabel* ordre) {
  montrerPositions(simple, total, simplePosition_.load(std::memory_order_relaxed),
                   simpleMaximum_.load(std::memory_order_relaxed), totalPosition_.load(std::memory_order_relaxed),
                   totalMaximum_.load(std::memory_order_relaxed));
  std::string texte;
  {
    const std::lock_guard<std::mutex> verrou(ordreVerrou_);
    // Positions are already shown at this point; only the label is skipped when the text is
    // unchanged.
    if (!ordreChange_) return;
    ordreChange_ = false;
    texte = ordre_;
  }
  ordre->setText(versQString(texte));
}

}  // namespace arbolys::ui
