#include "core/analysis/PlageSousCle.h"

#include <algorithm>

#include "core/text/Texte.h"

namespace arbolys {

std::size_t numeroLigneElement(std::string_view element) {
  // The lists are built with the decimal line number first; only those digits are read.
  std::size_t n = 0;
  for (char c : element) {
    if (!texte::estChiffre(c)) break;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
}

PlageSousCle PlageSousCle::deSousCle(const std::vector<std::string>& sousCles, std::size_t i,
                                     std::size_t nombreLignes) {
  PlageSousCle p;
  const std::size_t n = numeroLigneElement(sousCles[i]);
  p.debut = std::min(n > 0 ? n + 1 : 0, nombreLignes);
  p.fin = i + 1 < sousCles.size() ? numeroLigneElement(sousCles[i + 1]) : nombreLignes;
  p.fin = std::clamp(p.fin, p.debut, nombreLignes);
  return p;
}

}  // namespace arbolys
