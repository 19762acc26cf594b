/*
 * Reads every line of the key once to build a table of the distinct indice texts, with the sorted
 * lines that contain "," + text + " $" for each one, and a bit set of facts per line. The
 * constructor registers every indice first, since a line can lead to an indice that appears
 * further down. It then reads each line in order with lireLigne. Text look-ups go through a small
 * open-addressing table holding numbers into textes_, whose views point into the key's lines. The
 * queries at the end answer by binary search, or from the step up kept per line.
 */
#include "core/analysis/IndexRenvois.h"

#include <algorithm>

#include "core/analysis/VerifierSyntaxe.h"

namespace arbolys {

namespace {

// Returned for a text no line carries, so lignesVers always hands back a vector that lives on.
const std::vector<std::size_t> AucuneLigne;

// The table key of a text: its characters packed when they fit in eight bytes, else a hash.
std::uint64_t cleTexte(std::string_view x) {
  std::uint64_t h = 0;
  if (x.size() <= 8) {
    // A packed text together with its length names the text exactly, so short look-ups never
    // compare characters.
    for (std::size_t k = 0; k < x.size(); ++k) h |= std::uint64_t{static_cast<unsigned char>(x[k])} << (8 * k);
    return h;
  }
  h = 0x9E3779B97F4A7C15ull;
  for (const char c : x) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return h;
}

// The first case to probe for a key.
inline std::size_t depart(std::uint64_t cle, std::size_t longueur, std::size_t masque) {
  const std::uint64_t h = (cle ^ (longueur << 56)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 40) & masque;
}

// True when the non-empty `x` occurs in t[0, n) at `k`.
inline bool egalEn(const char* t, std::size_t n, std::size_t k, std::string_view x) {
  // An empty x never matches, so an empty Rem or Devient sets no fact at all.
  if (x.empty() || k > n || n - k < x.size()) return false;
  for (std::size_t q = 0; q < x.size(); ++q) {
    if (t[k + q] != x[q]) return false;
  }
  return true;
}

inline bool memeTexte(std::string_view a, std::string_view b) {
  return a.size() == b.size() && egalEn(a.data(), a.size(), 0, b);
}

}  // namespace

IndexRenvois::IndexRenvois(const Cle& cle) : IndexRenvois(cle, {}, {}) {}

IndexRenvois::IndexRenvois(const Cle& cle, std::string_view rem, std::string_view devient)
    : cle_(cle), rem_(rem), devient_(devient) {
  const std::size_t n = cle.size();
  longueursIndice_.resize(n);
  idIndice_.resize(n);
  faits_.resize(n);
  classes_.fill(0);
  classes_[static_cast<unsigned char>(',')] |= Virgule;
  classes_[static_cast<unsigned char>('$')] |= Dollar;
  if (!rem_.empty()) classes_[static_cast<unsigned char>(rem_[0])] |= DebutRem;
  if (!devient_.empty()) classes_[static_cast<unsigned char>(devient_[0])] |= DebutDevient;
  // Grown with the number of distinct indices, which stays small: the table stays in cache.
  cases_.assign(64, Case{});
  masque_ = cases_.size() - 1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& ligne = cle[i];
    const auto virgule = ligne.find(',');
    // A line without a comma gets the empty indice, which is registered like any other.
    const std::size_t longueur = virgule == std::string::npos ? 0 : virgule;
    longueursIndice_[i] = longueur;
    longueurMax_ = std::max(longueurMax_, longueur);
    idIndice_[i] = ajouter(std::string_view(ligne).substr(0, longueur));
  }
  lignesParId_.resize(textes_.size());
  // The lines are read in order, so the last line seen leading to an indice is the nearest at
  // or above the current one: each line's step up is known without a search.
  derniereVers_.assign(textes_.size(), Aucune);
  auDessus_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    faits_[i] = lireLigne(i, cle[i]);
    // Set after line i is read, so the step up is always at or above i, and may be i itself when i
    // leads to its own indice.
    auDessus_[i] = derniereVers_[idIndice_[i]];
  }
  // Reading is done, so the scratch vectors are released.
  derniereVers_ = {};
  virgules_ = {};
  blancs_ = {};
}

std::uint32_t IndexRenvois::chercher(std::string_view x) const {
  const std::uint64_t cle = cleTexte(x);
  for (std::size_t k = depart(cle, x.size(), masque_);; k = (k + 1) & masque_) {
    const Case& c = cases_[k];
    // The table is never more than half full, so an empty case always ends the probe.
    if (c.numero == 0) return Absent;
    // Texts of up to eight characters are equal when key and length match. Longer ones can share a
    // hashed key by chance, so their texts are compared.
    if (c.cle == cle && c.longueur == x.size() && (x.size() <= 8 || memeTexte(textes_[c.numero - 1], x)))
      return c.numero - 1;
  }
}

void IndexRenvois::placer(std::uint32_t id) {
  const std::uint64_t cle = clesTextes_[id];
  const std::size_t longueur = textes_[id].size();
  std::size_t k = depart(cle, longueur, masque_);
  while (cases_[k].numero != 0) k = (k + 1) & masque_;
  cases_[k] = {cle, static_cast<std::uint32_t>(longueur), id + 1};
}

