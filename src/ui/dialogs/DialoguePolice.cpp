/*
 * Embeds Qt's font chooser as a child widget above a row holding a colour button and OK/Cancel.
 * The colour is kept in couleur_ and shown as a 16×16 swatch on the button. choix reads the
 * chooser's current font together with that colour. choisir returns a queued test answer, or runs
 * the dialog modally and gives nothing on cancel.
 */
#include "ui/dialogs/DialoguePolice.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace arbolys::ui {

DialoguePolice::DialoguePolice(const QFont& police, const QColor& couleur, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Police"));
  // Qt's own font chooser, inside this dialog, without its buttons.
  police_ = new QFontDialog(police, this);
  police_->setObjectName(QStringLiteral("choixPolice"));
  // The chooser has no buttons because this dialog's own box confirms. It is not native, since a
  // native dialog cannot be laid out as a widget.
  police_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // Widget flags make the chooser a child laid out inside this dialog instead of a window of its
  // own.
  police_->setWindowFlags(Qt::Widget);

  boutonCouleur_ = new QPushButton(tr("Couleur ..."), this);
  boutonCouleur_->setObjectName(QStringLiteral("couleur"));
  // Not auto-default, so Enter goes to OK even when the colour button has focus.
  boutonCouleur_->setAutoDefault(false);
  connect(boutonCouleur_, &QPushButton::clicked, this, &DialoguePolice::choisirCouleur);

  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* bas = new QHBoxLayout;
  bas->addWidget(boutonCouleur_);
  bas->addStretch(1);
  bas->addWidget(boutons);
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(police_, 1);
  colonne->addLayout(bas);
  // Comes after the button is created, because fixerCouleur draws the swatch on it.
  fixerCouleur(couleur);
}

void DialoguePolice::fixerCouleur(const QColor& couleur) {
  couleur_ = couleur;
  QPixmap echantillon(16, 16);
  echantillon.fill(couleur);
  boutonCouleur_->setIcon(QIcon(echantillon));
}

void DialoguePolice::choisirCouleur() {
  const QColor choisie = QColorDialog::getColor(couleur_, this, tr("Couleur"));
  // An invalid colour means the colour dialog was cancelled; the previous colour and swatch stay.
  if (choisie.isValid()) fixerCouleur(choisie);
}

ChoixPolice DialoguePolice::choix() const { return {police_->currentFont(), couleur_}; }

std::optional<ChoixPolice> DialoguePolice::choisir(QWidget* parent, const QFont& police, const QColor& couleur) {
  // A queued nullopt is a queued cancel.
  if (auto r = reponses().prendre()) return *r;
  if (reponses().modeTest()) return std::nullopt;
  DialoguePolice dialogue(police, couleur, parent);
  if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
  return dialogue.choix();
}

}  // namespace arbolys::ui
