/*
 * Exposes a tree held as a flat vector of nodes, each naming its children and its parent by their
 * places in that vector, with racines_ listing the top-level nodes. fixer swaps in a whole tree in
 * one reset, so indices taken before it no longer hold; vider does the same with an empty tree.
 * The model has one column.
 */
#include "ui/analysis/ModeleArbre.h"

#include "ui/analysis/ImagesArbre.h"
#include "ui/common/BulleTexte.h"
#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"

namespace arbolys::ui {

using arbolys::NoeudArbre;

ModeleArbre::ModeleArbre(QObject* parent) : QAbstractItemModel(parent) {}

void ModeleArbre::fixer(std::vector<NoeudArbre> noeuds, std::vector<std::size_t> racines) {
  beginResetModel();
  noeuds_ = std::move(noeuds);
  racines_ = std::move(racines);
  endResetModel();
}

void ModeleArbre::vider() { fixer({}, {}); }

// An index's internal id is the node's place in `noeuds_`.
const std::vector<std::size_t>& ModeleArbre::enfants(const QModelIndex& parent) const {
  if (!parent.isValid()) return racines_;
  return noeuds_[parent.internalId()].enfants;
}

QModelIndex ModeleArbre::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  const auto& liste = enfants(parent);
  if (static_cast<std::size_t>(row) >= liste.size()) return {};
  // For racines_ {0} and node 0 with children {1, 2}, row 1 under node 0 gives an index whose id
  // is 2.
  return createIndex(row, 0, static_cast<quintptr>(liste[static_cast<std::size_t>(row)]));
}

QModelIndex ModeleArbre::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  const std::size_t p = noeuds_[child.internalId()].parent;
  if (p == NoeudArbre::SansParent) return {};
  // The parent's row comes from its rang, which must equal its place in its own parent's children,
  // or in racines_, for views to find it.
  return createIndex(static_cast<int>(noeuds_[p].rang), 0, static_cast<quintptr>(p));
}

int ModeleArbre::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() && parent.column() != 0) return 0;
  return static_cast<int>(enfants(parent).size());
}

int ModeleArbre::columnCount(const QModelIndex&) const { return 1; }

QVariant ModeleArbre::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const NoeudArbre& n = noeuds_[index.internalId()];
  switch (role) {
    // A long title whole, but a line of megabytes cut: the column is as wide as its text.
    case Qt::DisplayRole: return ligneAffichee(n.texte);
    case Qt::ToolTipRole: return bulleTexte(ligneAffichee(n.texte));
    case Qt::DecorationRole: return ImagesArbre::icone(n.image);
    case RoleImage: return n.image;
    // The line number is returned as qulonglong, a type QVariant holds.
    case RoleLigne: return static_cast<qulonglong>(n.ligne);
    default: return {};
  }
}

}  // namespace arbolys::ui
