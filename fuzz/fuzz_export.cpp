// libFuzzer target: see arbolys::fuzz::executerExport.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "EntreesExport.h"

// Each input goes through the same function that the replay tests use. A broken promise is printed
// on stderr and then aborts, so that libFuzzer keeps the input as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string probleme =
      arbolys::fuzz::executerExport(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  if (!probleme.empty()) {
    std::fprintf(stderr, "%s\n", probleme.c_str());
    std::abort();
  }
  return 0;
}
