// Writes the benchmarks' source key (CleMaison.h) to a file, Windows-1252 with CR LF, for the
// figure scripts: cle_maison LINES FILE. 100000 lines is the large key of every figure.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CleMaison.h"
#include "core/text/FichierLignes.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cle_maison LINES FILE\n");
    return 2;
  }
  const long lignes = std::strtol(argv[1], nullptr, 10);
  if (lignes <= 0) {
    std::fprintf(stderr, "cle_maison: LINES must be a positive whole number\n");
    return 2;
  }
  const arbolys::EcritureLignes e =
      arbolys::ecrireLignes(argv[2], arbolys::bench::genererCleMaison(static_cast<std::size_t>(lignes)));
  if (!e.reussi) {
    std::fprintf(stderr, "cle_maison: %s\n", e.erreur.c_str());
    return 1;
  }
  return 0;
}
