/*
 * Paints each cell as a flat fill with one line of text, taking both colours from the model and
 * falling back to a white fill and black text when a role gives none.
 */
#include "ui/analysis/DelegueEntreesSorties.h"

#include <QBrush>
#include <QPainter>

namespace arbolys::ui {

DelegueEntreesSorties::DelegueEntreesSorties(QObject* parent) : QStyledItemDelegate(parent) {}

void DelegueEntreesSorties::paint(QPainter* peintre, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const QVariant fond = index.data(Qt::BackgroundRole);
  const QVariant encre = index.data(Qt::ForegroundRole);
  // Saving first keeps the pen and font set here from reaching the next cell painted.
  peintre->save();
  peintre->fillRect(option.rect, fond.isValid() ? fond.value<QBrush>().color() : QColor(Qt::white));
  peintre->setPen(encre.isValid() ? encre.value<QBrush>().color() : QColor(Qt::black));
  peintre->setFont(option.font);
  peintre->drawText(option.rect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data().toString());
  peintre->restore();
}

}  // namespace arbolys::ui
