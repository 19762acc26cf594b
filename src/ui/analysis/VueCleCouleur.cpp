/*
 * A list view of the key's lines in colour, one row per line, backed by a ModeleLignesCouleur that
 * it owns. remplir hands the key, line numbers and kinds to the model, sizes every row to the
 * widest of the longest lines, then puts back the cursor row and both scroll positions. Mouse
 * presses and keys emit curseurPlace so the window can follow the cursor.
 */
#include "ui/analysis/VueCleCouleur.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"

namespace arbolys::ui {

namespace {
// A proportional font can make a line with fewer bytes wider than the longest: measuring a
// handful of the longest lines covers that without measuring the whole key.
constexpr std::size_t LignesMesurees = 24;
// Pixels added to the widest measured line, so the last character is not cut off at the right
// edge.
constexpr int MargeDroite = 8;
}  // namespace

VueCleCouleur::VueCleCouleur(QWidget* parent) : QListView(parent), modele_(new ModeleLignesCouleur(this)) {
  setModel(modele_);
  // Every row gets the one size set by ajusterTailleLignes, so the view does not ask each row for
  // its size.
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
}

void VueCleCouleur::remplir(std::shared_ptr<const arbolys::Cle> cle, std::vector<std::size_t> lignes,
                            std::vector<arbolys::GenreLigne> genres, const CouleursOptions& couleurs) {
  // The cursor and scroll positions are read before the model changes, so a refresh keeps the
  // user's place.
  const int courante = ligneDuCurseur();
  const int haut = verticalScrollBar()->value();
  const int gauche = horizontalScrollBar()->value();
  modele_->fixer(std::move(cle), std::move(lignes), std::move(genres), couleurs);
  ajusterTailleLignes();
  // The cursor only comes back if that row still exists. For example, a cursor on row 40 is
  // dropped when the new key has 30 rows.
  if (courante >= 0 && courante < modele_->rowCount()) {
    selectionModel()->setCurrentIndex(modele_->index(courante), QItemSelectionModel::ClearAndSelect);
  }
  // The layout is redone first, so the saved scroll values are applied to ranges that match the
  // new lines.
  doItemsLayout();
  verticalScrollBar()->setValue(haut);
  horizontalScrollBar()->setValue(gauche);
}

void VueCleCouleur::vider() {
  modele_->vider();
  ajusterTailleLignes();
}

int VueCleCouleur::ligneDuCurseur() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() : -1;
}

void VueCleCouleur::ajusterTailleLignes() {
  const QFontMetrics mesure(font());
  int largeur = 0;
  for (const int rang : modele_->rangsLesPlusLongs(LignesMesurees)) {
    largeur = std::max(largeur, mesure.horizontalAdvance(ligneAffichee(modele_->ligne(rang))));
  }
  // One pixel is added to the font height, so rows do not touch.
  modele_->fixerTailleLigne(QSize(largeur + MargeDroite, mesure.height() + 1));
}

void VueCleCouleur::changeEvent(QEvent* e) {
  QListView::changeEvent(e);
  if (e->type() == QEvent::FontChange) {
    ajusterTailleLignes();
    doItemsLayout();
  }
}

void VueCleCouleur::mousePressEvent(QMouseEvent* e) {
  QListView::mousePressEvent(e);
  emit curseurPlace();
}

void VueCleCouleur::keyPressEvent(QKeyEvent* e) {
  QListView::keyPressEvent(e);
  // At the press, only keys that produce text signal. The release signals for every key.
  if (!e->text().isEmpty()) emit curseurPlace();
}

void VueCleCouleur::keyReleaseEvent(QKeyEvent* e) {
  QListView::keyReleaseEvent(e);
  emit curseurPlace();
}

}  // namespace arbolys::ui
