// Paints an item of the names list: its whole rectangle in one colour, its text at the
// top-left corner, 13 pixels high. The selected item is shown in the selection colour: as its
// background for an ordinary name, as a frame around a name that has colours of its own
// (broken path, sub-key), so that its colour still tells what it is.
#pragma once

#include <QStyledItemDelegate>

namespace arbolys::ui {

class DelegueNoms final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  static constexpr int HauteurElement = 13;
  static constexpr int EpaisseurCadre = 2;

  explicit DelegueNoms(QObject* parent = nullptr);

  void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace arbolys::ui
