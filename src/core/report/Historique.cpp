#include "core/report/Historique.h"

namespace arbolys {

void Historique::vider() {
  std::string().swap(texte_);
  std::vector<Place>().swap(places_);
  debutPrecedent_ = taillePrecedent_ = debutCourant_ = tailleCourant_ = 0;
}

void Historique::ajouter(std::string_view ligne) {
  places_.push_back({texte_.size(), ligne.size()});
  texte_.append(ligne);
}

void Historique::commencerInstantane() {
  debutPrecedent_ = debutCourant_;
  taillePrecedent_ = tailleCourant_;
  debutCourant_ = places_.size();
  tailleCourant_ = 0;
}

void Historique::ajouterLigneCle(std::string_view ligne) {
  const std::size_t rang = tailleCourant_++;
  if (rang < taillePrecedent_) {
    const Place avant = places_[debutPrecedent_ + rang];
    if (std::string_view(texte_).substr(avant.debut, avant.longueur) == ligne) {
      places_.push_back(avant);
      return;
    }
  }
  ajouter(ligne);
}

std::string_view Historique::ligne(std::size_t i) const {
  const Place p = places_[i];
  return std::string_view(texte_).substr(p.debut, p.longueur);
}

std::vector<std::string> Historique::lignes() const {
  std::vector<std::string> toutes;
  toutes.reserve(places_.size());
  for (std::size_t i = 0; i < places_.size(); ++i) toutes.emplace_back(ligne(i));
  return toutes;
}

}  // namespace arbolys
