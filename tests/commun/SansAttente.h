// Runs a reading that must not wait on a named pipe: when it has not returned after ten seconds
// the test fails, and the pipes given are opened for writing and closed again (a reader stuck on
// one then sees its end), so a faulty reading fails the test instead of hanging it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace arbolys::test {

template <typename F>
auto sansAttente(F f, const std::vector<std::string>& tubes) {
  auto resultat = std::async(std::launch::async, f);
  if (resultat.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the reading waited on a named pipe";
    while (resultat.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
      for (const std::string& t : tubes) {
        const int fd = ::open(t.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    }
  }
  return resultat.get();
}

}  // namespace arbolys::test
