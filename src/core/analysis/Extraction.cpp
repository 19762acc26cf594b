/*
 * Turns the key into the lists the extraction window shows and flags the names whose path up the
 * key is broken. FormActivate runs the steps in order: one IndexRenvois reading gives the syntax
 * facts, then come the kinds of lines, the names and sub-keys lists, each item's climbing bound
 * and the marking pass. Item texts and their line numbers sit in parallel vectors, and path tops
 * are cached per line while the bound stays the same. ChercherChronologie and lesfinsDblClick
 * reuse the same index and bounds for a single item.
 */
#include "core/analysis/Extraction.h"

#include <algorithm>
#include <charconv>

#include "core/analysis/PlageSousCle.h"
#include "core/text/Cp1252.h"

namespace arbolys {

Extraction::Extraction(Cle cle, const ReglagesAnalyse& parametres)
    : Extraction(Partage{}, std::make_shared<const Cle>(std::move(cle)), parametres) {}

Extraction::Extraction(Partage, std::shared_ptr<const Cle> cle, const ReglagesAnalyse& parametres)
    : cle_(cle ? std::move(cle) : std::make_shared<const Cle>()), rem_(parametres.Rem), devient_(parametres.Devient) {}

Extraction Extraction::partagee(std::shared_ptr<const Cle> cle, const ReglagesAnalyse& parametres) {
  return Extraction(Partage{}, std::move(cle), parametres);
}

const std::string& Extraction::DebutDeLaCle() {
  static const std::string t = cp1252::W("0] Début de la clé");
  return t;
}

const std::string& Extraction::MessageSyntaxe() {
  static const std::string t =
      cp1252::W("Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue");
  return t;
}

// The texte helpers count from 1. The first devient.size() characters are cut, " /" goes in where
// ",0 $" starts, and that ",0 $", now two characters further on, is cut. With Devient "SC",
// "SC12,0 $ Lignes" becomes "12 / Lignes".
std::string Extraction::formeCourte(std::string_view ligne, std::string_view devient) {
  std::string s(ligne);
  texte::supprimer(s, 1, static_cast<long long>(devient.size()));
  const auto p = static_cast<long long>(texte::pos(",0 $", s));
  texte::inserer(s, p, " /");
  texte::supprimer(s, static_cast<long long>(texte::pos(",0 $", s)), 4);
  return s;
}

bool Extraction::FormActivate(const ProgressionAnalyse& progression) {
  // One reading of every line gives the syntax check, the kinds and the index together.
  auto index = std::make_shared<const IndexRenvois>(*cle_, rem_, devient_);
  // The check runs before anything is cleared, so on failure the lists, the counter and index_ of
  // an earlier successful call stay as they were.
  erreursSyntaxe_.clear();
  for (std::size_t i = 0; i < cle_->size(); ++i) {
    if (!index->aLeFait(i, faits::SyntaxeCorrecte)) erreursSyntaxe_.push_back({i, (*cle_)[i]});
  }
  if (!erreursSyntaxe_.empty()) return false;
  lesfins_.clear();
  sousCles_.clear();
  determination_.clear();
  erreurs_ = 0;
  // index_ must be in place before these steps, which all read it. calculerBornes needs the items
  // that remplirListes makes, and Action1Click needs the bounds.
  index_ = std::move(index);
  genres_.resize(cle_->size());
  for (std::size_t i = 0; i < cle_->size(); ++i) genres_[i] = index_->genre(i);
  remplirListes();
  calculerBornes();
  Action1Click(progression);
  return true;
}

void Extraction::remplirListes() {
  lignesFins_.clear();
  sousCles_.push_back(DebutDeLaCle());
  char chiffres[24];
  for (std::size_t n = 0; n < cle_->size(); ++n) {
    const std::uint16_t f = index_->faitsLigne(n);
    const bool sousCle = (f & faits::DebutMarque) != 0;
    // Only sub-key headings, and lines that hold ",0 $ " with no marker anywhere, become items.
    // lignesFins_ gets an entry exactly when lesfins_ does.
    if (!sousCle && ((f & faits::VersNomBlanc) == 0 || (f & faits::Marque) != 0)) continue;
    const std::string& ligne = (*cle_)[n];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr;
    const std::string_view numero(chiffres, static_cast<std::size_t>(fin - chiffres));
    if (sousCle) {
      const std::string courte = formeCourte(ligne, devient_);
      std::string element(numero);
      element.append(MarqueSousCle).append(courte);
      lesfins_.push_back(std::move(element));
      element.assign(numero).append("] ").append(courte);
      sousCles_.push_back(std::move(element));
    } else {
      const std::string_view nom = partiesNom(ligne).nom;
      std::string element;
      element.reserve(numero.size() + 2 + nom.size());
      element.append(numero).append("] ").append(nom);
      lesfins_.push_back(std::move(element));
    }
    lignesFins_.push_back(n);
  }
}

std::size_t Extraction::ligneElement(std::size_t p) const {
  // The item's text begins with its line number, which marking leaves in place.
  return p < lignesFins_.size() ? lignesFins_[p] : numeroLigneElement(lesfins_[p]);
}

// The path of a name climbs no higher than the nearest sub-key item at or above it.
void Extraction::calculerBornes() {
  bornes_.assign(lesfins_.size(), 0);
  std::size_t borne = 0;
  for (std::size_t p = 0; p < lesfins_.size(); ++p) {
    if (texte::contient(lesfins_[p], MarqueSousCle)) borne = ligneElement(p);
    bornes_[p] = borne;
  }
}

void Extraction::Action1Click(const ProgressionAnalyse& progression) {
  erreurs_ = 0;
  for (std::size_t p = 0; p < lesfins_.size(); ++p) {
    marquer(p, sommetChemin(std::min(ligneElement(p), cle_->size() - 1), bornes_[p]));
    if (progression) progression(p + 1, lesfins_.size());
  }
  // The chronology list then holds the path of the last item, as if each had been chosen.
  determination_.clear();
  if (!lesfins_.empty()) {
    // ChercherChronologie calls marquer again, and restoring the count keeps it to the marking
    // pass alone.
    const int erreurs = erreurs_;
    ChercherChronologie(lesfins_.size() - 1);
    erreurs_ = erreurs;
  }
}

std::optional<std::size_t> Extraction::ligneAuDessus(std::size_t c, std::size_t borne) const {
  // With c as both line and start, the index answers from its ready step up. That step may be c
  // itself when c leads to its own indice, and that case ends the path.
  const auto e = index_->plusProcheAuDessusDe(c, c, borne);
  if (!e || *e == c) return std::nullopt;
  return e;
}

std::size_t Extraction::sommetChemin(std::size_t c, std::size_t borne) {
  constexpr std::size_t Inconnu = static_cast<std::size_t>(-1);
  // Bounds never decrease from item to item, so the cache is refilled once per sub-key section, or
  // when the key's size no longer matches.
  if (sommets_.size() != cle_->size() || borneSommets_ != borne) {
    sommets_.assign(cle_->size(), Inconnu);
    borneSommets_ = borne;
  }
  parcours_.clear();
  std::size_t x = c;
  std::size_t sommet = Inconnu;
  while (sommet == Inconnu) {
    if (sommets_[x] != Inconnu) {
      sommet = sommets_[x];
      break;
    }
    parcours_.push_back(x);
    const auto e = ligneAuDessus(x, borne);
    if (!e) sommet = x;
    else if (index_->indice(*e) == "0") sommet = *e;
    else x = *e;  // strictly above x: the climb ends
  }
  for (const std::size_t l : parcours_) sommets_[l] = sommet;
  return sommet;
}

void Extraction::marquer(std::size_t p, std::size_t sommet) {
  std::string& element = lesfins_[p];
  // A path is broken when its top line holds no "1,". Marked items and sub-key items are skipped,
  // so an item is counted at most once: "42] Genre" becomes "42] --> ERREUR  Genre".
  if (!index_->aLeFait(sommet, faits::UnVirgule) && !texte::contient(element, "--> ERREUR") &&
      !texte::contient(element, MarqueSousCle)) {
    texte::inserer(element, static_cast<long long>(texte::pos("]", element)) + 1, MarqueErreur);
    ++erreurs_;
  }
}

void Extraction::ChercherChronologie(std::size_t p) {
  if (p >= lesfins_.size() || !index_) return;
  std::size_t c = std::min(ligneElement(p), cle_->size() - 1);
  determination_.clear();
  determination_.push_back(c);
  for (auto e = ligneAuDessus(c, bornes_[p]); e; e = ligneAuDessus(c, bornes_[p])) {
    determination_.push_back(*e);
    c = *e;
    if (index_->indice(c) == "0") break;
  }
  std::reverse(determination_.begin(), determination_.end());
  marquer(p, determination_.front());
}

void Extraction::lesfinsDblClick(std::size_t p) {
  // After a click the count is 1 only when this item receives its mark now, and 0 otherwise.
  erreurs_ = 0;
  ChercherChronologie(p);
}

}  // namespace arbolys
