#include "ui/dialogs/TErreur.h"

#include <QEvent>
#include <functional>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/Centrage.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

namespace {
// Key lines are shown as they are: a "<" in a line is text, never markup.
QLabel* etiquetteDeLigne(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  return l;
}

class PanneauPhrase : public QFrame {
 public:
  PanneauPhrase(QWidget* parent, std::function<void()> redimensionne)
      : QFrame(parent), redimensionne_(std::move(redimensionne)) {}

 protected:
  void resizeEvent(QResizeEvent* evenement) override {
    QFrame::resizeEvent(evenement);
    redimensionne_();
  }

 private:
  std::function<void()> redimensionne_;
};
}  // namespace

TErreur::TErreur(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Erreur probable sur ligne ..."));
  resize(640, 300);

  Label1_ = new QLabel(
      QStringLiteral("Cette ligne comporte peut être une erreur pour le renvois, merci de la corriger si besoin"),
      this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setWordWrap(true);
  auto* ecart = new QFrame(this);
  ecart->setFixedHeight(24);
  ecart->setFrameShape(QFrame::NoFrame);

  avant_ = etiquetteDeLigne(this, "avant");
  Panel1_ = new PanneauPhrase(this, [this] { Panel1Resize(); });
  Panel1_->setObjectName(QStringLiteral("Panel1"));
  Panel1_->setFrameShape(QFrame::StyledPanel);
  phrase_ = new QLineEdit(Panel1_);
  phrase_->setObjectName(QStringLiteral("phrase"));
  Panel1_->setFixedHeight(phrase_->sizeHint().height() + 12);
  Apres_ = etiquetteDeLigne(this, "Apres");
  correction_ = etiquetteDeLigne(this, "correction");

  Corriger_ = new QPushButton(QStringLiteral("Corriger"), this);
  Corriger_->setObjectName(QStringLiteral("Corriger"));
  Corriger_->setDefault(true);
  Abandonner_ = new QPushButton(QStringLiteral("Abandonner"), this);
  Abandonner_->setObjectName(QStringLiteral("Abandonner"));
  Abandonner_->setAutoDefault(false);
  Abandon_ = new QPushButton(QStringLiteral("Abandon total"), this);
  Abandon_->setObjectName(QStringLiteral("Abandon"));
  Abandon_->setAutoDefault(false);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(Corriger_);
  boutons->addWidget(Abandonner_);
  boutons->addWidget(Abandon_);
  boutons->addStretch(1);
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(Label1_);
  colonne->addWidget(ecart);
  colonne->addWidget(avant_);
  colonne->addWidget(Panel1_);
  colonne->addWidget(Apres_);
  colonne->addStretch(1);
  colonne->addWidget(correction_);
  colonne->addLayout(boutons);

  connect(phrase_, &QLineEdit::textChanged, this, &TErreur::phraseChange);
  connect(Corriger_, &QPushButton::clicked, this, [this] { done(static_cast<int>(arbolys::ChoixErreur::Corriger)); });
  connect(Abandonner_, &QPushButton::clicked, this,
          [this] { done(static_cast<int>(arbolys::ChoixErreur::Abandonner)); });
  connect(Abandon_, &QPushButton::clicked, this,
          [this] { done(static_cast<int>(arbolys::ChoixErreur::AbandonTotal)); });
}

void TErreur::phraseChange(const QString& texte) { correction_->setText(texte); }

void TErreur::Panel1Resize() {
  phrase_->setGeometry(10, (Panel1_->height() - phrase_->sizeHint().height()) / 2, Panel1_->width() - 20,
                       phrase_->sizeHint().height());
}

void TErreur::remplir(const QString& avant, const QString& phrase, const QString& apres) {
  avant_->setText(avant);
  phrase_->setText(phrase);
  correction_->setText(phrase);  // also when the text is the same as before
  Apres_->setText(apres);
}

arbolys::ChoixErreur TErreur::demander(const QString& avant, QString& phrase, const QString& apres) {
  remplir(avant, phrase, apres);
  arbolys::ChoixErreur choix = arbolys::ChoixErreur::Abandonner;
  if (auto r = reponses().prendre()) {
    choix = r->choix;
    if (choix == arbolys::ChoixErreur::Corriger && !r->phraseCorrigee.isEmpty()) phrase_->setText(r->phraseCorrigee);
  } else if (!reponses().modeTest()) {
    centrerSurBureau(this);
    phrase_->setFocus();
    int resultat = exec();
    if (resultat == static_cast<int>(arbolys::ChoixErreur::Corriger)) choix = arbolys::ChoixErreur::Corriger;
    if (resultat == static_cast<int>(arbolys::ChoixErreur::AbandonTotal)) choix = arbolys::ChoixErreur::AbandonTotal;
  }
  if (choix == arbolys::ChoixErreur::Corriger) phrase = phrase_->text();
  return choix;
}

void TErreur::ajouterReponse(arbolys::ChoixErreur choix, const QString& phraseCorrigee) {
  reponses().ajouter({choix, phraseCorrigee});
}

}  // namespace arbolys::ui
