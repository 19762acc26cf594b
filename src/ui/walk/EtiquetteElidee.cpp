#include "ui/walk/EtiquetteElidee.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace arbolys::ui {

namespace {
constexpr int LargeurSouhaitee = 120;  // what the label asks for, whatever its text
}

QSize EtiquetteElidee::minimumSizeHint() const {
  QSize taille = QLabel::minimumSizeHint();
  taille.setWidth(0);
  return taille;
}

QSize EtiquetteElidee::sizeHint() const {
  QSize taille = QLabel::sizeHint();
  taille.setWidth(std::min(taille.width(), LargeurSouhaitee));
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
