#include "analysis/IndexRenvois.h"

#include <algorithm>

namespace arbolys {

namespace {
const std::vector<std::size_t> Aucune;
}

IndexRenvois::IndexRenvois(const Cle& cle) : cle_(cle) {
  longueursIndice_.reserve(cle.size());
  lignesParIndice_.reserve(cle.size());
  for (const auto& ligne : cle) {
    const auto virgule = ligne.find(',');
    const std::size_t n = virgule == std::string::npos ? 0 : virgule;
    longueursIndice_.push_back(n);
    longueurMax_ = std::max(longueurMax_, n);
    lignesParIndice_.try_emplace(std::string_view(ligne).substr(0, n));
  }
  for (std::size_t i = 0; i < cle.size(); ++i) indexerLigne(i, cle[i]);
}

void IndexRenvois::indexerLigne(std::size_t i, std::string_view ligne) {
  std::size_t virgule = ligne.find(',');
  while (virgule != std::string_view::npos) {
    const std::size_t suivante = ligne.find(',', virgule + 1);
    const std::size_t finSegment = suivante == std::string_view::npos ? ligne.size() : suivante;
    // X runs from virgule + 1 to the blank of " $"; no indice is longer than longueurMax_.
    const std::size_t limite = std::min(finSegment, virgule + 1 + longueurMax_ + 1);
    for (std::size_t blanc = virgule + 1; blanc + 1 < ligne.size() && blanc < limite; ++blanc) {
      if (ligne[blanc] != ' ' || ligne[blanc + 1] != '$') continue;
      const auto x = ligne.substr(virgule + 1, blanc - virgule - 1);
      const auto trouve = lignesParIndice_.find(x);
      if (trouve == lignesParIndice_.end()) continue;
      auto& lignes = trouve->second;
      if (lignes.empty() || lignes.back() != i) lignes.push_back(i);
    }
    virgule = suivante;
  }
}

std::string_view IndexRenvois::indice(std::size_t i) const {
  return std::string_view(cle_[i]).substr(0, longueursIndice_[i]);
}

const std::vector<std::size_t>& IndexRenvois::lignesVers(std::string_view x) const {
  const auto trouve = lignesParIndice_.find(x);
  return trouve == lignesParIndice_.end() ? Aucune : trouve->second;
}

std::optional<std::size_t> IndexRenvois::plusProcheAuDessus(std::string_view x, std::size_t c, std::size_t bas) const {
  const auto& lignes = lignesVers(x);
  const auto apres = std::upper_bound(lignes.begin(), lignes.end(), c);
  if (apres == lignes.begin()) return std::nullopt;
  const std::size_t e = *std::prev(apres);
  if (e < bas) return std::nullopt;
  return e;
}

std::optional<std::size_t> IndexRenvois::premiereDans(std::string_view x, std::size_t debut, std::size_t fin) const {
  const auto& lignes = lignesVers(x);
  const auto p = std::lower_bound(lignes.begin(), lignes.end(), debut);
  if (p == lignes.end() || *p >= fin) return std::nullopt;
  return *p;
}

}  // namespace arbolys
