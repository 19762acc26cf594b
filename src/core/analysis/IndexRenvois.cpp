#include "analysis/IndexRenvois.h"

#include <algorithm>
#include <cstring>

#include "analysis/VerifierSyntaxe.h"

namespace arbolys {

namespace {

const std::vector<std::size_t> Aucune;

// Indices are short: eight bytes at a time, mixed by multiplication.
std::uint64_t hacher(std::string_view x) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ x.size();
  std::size_t k = 0;
  for (; k + 8 <= x.size(); k += 8) {
    std::uint64_t m;
    std::memcpy(&m, x.data() + k, 8);
    h = (h ^ m) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  std::uint64_t m = 0;
  for (std::size_t d = 0; k < x.size(); ++k, d += 8) m |= std::uint64_t{static_cast<unsigned char>(x[k])} << d;
  h = (h ^ m) * 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 29);
}

bool commencePar(std::string_view s, std::string_view x) {
  return !x.empty() && s.size() >= x.size() && std::memcmp(s.data(), x.data(), x.size()) == 0;
}

bool contient(std::string_view s, std::string_view x) { return !x.empty() && s.find(x) != std::string_view::npos; }

}  // namespace

IndexRenvois::IndexRenvois(const Cle& cle) : IndexRenvois(cle, {}, {}) {}

IndexRenvois::IndexRenvois(const Cle& cle, std::string_view rem, std::string_view devient)
    : cle_(cle), rem_(rem), devient_(devient) {
  const std::size_t n = cle.size();
  longueursIndice_.resize(n);
  idIndice_.resize(n);
  faits_.resize(n);
  std::size_t cases = 64;
  while (cases < n / 4) cases *= 2;
  cases_.assign(cases, 0);
  masque_ = cases - 1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& ligne = cle[i];
    const auto virgule = ligne.find(',');
    const std::size_t longueur = virgule == std::string::npos ? 0 : virgule;
    longueursIndice_[i] = longueur;
    longueurMax_ = std::max(longueurMax_, longueur);
    idIndice_[i] = ajouter(std::string_view(ligne).substr(0, longueur));
  }
  lignesParId_.resize(textes_.size());
  for (std::size_t i = 0; i < n; ++i) faits_[i] = lireLigne(i, cle[i]);
}

std::uint32_t IndexRenvois::chercher(std::string_view x) const {
  const std::uint64_t h = hacher(x);
  const std::uint64_t haut = h & 0xFFFFFFFF00000000ull;
  for (std::size_t k = h & masque_;; k = (k + 1) & masque_) {
    const std::uint64_t c = cases_[k];
    if (c == 0) return Absent;
    if ((c & 0xFFFFFFFF00000000ull) == haut) {
      const auto id = static_cast<std::uint32_t>(c) - 1;
      if (textes_[id] == x) return id;
    }
  }
}

void IndexRenvois::placer(std::uint32_t id) {
  const std::uint64_t h = hachages_[id];
  std::size_t k = h & masque_;
  while (cases_[k] != 0) k = (k + 1) & masque_;
  cases_[k] = (h & 0xFFFFFFFF00000000ull) | (std::uint64_t{id} + 1);
}

std::uint32_t IndexRenvois::ajouter(std::string_view x) {
  const std::uint32_t trouve = chercher(x);
  if (trouve != Absent) return trouve;
  const auto id = static_cast<std::uint32_t>(textes_.size());
  textes_.push_back(x);
  hachages_.push_back(hacher(x));
  // Kept at most half full, so that probes stay short.
  if (2 * textes_.size() > cases_.size()) {
    cases_.assign(2 * cases_.size(), 0);
    masque_ = cases_.size() - 1;
    for (std::uint32_t k = 0; k < id; ++k) placer(k);
  }
  placer(id);
  return id;
}

