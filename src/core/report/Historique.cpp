#include "core/report/Historique.h"

namespace arbolys {

void Historique::vider() {
  std::string().swap(texte_);
  std::vector<std::size_t>().swap(debuts_);
}

void Historique::ajouter(std::string_view ligne) {
  debuts_.push_back(texte_.size());
  texte_.append(ligne);
}

std::string_view Historique::ligne(std::size_t i) const {
  const std::size_t debut = debuts_[i];
  const std::size_t fin = i + 1 < debuts_.size() ? debuts_[i + 1] : texte_.size();
  return std::string_view(texte_).substr(debut, fin - debut);
}

std::vector<std::string> Historique::lignes() const {
  std::vector<std::string> toutes;
  toutes.reserve(debuts_.size());
  for (std::size_t i = 0; i < debuts_.size(); ++i) toutes.emplace_back(ligne(i));
  return toutes;
}

}  // namespace arbolys
