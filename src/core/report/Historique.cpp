#include "core/report/Historique.h"

#include <algorithm>

namespace arbolys {

void Historique::vider() {
  std::vector<std::string>().swap(blocs_);
  std::vector<std::size_t>().swap(debutsBlocs_);
  taille_ = 0;
  std::vector<Place>().swap(places_);
  debutPrecedent_ = taillePrecedent_ = debutCourant_ = tailleCourant_ = 0;
}

std::size_t Historique::ecrire(std::string_view octets) {
  const std::size_t debut = taille_;
  if (octets.empty()) return debut;
  if (blocs_.empty() || blocs_.back().capacity() - blocs_.back().size() < octets.size()) {
    std::string bloc;
    // Room is taken, not written: the pages of a block are only used as lines fill it.
    bloc.reserve(std::max(TailleBloc, octets.size()));
    debutsBlocs_.reserve(blocs_.size() + 1);
    blocs_.push_back(std::move(bloc));
    debutsBlocs_.push_back(debut);
  }
  blocs_.back().append(octets);  // within the room: the block does not move
  taille_ += octets.size();
  return debut;
}

void Historique::ajouter(std::string_view ligne) {
  const std::size_t debut = ecrire(ligne);
  places_.push_back({debut, ligne.size()});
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
    if (this->ligne(debutPrecedent_ + rang) == ligne) {
      places_.push_back(avant);
      return;
    }
  }
  ajouter(ligne);
}

std::string_view Historique::ligne(std::size_t i) const {
  const Place p = places_[i];
  if (p.longueur == 0) return {};
  // The last block that starts at or before the line: a line is never cut between two blocks.
  const auto b = std::upper_bound(debutsBlocs_.begin(), debutsBlocs_.end(), p.debut) - 1;
  const std::string& bloc = blocs_[static_cast<std::size_t>(b - debutsBlocs_.begin())];
  return std::string_view(bloc).substr(p.debut - *b, p.longueur);
}

std::vector<std::string> Historique::lignes() const {
  std::vector<std::string> toutes;
  toutes.reserve(places_.size());
  for (std::size_t i = 0; i < places_.size(); ++i) toutes.emplace_back(ligne(i));
  return toutes;
}

}  // namespace arbolys
