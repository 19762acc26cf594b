#include "ui/dialogs/TAllerLigne.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialogs/ExecutionModale.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

TAllerLigne::TAllerLigne(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(tr("Aller à la ligne n°"));
  setFixedSize(273, 121);

  QFont grand = font();
  grand.setPixelSize(16);
  auto* etiquette = new QLabel(tr("Aller à la ligne n°"), this);
  etiquette->setFont(grand);
  // The field only takes whole numbers within its bounds: a figure typed beyond them is
  // refused as it is typed, and on leaving the field an unfinished text falls back to the
  // last valid number. With a maximum of 0 (an empty key) it holds 0.
  LigneGo_ = new QSpinBox(this);
  LigneGo_->setObjectName(QStringLiteral("LigneGo"));
  LigneGo_->setFont(grand);
  LigneGo_->setRange(0, 0);
  LigneGo_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  LigneGo_->setMinimumWidth(90);
  boutonOk_ = new QPushButton(tr("Ok"), this);
  boutonOk_->setDefault(true);
  boutonAnnuler_ = new QPushButton(tr("Annuler"), this);
  boutonAnnuler_->setAutoDefault(false);

  auto* champ = new QHBoxLayout;
  champ->addWidget(etiquette);
  champ->addWidget(LigneGo_, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(boutonOk_);
  boutons->addWidget(boutonAnnuler_);
  boutons->addStretch(1);
  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(champ);
  colonne->addStretch(1);
  colonne->addLayout(boutons);

  connect(boutonOk_, &QPushButton::clicked, this, [this] {
    LigneGo_->interpretText();
    done(1);
  });
  connect(boutonAnnuler_, &QPushButton::clicked, this, [this] { done(2); });
}

void TAllerLigne::preparer(int maximum, int depart) {
  LigneGo_->setRange(0, std::max(0, maximum));
  fixerLigne(depart);
}

int TAllerLigne::ligne() const { return LigneGo_->value(); }

void TAllerLigne::fixerLigne(int ligne) {
  LigneGo_->setValue(std::clamp(ligne, LigneGo_->minimum(), LigneGo_->maximum()));
}

int TAllerLigne::executer() { return executerModal(*this, reponses(), LigneGo_, true); }

}  // namespace arbolys::ui
