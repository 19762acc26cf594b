#include "core/report/Historique.h"

#include <algorithm>
#include <cstring>

namespace arbolys {

void Historique::vider() {
  std::vector<std::string>().swap(blocs_);
  std::vector<std::size_t>().swap(debutsBlocs_);
  taille_ = 0;
  std::vector<Place>().swap(places_);
  std::vector<Place>().swap(morceaux_);
  std::vector<Composee>().swap(composees_);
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

namespace {

// The bytes of a line held as pieces, read by position.
class Pieces {
 public:
  explicit Pieces(std::vector<std::string_view> morceaux) : morceaux_(std::move(morceaux)) {
    std::size_t position = 0;
    for (const std::string_view m : morceaux_) {
      debuts_.push_back(position);
      position += m.size();
    }
    taille_ = position;
  }
  std::size_t taille() const { return taille_; }

  // How many bytes from `position` on equal those of `texte` from `depuis` on.
  std::size_t egauxApres(std::size_t position, std::string_view texte, std::size_t depuis) const {
    std::size_t egaux = 0;
    for (std::size_t k = morceau(position); k < morceaux_.size() && position < taille_; ++k) {
      const std::string_view o = morceaux_[k].substr(position - debuts_[k]);
      const std::size_t n = std::min(o.size(), texte.size() - depuis);
      const auto d = std::mismatch(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(n),
                                   texte.begin() + static_cast<std::ptrdiff_t>(depuis));
      const auto vus = static_cast<std::size_t>(d.first - o.begin());
      egaux += vus;
      if (vus < o.size()) break;
      position += vus;
      depuis += vus;
    }
    return egaux;
  }

  // How many bytes just before `position` equal those of `texte` just before `jusque`.
  std::size_t egauxAvant(std::size_t position, std::string_view texte, std::size_t jusque) const {
    std::size_t egaux = 0;
    while (position > 0 && jusque > 0) {
      const std::size_t k = morceau(position - 1);
      const std::string_view o = morceaux_[k].substr(0, position - debuts_[k]);
      const std::size_t n = std::min(o.size(), jusque);
      std::size_t vus = 0;
      while (vus < n && o[o.size() - 1 - vus] == texte[jusque - 1 - vus]) ++vus;
      egaux += vus;
      if (vus < o.size()) break;
      position -= vus;
      jusque -= vus;
    }
    return egaux;
  }

  std::string lire(std::size_t position, std::size_t longueur) const {
    std::string t;
    for (std::size_t k = morceau(position); k < morceaux_.size() && t.size() < longueur; ++k) {
      const std::size_t depuis = position > debuts_[k] ? position - debuts_[k] : 0;
      t.append(morceaux_[k].substr(depuis, longueur - t.size()));
    }
    return t;
  }

 private:
  // The piece that holds byte `position`.
  std::size_t morceau(std::size_t position) const {
    const auto it = std::upper_bound(debuts_.begin(), debuts_.end(), position);
    return it == debuts_.begin() ? 0 : static_cast<std::size_t>(it - debuts_.begin()) - 1;
  }

  std::vector<std::string_view> morceaux_;
  std::vector<std::size_t> debuts_;
  std::size_t taille_ = 0;
};

}  // namespace

void Historique::ajouterLigneCle(std::string_view ligne) {
  const std::size_t rang = tailleCourant_++;
  if (rang < taillePrecedent_) {
    const std::size_t j = debutPrecedent_ + rang;
    if (egale(j, ligne)) {
      places_.push_back(places_[j]);
      return;
    }
    if (ligne.size() >= longueurPartagee_ && longueur(j) >= longueurPartagee_ && partager(j, ligne)) return;
  }
  ajouter(ligne);
}

bool Historique::partager(std::size_t j, std::string_view ligne) {
  std::vector<std::string_view> vues;
  parcourir(j, [&](Place m) { vues.push_back(octets(m)); });
  const Pieces avant(std::move(vues));
  const std::size_t n = avant.taille();
  const std::size_t m = ligne.size();
  // The bytes in common at the start and at the end (an order that changed only those).
  const std::size_t prefixe = avant.egauxApres(0, ligne, 0);
  const std::size_t suffixe = std::min(avant.egauxAvant(n, ligne, m), std::min(n, m) - prefixe);
  std::size_t partages = prefixe + suffixe;
  std::vector<Segment> segments = {
      {true, 0, prefixe}, {false, prefixe, m - prefixe - suffixe}, {true, n - suffixe, suffixe}};
  // Otherwise the middle of the old line found again in the new one, shifted by what the order
  // added or took away before it (an order that changed the start and the end): a probe from
  // the middle, looked for near the same place, then the equal bytes around it.
  const std::size_t Sonde = std::clamp<std::size_t>(n / 8, 1, 64);
  const std::size_t milieu = n / 2;
  const std::size_t ecart = (m > n ? m - n : n - m) + Sonde + 4096;
  const std::size_t debutFenetre = milieu > ecart ? milieu - ecart : 0;
  if (debutFenetre < m && milieu + Sonde <= n) {
    const std::string sonde = avant.lire(milieu, Sonde);
    const std::size_t trouve = ligne.substr(debutFenetre, 2 * ecart + Sonde).find(sonde);
    if (trouve != std::string_view::npos) {
      const std::size_t q = debutFenetre + trouve;  // the probe's place in the new line
      const std::size_t gauche = avant.egauxAvant(milieu, ligne, q);
      const std::size_t droite = avant.egauxApres(milieu, ligne, q);
      if (gauche + droite > partages) {
        partages = gauche + droite;
        segments = {
            {false, 0, q - gauche}, {true, milieu - gauche, gauche + droite}, {false, q + droite, m - q - droite}};
      }
    }
  }
  if (2 * partages < m) return false;
  composer(j, ligne, segments);
  return true;
}

std::string_view Historique::octets(Place m) const {
  if (m.longueur == 0) return {};
  // The last block that starts at or before the bytes: bytes are never cut between two blocks.
  const auto b = std::upper_bound(debutsBlocs_.begin(), debutsBlocs_.end(), m.debut) - 1;
  const std::string& bloc = blocs_[static_cast<std::size_t>(b - debutsBlocs_.begin())];
  return std::string_view(bloc).substr(m.debut - *b, m.longueur);
}

void Historique::composer(std::size_t j, std::string_view ligne, const std::vector<Segment>& segments) {
  std::vector<Place> pieces;
  for (const Segment& s : segments) {
    if (s.longueur == 0) continue;
    if (!s.ancien) {
      pieces.push_back({ecrire(ligne.substr(s.debut, s.longueur)), s.longueur});
      continue;
    }
    // The pieces of line j that cover its bytes [debut, debut + longueur).
    std::size_t position = 0;
    parcourir(j, [&](Place m) {
      const std::size_t a = std::max(s.debut, position);
      const std::size_t b = std::min(s.debut + s.longueur, position + m.longueur);
      if (a < b) pieces.push_back({m.debut + (a - position), b - a});
      position += m.longueur;
    });
  }
  composees_.push_back({morceaux_.size(), pieces.size(), ligne.size()});
  morceaux_.insert(morceaux_.end(), pieces.begin(), pieces.end());
  places_.push_back({composees_.size() - 1, EnMorceaux});
}

std::size_t Historique::longueur(std::size_t i) const {
  const Place p = places_[i];
  return p.longueur == EnMorceaux ? composees_[p.debut].longueur : p.longueur;
}

void Historique::pourChaqueMorceau(std::size_t i, const std::function<void(std::string_view)>& f) const {
  parcourir(i, [&](Place m) { f(octets(m)); });
}

void Historique::copierLigne(std::size_t i, std::string& sortie) const {
  sortie.clear();
  parcourir(i, [&](Place m) { sortie.append(octets(m)); });
}

std::string Historique::ligne(std::size_t i) const {
  std::string l;
  l.reserve(longueur(i));
  copierLigne(i, l);
  return l;
}

std::string Historique::debutLigne(std::size_t i, std::size_t n) const {
  std::string l;
  parcourir(i, [&](Place m) {
    if (l.size() < n) l.append(octets(m).substr(0, n - l.size()));
  });
  return l;
}

bool Historique::egale(std::size_t i, std::string_view texte) const {
  if (longueur(i) != texte.size()) return false;
  std::size_t position = 0;
  bool egaux = true;
  parcourir(i, [&](Place m) {
    const std::string_view o = octets(m);
    egaux = egaux && texte.substr(position, o.size()) == o;
    position += o.size();
  });
  return egaux;
}

std::vector<std::string> Historique::lignes() const {
  std::vector<std::string> toutes;
  toutes.reserve(places_.size());
  for (std::size_t i = 0; i < places_.size(); ++i) toutes.push_back(ligne(i));
  return toutes;
}

}  // namespace arbolys
