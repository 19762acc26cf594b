#include "ui/analysis/DelegueNoms.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>

namespace arbolys::ui {

DelegueNoms::DelegueNoms(QObject* parent) : QStyledItemDelegate(parent) {}

void DelegueNoms::paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QColor fond = index.data(Qt::BackgroundRole).value<QBrush>().color();
  QColor encre = index.data(Qt::ForegroundRole).value<QBrush>().color();
  const bool choisi = (option.state & QStyle::State_Selected) != 0;
  const QColor selection = option.palette.color(QPalette::Active, QPalette::Highlight);
  // The chosen name is plainly marked in the selection colour. An ordinary name takes it as
  // its background; a name that has its own colours (a broken path, a sub-key) keeps them,
  // framed in the selection colour, so that the mark it carries stays readable.
  const bool ordinaire = fond == QColor(Qt::white);
  if (choisi && ordinaire) {
    fond = selection;
    encre = option.palette.color(QPalette::Active, QPalette::HighlightedText);
  }
  peintre->save();
  peintre->fillRect(option.rect, fond);
  peintre->setPen(encre);
  peintre->setFont(option.font);
  peintre->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
  if (choisi && !ordinaire) {
    const QRect r = option.rect;
    peintre->fillRect(QRect(r.left(), r.top(), EpaisseurCadre, r.height()), selection);
    peintre->fillRect(QRect(r.right() - EpaisseurCadre + 1, r.top(), EpaisseurCadre, r.height()), selection);
    peintre->fillRect(QRect(r.left(), r.top(), r.width(), 1), selection);
    peintre->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), selection);
  }
  peintre->restore();
}

QSize DelegueNoms::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return QSize(1, HauteurElement); }

}  // namespace arbolys::ui