std::uint16_t IndexRenvois::lireLigne(std::size_t i, std::string_view ligne) {
  std::uint16_t f = 0;
  if (commencePar(ligne, rem_)) f |= faits::Commentaire | faits::ContientRem;
  else if (contient(ligne, rem_)) f |= faits::ContientRem;
  if (commencePar(ligne, devient_)) f |= faits::DebutMarque | faits::Marque;
  else if (contient(ligne, devient_)) f |= faits::Marque;

  const std::size_t premiere = ligne.find(',');
  for (std::size_t virgule = premiere; virgule != std::string_view::npos;) {
    const std::size_t suivante = ligne.find(',', virgule + 1);
    const std::string_view apres = ligne.substr(virgule + 1);
    if (virgule > 0 && ligne[virgule - 1] == '1') f |= faits::UnVirgule;
    if (apres.size() >= 3 && apres[0] == '0' && apres[1] == ' ' && apres[2] == '$') {
      f |= faits::VersNom;
      if (apres.size() > 3 && apres[3] == ' ') f |= faits::VersNomBlanc;
    }
    if ((f & faits::Marque) && commencePar(apres, devient_)) f |= faits::VirguleMarque;
    // X runs from virgule + 1 to the blank of " $"; no indice is longer than longueurMax_.
    const std::size_t finSegment = suivante == std::string_view::npos ? ligne.size() : suivante;
    const std::size_t limite = std::min(finSegment, virgule + 1 + longueurMax_ + 1);
    for (std::size_t blanc = virgule + 1; blanc + 1 < ligne.size() && blanc < limite; ++blanc) {
      if (ligne[blanc] != ' ' || ligne[blanc + 1] != '$') continue;
      const std::uint32_t id = chercher(ligne.substr(virgule + 1, blanc - virgule - 1));
      if (id == Absent) continue;
      auto& lignes = lignesParId_[id];
      if (lignes.empty() || lignes.back() != i) lignes.push_back(i);
    }
    virgule = suivante;
  }

  if ((f & faits::ContientRem) || partiesSyntaxeCorrectes(ligne, premiere, devient_)) f |= faits::SyntaxeCorrecte;
  return f;
}

GenreLigne IndexRenvois::genre(std::size_t i) const {
  const std::uint16_t f = faits_[i];
  if (f & faits::Commentaire) return GenreLigne::Commentaire;
  const bool versNom = (f & faits::VersNom) != 0;
  const bool marque = (f & faits::Marque) != 0;
  if (versNom && !marque) return GenreLigne::VersNom;
  if ((f & faits::DebutMarque) && versNom) return GenreLigne::DebutSousCle;
  if (marque) return GenreLigne::VersSousCle;
  return GenreLigne::VersLigne;
}

int IndexRenvois::image(std::size_t i) const {
  const std::uint16_t f = faits_[i];
  if (f & faits::VirguleMarque) return 1;
  return (f & faits::VersNom) ? 2 : 0;
}

std::string_view IndexRenvois::indice(std::size_t i) const {
  return std::string_view(cle_[i]).substr(0, longueursIndice_[i]);
}

const std::vector<std::size_t>& IndexRenvois::lignesVers(std::string_view x) const {
  const std::uint32_t id = chercher(x);
  return id == Absent ? Aucune : lignesParId_[id];
}

namespace {

std::optional<std::size_t> plusProche(const std::vector<std::size_t>& lignes, std::size_t c, std::size_t bas) {
  const auto apres = std::upper_bound(lignes.begin(), lignes.end(), c);
  if (apres == lignes.begin()) return std::nullopt;
  const std::size_t e = *std::prev(apres);
  if (e < bas) return std::nullopt;
  return e;
}

std::optional<std::size_t> premiere(const std::vector<std::size_t>& lignes, std::size_t debut, std::size_t fin) {
  const auto p = std::lower_bound(lignes.begin(), lignes.end(), debut);
  if (p == lignes.end() || *p >= fin) return std::nullopt;
  return *p;
}

}  // namespace

std::optional<std::size_t> IndexRenvois::plusProcheAuDessus(std::string_view x, std::size_t c, std::size_t bas) const {
  return plusProche(lignesVers(x), c, bas);
}

std::optional<std::size_t> IndexRenvois::premiereDans(std::string_view x, std::size_t debut, std::size_t fin) const {
  return premiere(lignesVers(x), debut, fin);
}

std::optional<std::size_t> IndexRenvois::plusProcheAuDessusDe(std::size_t i, std::size_t c, std::size_t bas) const {
  return plusProche(lignesVersIndiceDe(i), c, bas);
}

std::optional<std::size_t> IndexRenvois::premiereDansDe(std::size_t i, std::size_t debut, std::size_t fin) const {
  return premiere(lignesVersIndiceDe(i), debut, fin);
}

}  // namespace arbolys
