// Paints a value cell of the table of entries and exits: its fill (white unless the model
// gives one) and its text 1 pixel right of and below the top-left corner.
#pragma once

#include <QStyledItemDelegate>

namespace arbolys::ui {

class DelegueEntreesSorties final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit DelegueEntreesSorties(QObject* parent = nullptr);

  void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace arbolys::ui
