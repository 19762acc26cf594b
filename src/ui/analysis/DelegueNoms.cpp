#include "ui/analysis/DelegueNoms.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace arbolys::ui {

DelegueNoms::DelegueNoms(QObject* parent) : QStyledItemDelegate(parent) {}

void DelegueNoms::paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QColor fond = index.data(Qt::BackgroundRole).value<QBrush>().color();
  const QColor encre = index.data(Qt::ForegroundRole).value<QBrush>().color();
  peintre->save();
  peintre->fillRect(option.rect, fond);
  peintre->setPen(encre);
  peintre->setFont(option.font);
  peintre->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
  if (option.state & QStyle::State_Selected) {
    peintre->setPen(QPen(encre, 1, Qt::DotLine));
    peintre->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
  peintre->restore();
}

QSize DelegueNoms::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return QSize(1, HauteurElement);
}

}  // namespace arbolys::ui
