// The inputs kept for a fuzz target: its seed corpus (fuzz/corpus/TARGET) and every input that
// once made it fail (tests/data/fuzz-regressions/TARGET). The regression tests run each of them
// through the target's function, under the normal build and the sanitizer build.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace arbolys::fuzz {

struct EntreeGardee {
  std::string nom;  // a test name: "seed_" or "regression_" and the file name, other characters as "_"
  std::filesystem::path chemin;
};

inline std::filesystem::path dossierSources() {
  const char* d = std::getenv("ARBOLYS_SOURCE_DIR");
  return d ? std::filesystem::path(d) : std::filesystem::path();
}

inline std::vector<EntreeGardee> entreesGardees(const std::string& cible) {
  std::vector<EntreeGardee> entrees;
  const std::filesystem::path racine = dossierSources();
  if (racine.empty()) return entrees;
  const std::pair<const char*, std::filesystem::path> dossiers[] = {
      {"seed_", racine / "fuzz" / "corpus" / cible},
      {"regression_", racine / "tests" / "data" / "fuzz-regressions" / cible}};
  for (const auto& [prefixe, dossier] : dossiers) {
    if (!std::filesystem::is_directory(dossier)) continue;
    for (const auto& f : std::filesystem::directory_iterator(dossier)) {
      if (!f.is_regular_file()) continue;
      std::string nom = prefixe + f.path().filename().string();
      for (char& c : nom) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      entrees.push_back({nom, f.path()});
    }
  }
  std::sort(entrees.begin(), entrees.end(), [](const auto& a, const auto& b) { return a.nom < b.nom; });
  return entrees;
}

inline std::string lireEntree(const std::filesystem::path& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace arbolys::fuzz
