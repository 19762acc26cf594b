/*
 * Draws the header of the entries and exits table as three stacked rows per section: a black title
 * band spanning the section's pair of columns, its heading on grey, and its error count. All text
 * comes from the model's header data; with no model the rows are drawn without text.
 */
#include "ui/analysis/EnteteEntreesSorties.h"

#include <QPainter>

#include "ui/analysis/ModeleEntreesSorties.h"

namespace arbolys::ui {

namespace {
// Three rows of HauteurLigne give the fixed 48-pixel height set in the constructor and returned by
// sizeHint.
constexpr int LignesEntete = 3;
const QColor GrisFixe(212, 208, 200);
const QColor Trait(128, 128, 128);

void ecrire(QPainter* peintre, const QRect& r, const QColor& encre, const QString& texte) {
  peintre->setPen(encre);
  peintre->drawText(r.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
}
}  // namespace

EnteteEntreesSorties::EnteteEntreesSorties(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setSectionsMovable(false);
  setHighlightSections(false);
  setDefaultSectionSize(55);
  setMinimumSectionSize(8);
  setFixedHeight(LignesEntete * HauteurLigne);
}

QSize EnteteEntreesSorties::sizeHint() const {
  QSize s = QHeaderView::sizeHint();
  s.setHeight(LignesEntete * HauteurLigne);
  return s;
}

void EnteteEntreesSorties::paintSection(QPainter* peintre, const QRect& rect, int section) const {
  peintre->save();
  peintre->setFont(font());
  const QRect r0(rect.x(), rect.y(), rect.width(), HauteurLigne);
  peindreTitre(peintre, r0, section);
  peindreEntete(peintre, r0.translated(0, HauteurLigne), section);
  peindreCompte(peintre, r0.translated(0, 2 * HauteurLigne), section);
  peintre->restore();
}

// Both columns of a pair paint the whole heading, so that it stays whole whichever of them
// is repainted.
QRect EnteteEntreesSorties::rectanglePaire(const QRect& rect, int section) const {
  // For section 5 the pair starts at 4 and spans sections 4 and 5; when the last section has an
  // even number and stands alone, the band covers only it. Positions are in viewport coordinates,
  // so the band follows horizontal scrolling.
  const int premiere = section - section % 2;
  const int gauche = sectionViewportPosition(premiere);
  int largeur = sectionSize(premiere);
  if (premiere + 1 < count()) largeur += sectionSize(premiere + 1);
  return QRect(gauche, rect.y(), largeur, rect.height());
}

void EnteteEntreesSorties::peindreTitre(QPainter* peintre, const QRect& rect, int section) const {
  const QRect paire = rectanglePaire(rect, section);
  peintre->fillRect(paire, Qt::black);
  peintre->setPen(Qt::white);
  peintre->drawRect(paire.adjusted(0, 0, -1, -1));
  // Each column asks for the title under its own section number, so the band reads the same from
  // both columns only when the model gives the pair one title.
  const QString titre =
      model() ? model()->headerData(section, Qt::Horizontal, ModeleEntreesSorties::RoleTitre).toString() : QString();
  // The clip keeps a long title inside its pair, and it is lifted before the next rows are
  // painted.
  peintre->setClipRect(paire);
  ecrire(peintre, paire, Qt::white, titre);
  peintre->setClipping(false);
}

void EnteteEntreesSorties::peindreEntete(QPainter* peintre, const QRect& rect, int section) const {
  peintre->fillRect(rect, GrisFixe);
  peintre->setPen(Trait);
  peintre->drawRect(rect.adjusted(0, 0, -1, -1));
  const QString entete = model() ? model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
  ecrire(peintre, rect, Qt::black, entete);
}

void EnteteEntreesSorties::peindreCompte(QPainter* peintre, const QRect& rect, int section) const {
  const QVariant compte =
      model() ? model()->headerData(section, Qt::Horizontal, ModeleEntreesSorties::RoleCompte) : QVariant();
  // No count (or no model) leaves plain grey; a count of 0 is green with no text; a count of 3
  // gives red with "3 erreurs" in yellow.
  if (!compte.isValid()) {
    peintre->fillRect(rect, GrisFixe);
  } else if (compte.toInt() == 0) {
    peintre->fillRect(rect, ModeleEntreesSorties::vert());
  } else {
    peintre->fillRect(rect, ModeleEntreesSorties::rouge());
    ecrire(peintre, rect, ModeleEntreesSorties::jaune(), tr("%1 erreurs").arg(compte.toInt()));
  }
  peintre->setPen(Trait);
  peintre->drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace arbolys::ui
