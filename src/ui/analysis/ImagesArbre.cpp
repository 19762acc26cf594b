/*
 * Draws the tree's three 16-pixel pictures at run time with QPainter on a transparent pixmap, and
 * builds from them one icon per kind that shows the fork while unselected and its own picture when
 * selected.
 */
#include "ui/analysis/ImagesArbre.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <array>

namespace arbolys::ui {

namespace {
constexpr int Cote = 16;

// 0: a couplet, a dark fork; 1: an arrow toward another key, purple; 2: a leaf, blue.
void dessiner(QPainter& p, int numero) {
  p.setRenderHint(QPainter::Antialiasing);
  switch (numero) {
    case 1: {
      p.setPen(QPen(QColor(128, 0, 128), 2));
      p.drawLine(QPointF(3, 8), QPointF(12, 8));
      p.drawLine(QPointF(9, 4.5), QPointF(12.5, 8));
      p.drawLine(QPointF(9, 11.5), QPointF(12.5, 8));
      p.drawRect(QRectF(1.5, 2.5, 3, 11));
      break;
    }
    case 2: {
      QPainterPath feuille;
      feuille.moveTo(3, 13);
      feuille.cubicTo(3, 5, 8, 2, 14, 2);
      feuille.cubicTo(14, 8, 10, 13, 3, 13);
      p.setPen(QPen(QColor(0, 0, 160), 1));
      p.setBrush(QColor(0, 0, 255));
      p.drawPath(feuille);
      break;
    }
    // Picture 0 and any number other than 1 or 2 draw the fork.
    default: {
      p.setPen(QPen(QColor(64, 64, 64), 2));
      p.drawLine(QPointF(3, 8), QPointF(8, 8));
      p.drawLine(QPointF(8, 8), QPointF(13, 3.5));
      p.drawLine(QPointF(8, 8), QPointF(13, 12.5));
      break;
    }
  }
}
}  // namespace

QPixmap ImagesArbre::image(int numero) {
  QPixmap pixmap(Cote, Cote);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  dessiner(p, numero);
  return pixmap;
}

const QIcon& ImagesArbre::icone(int image) {
  // Built once, on the first call, and kept for the rest of the run, so every call returns a
  // reference into the same array.
  static const std::array<QIcon, Nombre> icones = [] {
    std::array<QIcon, Nombre> a;
    for (int i = 0; i < Nombre; ++i) {
      a[static_cast<std::size_t>(i)].addPixmap(ImagesArbre::image(0), QIcon::Normal);
      a[static_cast<std::size_t>(i)].addPixmap(ImagesArbre::image(i), QIcon::Selected);
    }
    return a;
  }();
  // Out-of-range numbers are clamped: icone(5) gives the leaf icon, icone(-1) the fork.
  return icones[static_cast<std::size_t>(std::clamp(image, 0, Nombre - 1))];
}

}  // namespace arbolys::ui
