/*
 * Shows the run's history as a list, one line per row, with every row sized to the widest line so
 * the list scrolls sideways instead of cutting lines. Setting or refreshing the model, and each
 * move of the font slider, recompute that size through `ajusterTailleLignes`. Copying works from
 * the right-click menu and from Ctrl+C. Both paths go through `copierSelection`, which joins the
 * selected lines in row order.
 */
#include "ui/dialogs/THistorique.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListView>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/Conversion.h"
#include "ui/dialogs/PanneauTaillePolice.h"
#include "ui/dialogs/ModeleHistorique.h"
#include "ui/dialogs/ExecutionModale.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

THistorique::THistorique(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Historique des modifications"));
  setSizeGripEnabled(true);
  resize(696, 480);

  // The slider comes from the shared font-size panel and is kept so its moves reach
  // `TrackBar1Change`.
  const PanneauTaillePolice haut = creerPanneauTaillePolice(this);
  QWidget* panneau = haut.panneau;
  TrackBar1_ = haut.TrackBar1;

  modele_ = new ModeleHistorique(this);
  histo_ = new QListView(this);
  histo_->setObjectName(QStringLiteral("histo"));
  // The view measures one row and reuses that size for all rows, which matches the single size
  // `ajusterTailleLignes` gives the model.
  histo_->setUniformItemSizes(true);
  histo_->setWordWrap(false);
  // Lines are never shortened with an ellipsis; their full width comes from the longest line and
  // the always-on horizontal scroll bar.
  histo_->setTextElideMode(Qt::ElideNone);
  histo_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  histo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  histo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  histo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  histo_->setModel(modele_);
  // A 13-pixel size to start; the first slider move replaces it with a point size.
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(13);
  histo_->setFont(police);

  // Catches key presses before the view, so Ctrl+C can be taken over in `eventFilter`.
  histo_->installEventFilter(this);
  auto* copier = new QAction(tr("Copier"), histo_);
  connect(copier, &QAction::triggered, this, &THistorique::copierSelection);
  auto* toutSelectionner = new QAction(tr("Tout sélectionner"), histo_);
  connect(toutSelectionner, &QAction::triggered, histo_, &QListView::selectAll);
  histo_->addAction(copier);
  histo_->addAction(toutSelectionner);
  // The right-click menu lists exactly the two actions added to `histo_` above.
  histo_->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  colonne->addWidget(panneau);
  colonne->addWidget(histo_, 1);

  connect(TrackBar1_, &QSlider::valueChanged, this, &THistorique::TrackBar1Change);
}

void THistorique::fixerHistorique(const arbolys::Historique* historique) {
  modele_->fixerHistorique(historique);
  ajusterTailleLignes();
}

void THistorique::rafraichir() {
  modele_->rafraichir();
  ajusterTailleLignes();
}

// Width is the drawn length of the longest line, with each tab counted as eight spaces, plus three
// average characters and 8 pixels. For example, a 400-pixel line at an average width of 7 gives
// 400 + 21 + 8 = 429. With no rows it is just 3 × average + 8.
void THistorique::ajusterTailleLignes() {
  QFontMetrics mesure(histo_->font());
  int largeur = 0;
  if (modele_->rowCount() > 0) {
    QString plusLongue = modele_->index(modele_->ligneLaPlusLongue()).data().toString();
    // Tabs are drawn at tab stops: count each as a generous blank run.
    plusLongue.replace(QLatin1Char('\t'), QStringLiteral("        "));
    largeur = mesure.horizontalAdvance(plusLongue);
  }
  modele_->fixerTailleLigne(QSize(largeur + 3 * mesure.averageCharWidth() + 8, mesure.height() + 2));
  // Forces the view to lay out its rows again with the new size.
  histo_->doItemsLayout();
}

int THistorique::executer() {
  // Reloads before showing, so snapshots added since the last showing appear.
  rafraichir();
  return executerModal(*this, reponses());
}

QString THistorique::texteSelectionne() const {
  QModelIndexList choisies = histo_->selectionModel()->selectedIndexes();
  // Selected indexes come in the order they were selected; sorting by row puts the lines top to
  // bottom.
  std::sort(choisies.begin(), choisies.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList lignes;
  lignes.reserve(choisies.size());
  for (const QModelIndex& i : choisies) lignes << i.data().toString();
  return lignes.join(QLatin1Char('\n'));
}

void THistorique::copierSelection() const {
  // With nothing selected, the clipboard keeps its earlier contents.
  if (!histo_->selectionModel()->hasSelection()) return;
  QApplication::clipboard()->setText(texteSelectionne());
}

bool THistorique::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == histo_ && evenement->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evenement)->matches(QKeySequence::Copy)) {
    copierSelection();
    // Returning true stops the view from handling Ctrl+C itself.
    return true;
  }
  return QDialog::eventFilter(objet, evenement);
}

void THistorique::TrackBar1Change(int position) {
  QFont police = histo_->font();
  // Setting a point size replaces the pixel size from the constructor; the slider position is the
  // point size.
  police.setPointSize(position);
  histo_->setFont(police);
  ajusterTailleLignes();
}

}  // namespace arbolys::ui
