// The table of entries and exits as a table model: the value rows of each column (rows 3 and
// below of the grid), while the three fixed rows (the sub-key's heading over its pair of
// columns, "Lien" / "Vers", the error count) come as header data for EnteteEntreesSorties.
//
// A value cell is red with yellow text exactly when it adds 1 to the count of its column; a
// value "0" reads "Terminé" on the colour of the lines ending on a name.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <cstddef>

#include "core/analysis/EntreesSorties.h"

namespace arbolys::ui {

class ModeleEntreesSorties final : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int LignesFixes = 3;
  // The grid has 5 rows when the window is created.
  static constexpr std::size_t LignesInitiales = 5;

  enum Role {
    RoleTitre = Qt::UserRole + 1,  // header: the heading of the section's pair of columns
    RoleCompte,                    // header: the error count (nothing when it was not counted)
    RoleErreur,                    // cell: true when the value adds 1 to its column's count
  };

  explicit ModeleEntreesSorties(QObject* parent = nullptr);

  // The grid keeps the larger of its row count and the table's: it never shrinks.
  void fixer(arbolys::EntreesSorties table, const QColor& couleurNom);
  // Rows of the whole grid, the three fixed ones included.
  std::size_t nombreLignesGrille() const { return lignesGrille_; }
  const arbolys::EntreesSorties& table() const { return table_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  static QColor rouge() { return QColor(255, 0, 0); }
  static QColor jaune() { return QColor(255, 255, 0); }
  static QColor vert() { return QColor(0, 128, 0); }

 private:
  const std::string* valeur(const QModelIndex& index) const;
  bool estErreur(const QModelIndex& index) const;

  arbolys::EntreesSorties table_;
  std::size_t lignesGrille_ = LignesInitiales;
  QColor couleurNom_{0, 0, 255};
};

}  // namespace arbolys::ui
