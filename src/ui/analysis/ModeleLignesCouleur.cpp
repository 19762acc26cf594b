/*
 * Lists chosen lines of a shared key for a list view, each coloured by its kind. fixer swaps the
 * key, the line numbers and the kinds in one model reset. ligne maps a row to the key's text, and
 * data converts that text only when the view asks for the row. The view measures the rows that
 * rangsLesPlusLongs picks and hands one size back through fixerTailleLigne, which every row then
 * reports as its size hint.
 */
#include "ui/analysis/ModeleLignesCouleur.h"

#include <QBrush>
#include <algorithm>
#include <numeric>

#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"

namespace arbolys::ui {

using arbolys::GenreLigne;

ModeleLignesCouleur::ModeleLignesCouleur(QObject* parent) : QAbstractListModel(parent) {}

void ModeleLignesCouleur::fixer(std::shared_ptr<const arbolys::Cle> cle, std::vector<std::size_t> lignes,
                                std::vector<GenreLigne> genres, const CouleursOptions& couleurs) {
  beginResetModel();
  cle_ = std::move(cle);
  lignes_ = std::move(lignes);
  genres_ = std::move(genres);
  // Missing kinds are filled with VersLigne and extra kinds are dropped, so genre(r) can index
  // every row.
  genres_.resize(lignes_.size(), GenreLigne::VersLigne);
  couleurs_ = couleurs;
  endResetModel();
}

// Clears the key and the rows but keeps the current colours.
void ModeleLignesCouleur::vider() { fixer(nullptr, {}, {}, couleurs_); }

std::string_view ModeleLignesCouleur::ligne(int rang) const {
  if (!cle_ || rang < 0 || static_cast<std::size_t>(rang) >= lignes_.size()) return {};
  const std::size_t n = lignes_[static_cast<std::size_t>(rang)];
  // A line number past the end of the key reads as empty rather than failing.
  return n < cle_->size() ? std::string_view((*cle_)[n]) : std::string_view();
}

std::vector<int> ModeleLignesCouleur::rangsLesPlusLongs(std::size_t combien) const {
  std::vector<int> rangs(lignes_.size());
  std::iota(rangs.begin(), rangs.end(), 0);
  combien = std::min(combien, rangs.size());
  const auto plusLongue = [this](int a, int b) { return ligne(a).size() > ligne(b).size(); };
  // Only the first combien ranks are ordered, longest first: asking for 3 of 10,000 rows sorts no
  // more than that. Ties keep no set order.
  std::partial_sort(rangs.begin(), rangs.begin() + static_cast<std::ptrdiff_t>(combien), rangs.end(), plusLongue);
  rangs.resize(combien);
  return rangs;
}

void ModeleLignesCouleur::fixerTailleLigne(const QSize& taille) {
  if (taille == tailleLigne_) return;
  tailleLigne_ = taille;
  // Tells the view that every row's size hint changed. With no rows there is nothing to signal,
  // and rowCount() - 1 would be -1.
  if (!lignes_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
}

QColor ModeleLignesCouleur::couleurDuGenre(GenreLigne genre, const CouleursOptions& couleurs) {
  switch (genre) {
    case GenreLigne::Commentaire: return couleurs.rem;
    case GenreLigne::VersNom: return couleurs.nom;
    case GenreLigne::DebutSousCle: return couleurs.sousCle;
    case GenreLigne::VersSousCle: return couleurs.versSousCle;
    case GenreLigne::VersLigne: break;
  }
  return couleurs.ligne;
}

int ModeleLignesCouleur::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

QVariant ModeleLignesCouleur::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return ligneAffichee(ligne(index.row()));
    case Qt::ForegroundRole: return QBrush(couleurDuGenre(genre(index.row()), couleurs_));
    // Until a size is set there is no hint, so the view measures the row itself.
    case Qt::SizeHintRole: return tailleLigne_.isValid() ? QVariant(tailleLigne_) : QVariant();
    default: return {};
  }
}

}  // namespace arbolys::ui
