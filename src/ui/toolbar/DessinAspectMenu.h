// How a line of the dialog's "Aspect du menu" list looks: gaps and dividers as their text, a
// command as its picture followed by its command name.
#pragma once

#include <QStyledItemDelegate>

namespace arbolys::ui {

class ListeImages;

class DessinAspectMenu final : public QStyledItemDelegate {
 public:
  explicit DessinAspectMenu(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

  void fixerImages(const ListeImages* images) { images_ = images; }

  static constexpr int HauteurLigne = 16;

  void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const ListeImages* images_ = nullptr;
};

}  // namespace arbolys::ui
