#include "ui/app/ObservateurProgression.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <climits>

#include "ui/common/Conversion.h"

namespace arbolys::ui {

namespace {
int borne(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, INT_MAX)); }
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
  simple_->setMaximum(borne(rapport_.simpleMaximum));
  simple_->setValue(std::min(borne(rapport_.simplePosition), simple_->maximum()));
  total_->setMaximum(std::max(0, rapport_.totalMaximum));
  total_->setValue(std::clamp(rapport_.totalPosition, 0, total_->maximum()));
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  horloge_.restart();
}

}  // namespace arbolys::ui
