/*
 * Lets a user walk the key one choice at a time. The constructor reads the key once: sub-key
 * headings start numbered sections, and lines with the same couplet number in the same section are
 * grouped into one couplet. Each move reads the chosen line again to find its target, which is
 * another couplet of the section, the first couplet of a sub-key, or a name. Parallel stacks of
 * chosen lines and left couplets let retour undo a move, rejouer replays a list of lines from the
 * start, and nomsPossibles lists the names still reachable.
 */
#include "core/analysis/ParcoursCle.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "core/analysis/TLigneCle.h"

namespace arbolys {

namespace {

constexpr std::uint32_t Aucun = std::numeric_limits<std::uint32_t>::max();

bool estBlanc(char c) { return c == ' ' || c == '\t'; }

std::string_view sansBlancs(std::string_view s) {
  while (!s.empty() && estBlanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && estBlanc(s.back())) s.remove_suffix(1);
  return s;
}

bool queChiffres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return texte::estChiffre(c); });
}

// "007" is 7; any other text stays as it is, blanks trimmed.
std::string numeroNormal(std::string_view s) {
  s = sansBlancs(s);
  if (queChiffres(s)) {
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
  }
  return std::string(s);
}

// The number of a sub-key in what follows the marker: its leading digits, blanks passed over;
// a text without digits first is its own number.
std::string numeroSousCle(std::string_view apresMarque) {
  std::string_view s = sansBlancs(apresMarque);
  std::size_t k = 0;
  while (k < s.size() && texte::estChiffre(s[k])) ++k;
  return k == 0 ? std::string(s) : numeroNormal(s.substr(0, k));
}

// The newline separates the two parts, so sub-key 1 with couplet "23" and sub-key 12 with couplet
// "3" get different keys.
std::string cle(std::uint32_t sousCle, std::string_view numero) {
  std::string c = std::to_string(sousCle);
  c += '\n';
  c += numero;
  return c;
}

}  // namespace

ParcoursCle::ParcoursCle(std::shared_ptr<const Cle> lignes, std::string rem, std::string devient)
    : cle_(std::move(lignes)), rem_(std::move(rem)), devient_(std::move(devient)) {
  if (!cle_) cle_ = std::make_shared<const Cle>();
  lire();
  recommencer();
}

void ParcoursCle::lire() {
  // Section 0 is the key before any heading, and its number is empty.
  numerosSousCles_.push_back({});
  premierCouplet_.push_back(Aucun);
  std::uint32_t sousCle = 0;
  const Cle& c = *cle_;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const std::string_view ligne = c[i];
    if (!rem_.empty() && texte::commencePar(ligne, rem_)) continue;
    if (!devient_.empty() && texte::commencePar(ligne, devient_)) {
      const std::string_view apres = ligne.substr(devient_.size());
      sousCle = static_cast<std::uint32_t>(numerosSousCles_.size());
      std::string numero = numeroSousCle(apres.substr(0, apres.find(',')));
      sousCles_.emplace(numero, sousCle);  // the first heading of a number wins
      numerosSousCles_.push_back(std::move(numero));
      premierCouplet_.push_back(Aucun);
      continue;
    }
    const auto virgule = ligne.find(',');
    const auto dollar = ligne.find(" $");
    // A line whose first comma is missing or comes first, or whose first " $" is missing or before
    // that comma, is not a couplet line and is skipped.
    if (virgule == std::string_view::npos || virgule == 0 || dollar == std::string_view::npos || dollar < virgule)
      continue;
    std::string numero = numeroNormal(ligne.substr(0, virgule));
    if (numero.empty()) continue;
    // The first line of a number makes the couplet. Later lines with the same number in the same
    // section join it, in key order.
    const auto [it, nouveau] = parNumero_.emplace(cle(sousCle, numero), static_cast<std::uint32_t>(couplets_.size()));
    if (nouveau) {
      couplets_.push_back({sousCle, std::move(numero), {}});
      if (premierCouplet_[sousCle] == Aucun) premierCouplet_[sousCle] = it->second;
    }
    couplets_[it->second].lignes.push_back(i);
  }
  // The walk starts at the main key's first couplet, else at the first section that has one, else
  // at 0.
  depart_ = premierCouplet_[0];
  if (depart_ == Aucun) {
    for (const std::uint32_t p : premierCouplet_) {
      if (p != Aucun) {
        depart_ = p;
        break;
      }
    }
  }
  if (depart_ == Aucun) depart_ = 0;
}

