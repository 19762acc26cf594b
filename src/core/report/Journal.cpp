/*
 * Keeps the log as entries, each either one plain line or a run of "Ligne N à traiter" lines whose
 * N counts up or down by one. debuts_ holds the global index of each entry's first line and total_
 * the number of lines, so ligne(i) finds its entry by binary search. pourChaqueLigne expands runs
 * on the fly. ajouterLigneATraiter grows the last run when n continues it.
 */
#include "core/report/Journal.h"

#include <algorithm>
#include <charconv>

#include "core/text/Cp1252.h"

namespace arbolys {

namespace {
const std::string& debutLigneATraiter() {
  static const std::string t = "Ligne ";
  return t;
}
const std::string& finLigneATraiter() {
  static const std::string t = cp1252::W(" à traiter");
  return t;
}
}  // namespace

std::size_t Journal::Entree::nombre() const {
  if (!serie) return 1;
  // A run from 7 down to 4 (pas -1) holds 7 - 4 + 1 = 4 lines.
  return static_cast<std::size_t>((pas > 0 ? dernier - premier : premier - dernier)) + 1;
}

std::string Journal::texteLigneATraiter(long long n) {
  char chiffres[24];
  const auto r = std::to_chars(chiffres, chiffres + sizeof chiffres, n);
  std::string t;
  t.reserve(32);
  t += debutLigneATraiter();
  t.append(chiffres, r.ptr);
  t += finLigneATraiter();
  return t;
}

void Journal::ajouter(std::string ligne) {
  debuts_.push_back(total_);
  entrees_.push_back(Entree{std::move(ligne), false, 0, 0, 1});
  ++total_;
}

void Journal::ajouter(Journal&& autre) {
  if (&autre == this) return;
  for (Entree& e : autre.entrees_) {
    // The count is taken before the entry is moved out of `autre`.
    const std::size_t n = e.nombre();
    debuts_.push_back(total_);
    entrees_.push_back(std::move(e));
    total_ += n;
  }
  autre.vider();
}

void Journal::ajouterLigneATraiter(long long n) {
  if (!entrees_.empty()) {
    Entree& e = entrees_.back();
    const bool serie = e.serie;
    // A run of two or more numbers grows only by its own step.
    if (serie && e.premier != e.dernier && e.dernier + e.pas == n) {
      e.dernier = n;
      ++total_;
      return;
    }
    // A one-number run takes its step from the next number. After 5, a 6 sets pas 1; a later 7
    // then extends it, while another 5 starts a new entry.
    if (serie && e.premier == e.dernier && (n == e.dernier + 1 || n == e.dernier - 1)) {
      e.pas = n > e.dernier ? 1 : -1;
      e.dernier = n;
      ++total_;
      return;
    }
  }
  debuts_.push_back(total_);
  entrees_.push_back(Entree{{}, true, n, n, 1});
  ++total_;
}

void Journal::vider() {
  entrees_.clear();
  debuts_.clear();
  total_ = 0;
}

std::string Journal::ligne(std::size_t i) const {
  // The last entry starting at or before i. With debuts_ {0, 1, 4} and i = 3, that is entry 1,
  // offset 2, giving premier + 2 * pas. Needs i < total_.
  const auto it = std::upper_bound(debuts_.begin(), debuts_.end(), i);
  const auto k = static_cast<std::size_t>(it - debuts_.begin()) - 1;
  const Entree& e = entrees_[k];
  if (!e.serie) return e.texte;
  return texteLigneATraiter(e.premier + static_cast<long long>(i - debuts_[k]) * e.pas);
}

void Journal::pourChaqueLigne(const std::function<void(std::string_view)>& f) const {
  std::string tampon;
  for (const Entree& e : entrees_) {
    if (!e.serie) {
      f(e.texte);
      continue;
    }
    // One buffer reused for the whole range: a large run logs millions of these lines.
    tampon = debutLigneATraiter();
    const std::size_t prefixe = tampon.size();
    // Stops on reaching dernier, so a one-number run yields a single line.
    for (long long n = e.premier;; n += e.pas) {
      char chiffres[24];
      const auto r = std::to_chars(chiffres, chiffres + sizeof chiffres, n);
      tampon.resize(prefixe);
      tampon.append(chiffres, r.ptr);
      tampon += finLigneATraiter();
      f(tampon);
      if (n == e.dernier) break;
    }
  }
}

std::vector<std::string> Journal::lignes() const {
  std::vector<std::string> toutes;
  toutes.reserve(total_);
  pourChaqueLigne([&](std::string_view l) { toutes.emplace_back(l); });
  return toutes;
}

}  // namespace arbolys
