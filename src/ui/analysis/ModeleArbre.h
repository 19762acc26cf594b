// The tree of one sub-key as an item model over the nodes the engine built: a sub-key of
// thousands of lines shows without one widget item per node.
#pragma once

#include <QAbstractItemModel>
#include <cstddef>

#include "core/analysis/ArbreSousCle.h"

namespace arbolys::ui {

class ModeleArbre final : public QAbstractItemModel {
  Q_OBJECT
 public:
  // The image number of the node's selected state (0, 1 or 2).
  static constexpr int RoleImage = Qt::UserRole + 1;
  // The line of the key the node stands for.
  static constexpr int RoleLigne = Qt::UserRole + 2;

  explicit ModeleArbre(QObject* parent = nullptr);

  void fixer(std::vector<arbolys::NoeudArbre> noeuds, std::vector<std::size_t> racines);
  void vider();
  std::size_t nombreNoeuds() const { return noeuds_.size(); }

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const std::vector<std::size_t>& enfants(const QModelIndex& parent) const;

  std::vector<arbolys::NoeudArbre> noeuds_;
  std::vector<std::size_t> racines_;
};

}  // namespace arbolys::ui
