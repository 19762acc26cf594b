#include "dialogs/TCleBase.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "app/Conversion.h"

namespace arbolys::ui {

namespace {
constexpr int kPoliceMin = 7;
constexpr int kPoliceMax = 30;
constexpr int kPoliceDepart = 10;  // 10 points: the 13 pixels of the first font at 96 dpi
}  // namespace

TCleBase::TCleBase(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Clé de base"));
  resize(696, 480);

  auto* panneau = new QWidget(this);
  panneau->setFixedHeight(29);
  TrackBar1_ = new QSlider(Qt::Horizontal, panneau);
  TrackBar1_->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1_->setRange(kPoliceMin, kPoliceMax);
  TrackBar1_->setValue(kPoliceDepart);
  auto* lignePanneau = new QVBoxLayout(panneau);
  lignePanneau->setContentsMargins(4, 0, 4, 0);
  lignePanneau->addWidget(TrackBar1_);

  cle_ = new QPlainTextEdit(this);
  cle_->setObjectName(QStringLiteral("cle"));
  cle_->setReadOnly(true);
  cle_->setLineWrapMode(QPlainTextEdit::NoWrap);
  cle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(13);
  cle_->setFont(police);

  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  colonne->addWidget(panneau);
  colonne->addWidget(cle_, 1);

  connect(TrackBar1_, &QSlider::valueChanged, this, &TCleBase::TrackBar1Change);
}

void TCleBase::afficherLignes(const std::vector<std::string>& cle) {
  cle_->clear();
  cle_->setPlainText(versQStringList(cle).join(QLatin1Char('\n')));
}

void TCleBase::TrackBar1Change(int position) {
  QFont police = cle_->font();
  police.setPointSize(position);
  cle_->setFont(police);
}

}  // namespace arbolys::ui