ParcoursCle::Lecture ParcoursCle::lireLigne(std::size_t i, std::uint32_t sousCle) const {
  const std::string_view ligne = (*cle_)[i];
  Lecture l;
  const IndiceRenvoi ir = indiceEtRenvoi(ligne);
  const auto dollar = ligne.find('$');
  std::string_view texte = dollar == std::string_view::npos ? std::string_view() : ligne.substr(dollar + 1);
  // The marker is looked for anywhere in the renvoi, not only at its start.
  const auto marque = devient_.empty() ? std::string_view::npos : ir.renvoi.find(devient_);
  if (marque != std::string_view::npos) {
    l.cible = CibleChoix::SousCle;
    l.destination = numeroSousCle(ir.renvoi.substr(marque + devient_.size()));
    const auto it = sousCles_.find(l.destination);
    // A sub-key that no heading names, or that has no couplet, is a dead end, and choisir refuses
    // it.
    if (it == sousCles_.end() || premierCouplet_[it->second] == Aucun) l.cible = CibleChoix::Aucune;
    else l.vers = premierCouplet_[it->second];
  } else if (numeroNormal(ir.renvoi) == "0") {
    l.cible = CibleChoix::Nom;
    const PartiesNom p = partiesNom(ligne);
    texte = p.description;
    l.destination = std::string(sansBlancs(p.nom));
  } else {
    l.destination = numeroNormal(ir.renvoi);
    // A couplet number is looked up in the current section only.
    const auto it = parNumero_.find(cle(sousCle, l.destination));
    if (it != parNumero_.end()) {
      l.cible = CibleChoix::Couplet;
      l.vers = it->second;
    }
  }
  l.texte = std::string(sansBlancs(texte));
  return l;
}

std::string ParcoursCle::coupletCourant() const {
  if (vide() || auNom()) return {};
  return couplets_[courant_].numero;
}

std::string ParcoursCle::sousCleCourante() const {
  if (vide()) return {};
  return numerosSousCles_[couplets_[courant_].sousCle];
}

std::vector<ChoixParcours> ParcoursCle::choix() const {
  std::vector<ChoixParcours> r;
  if (vide() || auNom()) return r;
  const Couplet& c = couplets_[courant_];
  for (const std::size_t ligne : c.lignes) {
    Lecture l = lireLigne(ligne, c.sousCle);
    r.push_back({ligne, std::move(l.texte), l.cible, std::move(l.destination)});
  }
  return r;
}

bool ParcoursCle::choisir(std::size_t k) {
  if (vide() || auNom()) return false;
  const Couplet& c = couplets_[courant_];
  if (k >= c.lignes.size()) return false;
  Lecture l = lireLigne(c.lignes[k], c.sousCle);
  if (l.cible == CibleChoix::Aucune) return false;
  // chemin_ and coupletsChemin_ grow together, so retour can pop both at once.
  chemin_.push_back(c.lignes[k]);
  coupletsChemin_.push_back(courant_);
  // Reaching a name leaves courant_ on the couplet that offered it.
  if (l.cible == CibleChoix::Nom) {
    nom_ = std::move(l.destination);
    auNomVide_ = nom_.empty();
  } else {
    courant_ = l.vers;
  }
  return true;
}

bool ParcoursCle::retour() {
  if (chemin_.empty()) return false;
  // The couplet left by the last choice becomes current again, and any name reached is forgotten.
  courant_ = coupletsChemin_.back();
  chemin_.pop_back();
  coupletsChemin_.pop_back();
  nom_.clear();
  auNomVide_ = false;
  return true;
}

void ParcoursCle::recommencer() {
  chemin_.clear();
  coupletsChemin_.clear();
  nom_.clear();
  auNomVide_ = false;
  courant_ = depart_;
}

std::size_t ParcoursCle::rejouer(const std::vector<std::size_t>& lignes) {
  recommencer();
  std::size_t suivis = 0;
  for (const std::size_t ligne : lignes) {
    if (vide() || auNom()) break;
    const std::vector<std::size_t>& l = couplets_[courant_].lignes;
    const auto it = std::find(l.begin(), l.end(), ligne);
    if (it == l.end() || !choisir(static_cast<std::size_t>(it - l.begin()))) break;
    ++suivis;
  }
  return suivis;
}

std::vector<std::string> ParcoursCle::nomsPossibles(std::size_t max, std::size_t* total) const {
  std::vector<std::pair<std::size_t, std::string>> trouves;  // line, name
  if (!vide()) {
    if (auNom()) {
      if (!nom_.empty()) trouves.emplace_back(chemin_.empty() ? 0 : chemin_.back(), nom_);
    } else {
      // Every couplet reachable from here, each once (a loop ends there).
      std::vector<char> vu(couplets_.size(), 0);
      std::vector<std::uint32_t> pile{courant_};
      vu[courant_] = 1;
      while (!pile.empty()) {
        const std::uint32_t c = pile.back();
        pile.pop_back();
        for (const std::size_t ligne : couplets_[c].lignes) {
          Lecture l = lireLigne(ligne, couplets_[c].sousCle);
          if (l.cible == CibleChoix::Nom) {
            if (!l.destination.empty()) trouves.emplace_back(ligne, std::move(l.destination));
          } else if (l.cible != CibleChoix::Aucune && !vu[l.vers]) {
            vu[l.vers] = 1;
            pile.push_back(l.vers);
          }
        }
      }
      // Entries are sorted by line, then by name, and the erase below keeps for each name its
      // entry on the smallest line.
      std::sort(trouves.begin(), trouves.end());
      // Each name once, where it first comes.
      std::unordered_map<std::string, char> dejaVus;
      std::erase_if(trouves, [&dejaVus](const auto& t) { return !dejaVus.emplace(t.second, 0).second; });
    }
  }
  // total counts every name found, before the list is cut to max.
  if (total) *total = trouves.size();
  std::vector<std::string> r;
  for (std::size_t k = 0; k < trouves.size() && k < max; ++k) r.push_back(std::move(trouves[k].second));
  return r;
}

}  // namespace arbolys
