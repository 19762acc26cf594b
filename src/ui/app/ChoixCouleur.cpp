/*
 * A combo box offering every name from QColor::colorNames(), each with a swatch icon and its
 * QColor as item data; couleur() reads that data back.
 */
#include "ui/app/ChoixCouleur.h"

#include <QPixmap>

namespace arbolys::ui {

namespace {
QIcon echantillon(const QColor& couleur) {
  QPixmap carre(16, 12);
  carre.fill(couleur);
  return QIcon(carre);
}
}  // namespace

ChoixCouleur::ChoixCouleur(const QString& nomInitial, QWidget* parent) : QComboBox(parent) {
  for (const QString& nom : QColor::colorNames()) addItem(echantillon(QColor(nom)), nom, QColor(nom));
  choisir(nomInitial);
}

QColor ChoixCouleur::couleur() const { return currentData().value<QColor>(); }

bool ChoixCouleur::choisir(const QString& nom) {
  // MatchFixedString ignores case, so "Red" selects "red".
  const int i = findText(nom, Qt::MatchFixedString);
  if (i < 0) return false;
  setCurrentIndex(i);
  return true;
}

}  // namespace arbolys::ui