std::uint32_t IndexRenvois::ajouter(std::string_view x) {
  const std::uint32_t trouve = chercher(x);
  if (trouve != Absent) return trouve;
  const auto id = static_cast<std::uint32_t>(textes_.size());
  textes_.push_back(x);
  clesTextes_.push_back(cleTexte(x));
  // Kept at most half full, so that probes stay short.
  if (2 * textes_.size() > cases_.size()) {
    cases_.assign(2 * cases_.size(), Case{});
    masque_ = cases_.size() - 1;
    for (std::uint32_t k = 0; k < id; ++k) placer(k);
  }
  placer(id);
  return id;
}

std::uint16_t IndexRenvois::lireLigne(std::size_t i, std::string_view ligne) {
  const char* const t = ligne.data();
  const std::size_t n = ligne.size();
  const std::string_view rem = rem_;
  const std::string_view devient = devient_;
  std::uint16_t f = 0;
  if (egalEn(t, n, 0, rem)) f |= faits::Commentaire | faits::ContientRem;
  if (egalEn(t, n, 0, devient)) f |= faits::DebutMarque | faits::Marque;

  // The characters that matter are rare: only the commas, the "$" and the first characters of
  // `Rem` and `Devient` stop the walk.
  virgules_.clear();
  blancs_.clear();
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned char classe = classes_[static_cast<unsigned char>(t[k])];
    if (classe == 0) continue;
    if (classe & Virgule) virgules_.push_back(k);
    // The position of the blank of " $" is kept, so a candidate X ends just before it.
    if ((classe & Dollar) && k > 0 && t[k - 1] == ' ') blancs_.push_back(k - 1);
    if ((classe & DebutRem) && egalEn(t, n, k, rem)) f |= faits::ContientRem;
    if ((classe & DebutDevient) && egalEn(t, n, k, devient)) f |= faits::Marque;
  }

  // Each " $" after a comma, before the next one, closes a candidate X; no indice is longer
  // than longueurMax_. A line leads to X exactly when one of them is X.
  std::size_t b = 0;
  for (std::size_t a = 0; a < virgules_.size(); ++a) {
    const std::size_t k = virgules_[a];
    const std::size_t suivante = a + 1 < virgules_.size() ? virgules_[a + 1] : n;
    if (k > 0 && t[k - 1] == '1') f |= faits::UnVirgule;
    if (k + 3 < n && t[k + 1] == '0' && t[k + 2] == ' ' && t[k + 3] == '$') {
      f |= faits::VersNom;
      if (k + 4 < n && t[k + 4] == ' ') f |= faits::VersNomBlanc;
    }
    if (egalEn(t, n, k + 1, devient)) f |= faits::VirguleMarque | faits::Marque;
    while (b < blancs_.size() && blancs_[b] <= k) ++b;
    // Each blank of " $" between this comma and the next, no further than the longest indice
    // allows, closes a candidate. In "3,5 $ A", the comma at 1 and the blank at 3 give "5", which
    // is kept when some line has indice "5".
    for (std::size_t q = b; q < blancs_.size() && blancs_[q] < suivante && blancs_[q] <= k + 1 + longueurMax_; ++q) {
      const std::uint32_t id = chercher(ligne.substr(k + 1, blancs_[q] - k - 1));
      if (id == Absent) continue;
      auto& lignes = lignesParId_[id];
      // Lines are read in increasing order, so each list stays sorted. A line appears once,
      // however many of its commas give the same X.
      if (lignes.empty() || lignes.back() != i) lignes.push_back(i);
      derniereVers_[id] = i;
    }
  }

  const std::size_t premiere = virgules_.empty() ? std::string_view::npos : virgules_.front();
  const std::size_t blancDollar = blancs_.empty() ? std::string_view::npos : blancs_.front();
  // A line holding Rem anywhere passes. Otherwise the first comma, the first " $" blank and
  // Devient go to the check, with Devient passed only for a line that holds the marker.
  if ((f & faits::ContientRem) ||
      partiesSyntaxeCorrectes(ligne, premiere, blancDollar, (f & faits::Marque) ? devient : std::string_view()))
    f |= faits::SyntaxeCorrecte;
  return f;
}

GenreLigne IndexRenvois::genre(std::size_t i) const {
  const std::uint16_t f = faits_[i];
  if (f & faits::Commentaire) return GenreLigne::Commentaire;
  const bool versNom = (f & faits::VersNom) != 0;
  const bool marque = (f & faits::Marque) != 0;
  // The tests run in order: a comment wins, then ",0 $" without the marker, then a heading with
  // ",0 $", then any marker. A heading without ",0 $" therefore counts as VersSousCle.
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
  return id == Absent ? AucuneLigne : lignesParId_[id];
}

namespace {

std::optional<std::size_t> plusProche(const std::vector<std::size_t>& lignes, std::size_t c, std::size_t bas) {
  // upper_bound finds the first line after c, and the one before it is the nearest at or above c.
  // In {2, 7, 12} with c = 10 that is 7, kept for bas = 5 and refused for bas = 8.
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
  // When c == i no search is needed: the step up read along with the key is the answer.
  if (c == i) {
    const std::size_t e = auDessus_[i];
    if (e == Aucune || e < bas) return std::nullopt;
    return e;
  }
  return plusProche(lignesVersIndiceDe(i), c, bas);
}

std::optional<std::size_t> IndexRenvois::premiereDansDe(std::size_t i, std::size_t debut, std::size_t fin) const {
  return premiere(lignesVersIndiceDe(i), debut, fin);
}

}  // namespace arbolys
