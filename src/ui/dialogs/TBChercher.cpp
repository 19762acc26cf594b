/*
 * Builds the find dialog: a text field with Ok and Annuler in a fixed-size window. executer runs
 * it modally through executerModal together with this class's test answer queue; Ok ends it with 1
 * and Annuler with 2, and aChercher reads the field afterwards.
 */
#include "ui/dialogs/TBChercher.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/ExecutionModale.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

TBChercher::TBChercher(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(tr("BChercher"));
  setFixedSize(356, 147);

  AChercher_ = new QLineEdit(this);
  AChercher_->setObjectName(QStringLiteral("AChercher"));
  boutonOk_ = new QPushButton(tr("Ok"), this);
  // As the default button, Ok is what Enter in the field presses.
  boutonOk_->setDefault(true);
  boutonAnnuler_ = new QPushButton(tr("Annuler"), this);
  // Annuler opts out of auto-default, so focus on it never takes over Enter.
  boutonAnnuler_->setAutoDefault(false);

  auto* champ = new QHBoxLayout;
  champ->addWidget(new QLabel(tr("Cherhcer :"), this));
  champ->addWidget(AChercher_, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(boutonOk_);
  boutons->addWidget(boutonAnnuler_);
  boutons->addStretch(1);
  auto* colonne = new QVBoxLayout(this);
  colonne->addStretch(1);
  colonne->addLayout(champ);
  colonne->addStretch(1);
  colonne->addLayout(boutons);

  // The field is not reset on closing, so its text is still there at the next executer.
  connect(boutonOk_, &QPushButton::clicked, this, [this] { done(1); });
  connect(boutonAnnuler_, &QPushButton::clicked, this, [this] { done(2); });
}

QString TBChercher::aChercher() const { return AChercher_->text(); }
void TBChercher::fixerAChercher(const QString& texte) { AChercher_->setText(texte); }

int TBChercher::executer() { return executerModal(*this, reponses(), AChercher_, true); }

}  // namespace arbolys::ui
