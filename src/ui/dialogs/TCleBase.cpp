/*
 * Shows the source key read-only in a non-wrapping text view beneath a font-size slider.
 * afficherLignes replaces the whole text, moving the slider sets the view's font size in points,
 * and the window centres on its parent at its first showing only.
 */
#include "ui/dialogs/TCleBase.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/common/Conversion.h"
#include "ui/dialogs/Centrage.h"
#include "ui/dialogs/FermetureEchap.h"
#include "ui/dialogs/PanneauTaillePolice.h"

namespace arbolys::ui {

TCleBase::TCleBase(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Clé de base"));
  resize(696, 480);

  const PanneauTaillePolice haut = creerPanneauTaillePolice(this);
  QWidget* panneau = haut.panneau;
  TrackBar1_ = haut.TrackBar1;

  cle_ = new QPlainTextEdit(this);
  cle_->setObjectName(QStringLiteral("cle"));
  cle_->setReadOnly(true);
  cle_->setLineWrapMode(QPlainTextEdit::NoWrap);
  cle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont police(QStringLiteral("Arial"));
  // Starts at 13 pixels; the slider's first move switches to point sizes, 10 points matching those
  // 13 pixels at 96 dpi.
  police.setPixelSize(13);
  cle_->setFont(police);

  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  colonne->addWidget(panneau);
  colonne->addWidget(cle_, 1);

  connect(TrackBar1_, &QSlider::valueChanged, this, &TCleBase::TrackBar1Change);
  fermerParEchap(this);
}

void TCleBase::showEvent(QShowEvent* e) {
  // place_ keeps later showings where the user left the window.
  if (!place_) {
    place_ = true;
    centrerSurParent(this);
  }
  QWidget::showEvent(e);
}

void TCleBase::afficherLignes(const std::vector<std::string>& cle) {
  cle_->clear();
  // The lines are joined with newlines and set in a single setPlainText call, so the document is
  // built once.
  cle_->setPlainText(versQStringList(cle).join(QLatin1Char('\n')));
}

void TCleBase::TrackBar1Change(int position) {
  QFont police = cle_->font();
  // Only the size changes; the rest of the font is kept.
  police.setPointSize(position);
  cle_->setFont(police);
}

}  // namespace arbolys::ui
