/*
 * Holds the two texts of a replace command in a fixed-size box. "Remplace" ends it with 1 and
 * "Annuler" with 2. The fields are never cleared, so one instance keeps its texts between uses.
 * `fixerTextes` can prefill them.
 */
#include "ui/dialogs/TRemplacerPar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/ExecutionModale.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

TRemplacerPar::TRemplacerPar(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(tr("Remplacer ... par ..."));
  setFixedSize(255, 174);

  Remplacer_ = new QLineEdit(this);
  Remplacer_->setObjectName(QStringLiteral("Remplacer"));
  Par_ = new QLineEdit(this);
  Par_->setObjectName(QStringLiteral("Par"));
  boutonRemplace_ = new QPushButton(tr("Remplace"), this);
  boutonAnnuler_ = new QPushButton(tr("Annuler"), this);
  // Neither button answers Enter: a replacement over the whole key is never launched by
  // accident while typing.
  for (QPushButton* b : {boutonRemplace_, boutonAnnuler_}) {
    // Dialog push buttons are auto-default unless told otherwise, so both flags are cleared to
    // keep Enter from pressing either one.
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(new QLabel(tr("Remplacer"), this));
  colonne->addWidget(Remplacer_);
  colonne->addWidget(new QLabel(tr("Par"), this));
  colonne->addWidget(Par_);
  // The stretch pushes the buttons to the bottom of the fixed-size box.
  colonne->addStretch(1);
  auto* boutons = new QHBoxLayout;
  // Stretches on both sides centre the two buttons.
  boutons->addStretch(1);
  boutons->addWidget(boutonRemplace_);
  boutons->addWidget(boutonAnnuler_);
  boutons->addStretch(1);
  colonne->addLayout(boutons);

  connect(boutonRemplace_, &QPushButton::clicked, this, [this] { done(1); });
  connect(boutonAnnuler_, &QPushButton::clicked, this, [this] { done(2); });
}

QString TRemplacerPar::remplacer() const { return Remplacer_->text(); }
QString TRemplacerPar::par() const { return Par_->text(); }

void TRemplacerPar::fixerTextes(const QString& remplacer, const QString& par) {
  Remplacer_->setText(remplacer);
  Par_->setText(par);
}

int TRemplacerPar::executer() { return executerModal(*this, reponses(), Remplacer_); }

}  // namespace arbolys::ui
