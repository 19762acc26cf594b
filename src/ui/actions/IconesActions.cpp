/*
 * Draws the dialog's 16×16 icons in code on a transparent pixmap with an antialiased QPainter.
 * noeud and deplacement each take a fresh canvas, choose the shapes from their enum value and wrap
 * the finished pixmap in a QIcon. Folders, the sheet and the arrows are built from rectangles,
 * polygons and lines at fixed coordinates within that square.
 */
#include "ui/actions/IconesActions.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace arbolys::ui::icones {

namespace {

constexpr int Taille = 16;

QPixmap toile() {
  QPixmap p(Taille, Taille);
  p.fill(Qt::transparent);
  return p;
}

// A closed folder for a top group, an open one for a sub-group.
void dessinerDossier(QPainter& p, bool ouvert) {
  const QColor bord(150, 110, 20);
  p.setPen(bord);
  p.setBrush(QColor(240, 200, 90));
  // With a 1-pixel pen, the .5 coordinates put the outline on pixel centres, so the edges stay
  // sharp despite antialiasing.
  p.drawRect(QRectF(1.5, 4.5, 13, 9));
  p.drawRect(QRectF(1.5, 2.5, 5, 2));
  if (ouvert) {
    p.setBrush(QColor(255, 228, 140));
    // The lighter flap is drawn over the lower body, which makes the folder look open.
    p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
  }
}

// A leaf: a sheet with a folded corner and two lines of text.
void dessinerFeuille(QPainter& p) {
  p.setPen(QColor(60, 90, 60));
  p.setBrush(Qt::white);
  p.drawPolygon(
      QPolygonF({QPointF(3.5, 1.5), QPointF(10.5, 1.5), QPointF(13.5, 4.5), QPointF(13.5, 14.5), QPointF(3.5, 14.5)}));
  p.setPen(QColor(40, 140, 40));
  p.drawLine(QPointF(5.5, 7.5), QPointF(11.5, 7.5));
  p.drawLine(QPointF(5.5, 10.5), QPointF(11.5, 10.5));
}

// Draws a triangle whose tip is at (8, pointe) and whose base lies 6 px away, below the tip for an
// upward arrow: pointe 3 upward puts the base at y 9, where the stem of Haut begins.
void fleche(QPainter& p, bool versLeHaut, qreal pointe) {
  const qreal base = versLeHaut ? pointe + 6 : pointe - 6;
  p.drawPolygon(QPolygonF({QPointF(8, pointe), QPointF(2.5, base), QPointF(13.5, base)}));
}

}  // namespace

QIcon noeud(Noeud genre) {
  QPixmap pixmap = toile();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (genre) {
    case Noeud::Groupe: dessinerDossier(p, false); break;
    case Noeud::SousGroupe: dessinerDossier(p, true); break;
    case Noeud::Feuille: dessinerFeuille(p); break;
  }
  return QIcon(pixmap);
}

QIcon deplacement(Deplacement genre) {
  QPixmap pixmap = toile();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor bleu(30, 70, 170);
  // Shapes are filled with no outline; the Efface case sets its own red pen and draws lines
  // instead.
  p.setPen(Qt::NoPen);
  p.setBrush(bleu);
  switch (genre) {
    case Deplacement::Debut:
      // Debut is a bar at the top, an arrow from y 5 to y 11 and a stem from y 11 to y 15.
      p.drawRect(QRectF(2.5, 2, 11, 2));
      fleche(p, true, 5);
      p.drawRect(QRectF(6.5, 11, 3, 4));
      break;
    case Deplacement::Haut:
      fleche(p, true, 3);
      p.drawRect(QRectF(6.5, 9, 3, 5));
      break;
    case Deplacement::Efface:
      p.setPen(QPen(QColor(190, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    case Deplacement::Bas:
      p.drawRect(QRectF(6.5, 2, 3, 5));
      // A downward tip at 13 puts the base at y 7, where the stem drawn from y 2 ends.
      fleche(p, false, 13);
      break;
    case Deplacement::Fin:
      p.drawRect(QRectF(6.5, 1, 3, 4));
      fleche(p, false, 11);
      p.drawRect(QRectF(2.5, 12, 11, 2));
      break;
  }
  return QIcon(pixmap);
}

}  // namespace arbolys::ui::icones
