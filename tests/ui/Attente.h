// For tests of work on a worker thread: waiting, from that thread, for what the window's
// thread does meanwhile.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

namespace arbolys::ui::test {

// Waits until `condition` holds; false after a long safety margin (a stuck test fails instead
// of hanging).
template <class Condition>
bool attendre(Condition condition) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A clock of the window's thread that ticks every millisecond while the window's events run.
// From a worker, `aTique` waits until it has ticked a few times: work that calls it only ends
// if the window's events run meanwhile.
class HorlogeFenetre {
 public:
  HorlogeFenetre() {
    horloge_.setInterval(1);
    QObject::connect(&horloge_, &QTimer::timeout, [this] { ++tics_; });
    horloge_.start();
  }
  bool aTique(int fois = 5) const {
    return attendre([&] { return tics_.load() >= fois; });
  }

 private:
  std::atomic<int> tics_{0};
  QTimer horloge_;
};

}  // namespace arbolys::ui::test
