// Reads the keys and expected files of tests/data/export.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/analysis/ReglagesAnalyse.h"
#include "core/text/FichierLignes.h"

namespace arbolys::test {

// Data files are found under ARBOLYS_SOURCE_DIR when it is set, else under the working directory.
inline std::string cheminDonnees(const std::string& nom) {
  const char* source = std::getenv("ARBOLYS_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/tests/data/export/" + nom;
}

// A failed read is recorded as a test failure, but the lines read, possibly none, are still
// returned.
inline Cle lireCleDonnees(const std::string& nom) {
  LectureLignes r = lireLignes(cheminDonnees(nom));
  EXPECT_TRUE(r.reussi) << r.erreur;
  return r.lignes;
}

// Binary mode keeps line endings byte for byte, so exports are compared with the file exactly.
inline std::string lireTexteDonnees(const std::string& nom) {
  std::ifstream f(cheminDonnees(nom), std::ios::binary);
  EXPECT_TRUE(f.good()) << nom;
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Built once and shared by every caller.
inline const ReglagesAnalyse& reglagesParDefaut() {
  static const ReglagesAnalyse r;
  return r;
}

}  // namespace arbolys::test
