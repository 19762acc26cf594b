// For tests of work on a worker thread: waiting, from that thread, for what the window's
// thread does meanwhile.
#pragma once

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

}  // namespace arbolys::ui::test
