#include "ui/dialogs/ModeleHistorique.h"

#include <algorithm>
#include <limits>

#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"
#include "core/report/Historique.h"

namespace arbolys::ui {

ModeleHistorique::ModeleHistorique(QObject* parent) : QAbstractListModel(parent) {}

void ModeleHistorique::fixerHistorique(const arbolys::Historique* historique) {
  historique_ = historique;
  rafraichir();
}

void ModeleHistorique::rafraichir() {
  beginResetModel();
  std::size_t n = historique_ ? historique_->nombreLignes() : 0;
  // A view counts its rows in int; a history beyond that shows its first 2^31 - 1 lines.
  lignes_ = static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
  plusLongue_ = 0;
  std::size_t octets = 0;
  for (int i = 0; i < lignes_; ++i) {
    std::size_t taille = historique_->longueur(static_cast<std::size_t>(i));
    if (taille > octets) {
      octets = taille;
      plusLongue_ = i;
    }
  }
  endResetModel();
}

void ModeleHistorique::fixerTailleLigne(const QSize& taille) {
  tailleLigne_ = taille;
  if (lignes_ > 0) emit dataChanged(index(0), index(lignes_ - 1), {Qt::SizeHintRole});
}

int ModeleHistorique::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lignes_; }

QVariant ModeleHistorique::data(const QModelIndex& index, int role) const {
  if (!historique_ || !index.isValid() || index.row() >= lignes_) return {};
  auto row = static_cast<std::size_t>(index.row());
  // The history may have been cleared since the last reset: a row past its end is blank.
  if (row >= historique_->nombreLignes()) return {};
  if (role == Qt::DisplayRole) {
    // Only what is shown is read: a line of megabytes is not put together for a repaint.
    return ligneAfficheeDe(historique_->debutLigne(row, LongueurAffichee + 1), historique_->longueur(row));
  }
  if (role == Qt::SizeHintRole && tailleLigne_.isValid()) return tailleLigne_;
  return {};
}

}  // namespace arbolys::ui
