/*
 * Serves the entries-and-exits table to a table view. fixer replaces the whole table in one model
 * reset. valeur finds the string behind a cell and does the bounds check that estErreur and data
 * rely on. headerData hands the header each column's heading, the title of its pair and its count.
 * A cell past the end of its column's values gives no data, so the grid can keep more rows than
 * the current table fills.
 */
#include "ui/analysis/ModeleEntreesSorties.h"

#include <QBrush>
#include <algorithm>

#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"

namespace arbolys::ui {

using arbolys::ColonneEntreesSorties;

ModeleEntreesSorties::ModeleEntreesSorties(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleEntreesSorties::fixer(arbolys::EntreesSorties table, const QColor& couleurNom) {
  beginResetModel();
  table_ = std::move(table);
  // Keeps the grid at its largest size so far: a grid of 12 rows that then gets a table of 8 stays
  // at 12, and the last rows show empty.
  lignesGrille_ = std::max(lignesGrille_, table_.nombreLignes);
  couleurNom_ = couleurNom;
  endResetModel();
}

int ModeleEntreesSorties::rowCount(const QModelIndex& parent) const {
  // The grid count includes the three fixed rows that the header draws, so the view gets
  // lignesGrille_ minus 3 rows: the initial 5 gives 2. lignesGrille_ starts at 5 and only grows,
  // so this never goes below zero.
  return parent.isValid() ? 0 : static_cast<int>(lignesGrille_ - LignesFixes);
}

int ModeleEntreesSorties::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.colonnes.size());
}

const std::string* ModeleEntreesSorties::valeur(const QModelIndex& index) const {
  // Null for an invalid index, a column past the table or a row past that column's values, because
  // a column may hold fewer values than the grid has rows.
  if (!index.isValid() || index.column() >= columnCount()) return nullptr;
  const auto& valeurs = table_.colonnes[static_cast<std::size_t>(index.column())].valeurs;
  const auto r = static_cast<std::size_t>(index.row());
  return r < valeurs.size() ? &valeurs[r] : nullptr;
}

bool ModeleEntreesSorties::estErreur(const QModelIndex& index) const {
  if (!valeur(index)) return false;
  const auto& erreurs = table_.colonnes[static_cast<std::size_t>(index.column())].erreurs;
  const auto r = static_cast<std::size_t>(index.row());
  // A row that has a value but no error flag counts as no error.
  return r < erreurs.size() && erreurs[r];
}

QVariant ModeleEntreesSorties::data(const QModelIndex& index, int role) const {
  const std::string* v = valeur(index);
  if (!v) return {};
  const bool erreur = estErreur(index);
  // An error cell never reads as finished, even when its value is the end mark.
  const bool termine = !erreur && ColonneEntreesSorties::estTermine(*v);
  switch (role) {
    case Qt::DisplayRole: return termine ? tr("Terminé") : ligneAffichee(*v);
    case Qt::BackgroundRole:
      if (erreur) return QBrush(rouge());
      if (termine) return QBrush(couleurNom_);
      return {};
    case Qt::ForegroundRole:
      if (erreur) return QBrush(jaune());
      return QBrush(Qt::black);
    case RoleErreur: return erreur;
    default: return {};
  }
}

QVariant ModeleEntreesSorties::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const auto& colonne = table_.colonnes[static_cast<std::size_t>(section)];
  switch (role) {
    case Qt::DisplayRole: return ligneAffichee(colonne.entete);
    // section - section % 2 is the first column of the pair, so sections 4 and 5 both take column
    // 4's title.
    case RoleTitre: return ligneAffichee(table_.colonnes[static_cast<std::size_t>(section - section % 2)].titre);
    // With no count the result is an invalid QVariant, which the header can tell apart from a
    // count of zero.
    case RoleCompte: return colonne.compte ? QVariant(*colonne.compte) : QVariant();
    default: return {};
  }
}

}  // namespace arbolys::ui
