/*
 * Paints the text cut at the right with "…" to fit the contents rectangle, and reports a minimum
 * width of zero so that layouts can shrink it.
 */
#include "ui/walk/EtiquetteElidee.h"

#include <QPainter>
#include <QStyle>

namespace arbolys::ui {

QSize EtiquetteElidee::minimumSizeHint() const {
  QSize taille = QLabel::minimumSizeHint();
  // A width of zero lets the layout squeeze the label below its text.
  taille.setWidth(0);
  return taille;
}

void EtiquetteElidee::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  const QRect cadre = contentsRect();
  const QString visible = fontMetrics().elidedText(text(), Qt::ElideRight, cadre.width());
  style()->drawItemText(&peintre, cadre, static_cast<int>(alignment()), palette(), isEnabled(), visible,
                        foregroundRole());
}

}  // namespace arbolys::ui
