/*
 * Asks about a line of the key that probably holds an error. The lines before and after appear as
 * plain-text labels, the line itself in an editable field, and beneath them the line as it will
 * read once corrected. demander fills the window, then takes a queued test answer, returns
 * Abandonner in test mode when there is none, or runs the dialog modally. Only Corriger copies the
 * field back into the caller's phrase. The window stays on top of other windows and is centred on
 * the desktop only once.
 */
#include "ui/dialogs/TErreur.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "ui/common/BulleTexte.h"
#include "ui/dialogs/Centrage.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

namespace {
// Key lines are shown as they are: a "<" in a line is text, never markup.
// A long line wraps over at most three lines (the whole of it in the tooltip), so the dialog
// keeps one size whatever the lines it shows.
QLabel* etiquetteDeLigne(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Ignored width: a long unbroken line cannot widen the dialog, which takes whatever width the
  // layout gives it.
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  l->setFixedHeight(3 * l->fontMetrics().lineSpacing() + 2);
  return l;
}

void montrerLigne(QLabel* etiquette, const QString& ligne) {
  etiquette->setText(ligne);
  // The tooltip carries the whole line through bulleTexte, since the label may cut it off.
  etiquette->setToolTip(bulleTexte(ligne));
}

// A frame that calls back after each resize, so the field inside it, which has no layout, can be
// placed by hand.
class PanneauPhrase : public QFrame {
 public:
  PanneauPhrase(QWidget* parent, std::function<void()> redimensionne)
      : QFrame(parent), redimensionne_(std::move(redimensionne)) {}

 protected:
  void resizeEvent(QResizeEvent* evenement) override {
    // The base class runs first so that the frame's new size is in place when the callback reads
    // it.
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
  setWindowTitle(tr("Erreur probable sur ligne ..."));
  resize(640, 300);

  Label1_ =
      new QLabel(tr("Cette ligne comporte peut être une erreur pour le renvois, merci de la corriger si besoin"), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setWordWrap(true);
  auto* ecart = new QFrame(this);
  ecart->setFixedHeight(24);
  ecart->setFrameShape(QFrame::NoFrame);

  avant_ = etiquetteDeLigne(this, "avant");
  Panel1_ = new PanneauPhrase(this, [this] { Panel1Resize(); });
  Panel1_->setObjectName(QStringLiteral("Panel1"));
  Panel1_->setFrameShape(QFrame::StyledPanel);
  // A child of the panel with no layout: Panel1Resize alone gives it its place.
  phrase_ = new QLineEdit(Panel1_);
  phrase_->setObjectName(QStringLiteral("phrase"));
  // Twelve pixels taller than the field, leaving six above and six below once Panel1Resize centres
  // it.
  Panel1_->setFixedHeight(phrase_->sizeHint().height() + 12);
  Apres_ = etiquetteDeLigne(this, "Apres");
  correction_ = etiquetteDeLigne(this, "correction");

  Corriger_ = new QPushButton(tr("Corriger"), this);
  Corriger_->setObjectName(QStringLiteral("Corriger"));
  Corriger_->setDefault(true);
  Abandonner_ = new QPushButton(tr("Abandonner"), this);
  Abandonner_->setObjectName(QStringLiteral("Abandonner"));
  Abandonner_->setAutoDefault(false);
  Abandon_ = new QPushButton(tr("Abandon total"), this);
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
  // Each button ends the dialog with its ChoixErreur value as an int; demander reads that int
  // back.
  connect(Corriger_, &QPushButton::clicked, this, [this] { done(static_cast<int>(arbolys::ChoixErreur::Corriger)); });
  connect(Abandonner_, &QPushButton::clicked, this,
          [this] { done(static_cast<int>(arbolys::ChoixErreur::Abandonner)); });
  connect(Abandon_, &QPushButton::clicked, this,
          [this] { done(static_cast<int>(arbolys::ChoixErreur::AbandonTotal)); });
}

// Recomputed on each keystroke; suite_ is appended but never part of the editable text.
void TErreur::phraseChange(const QString& texte) { montrerLigne(correction_, texte + suite_); }

void TErreur::montrerDebutDeLaPhrase() {
  // Deselect first, then put the cursor at 0, so that a line longer than the field shows its head.
  phrase_->deselect();
  phrase_->setCursorPosition(0);
}

void TErreur::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // Centred the first time only: from one line to the next the dialog stays where it is.
  if (!place_) {
    centrerSurBureau(this);
    place_ = true;
  }
  // The start of the line ("16,16 $"), where the renvoi to fix stands, in view; nothing
  // selected that one keystroke would erase. Again once the window has taken the focus.
  montrerDebutDeLaPhrase();
  // The timer is tied to this dialog, so the call is dropped if the dialog is destroyed first.
  QTimer::singleShot(0, this, &TErreur::montrerDebutDeLaPhrase);
}

void TErreur::Panel1Resize() {
  // Ten pixels from each side and centred vertically: a 620×34 panel with a 22-pixel field gives x
  // 10, y 6, width 600.
  phrase_->setGeometry(10, (Panel1_->height() - phrase_->sizeHint().height()) / 2, Panel1_->width() - 20,
                       phrase_->sizeHint().height());
}

void TErreur::remplir(const QString& avant, const QString& phrase, const QString& apres) {
  montrerLigne(avant_, avant);
  phrase_->setText(phrase);
  montrerLigne(correction_, phrase + suite_);  // also when the text is the same as before
  montrerLigne(Apres_, apres);
  montrerDebutDeLaPhrase();
}

arbolys::ChoixErreur TErreur::demander(const QString& avant, QString& phrase, const QString& apres,
                                       const QString& suite) {
  // Stored before remplir, because both remplir and phraseChange append it.
  suite_ = suite;
  remplir(avant, phrase, apres);
  // The default covers test mode with an empty queue, where no window appears.
  arbolys::ChoixErreur choix = arbolys::ChoixErreur::Abandonner;
  if (auto r = reponses().prendre()) {
    choix = r->choix;
    // Corriger with an empty phraseCorrigee keeps the phrase as shown, so the caller gets back the
    // text it sent.
    if (choix == arbolys::ChoixErreur::Corriger && !r->phraseCorrigee.isEmpty()) phrase_->setText(r->phraseCorrigee);
  } else if (!reponses().modeTest()) {
    phrase_->setFocus();
    // exec's result is compared with Corriger and AbandonTotal; any other result leaves
    // Abandonner.
    int resultat = exec();
    if (resultat == static_cast<int>(arbolys::ChoixErreur::Corriger)) choix = arbolys::ChoixErreur::Corriger;
    if (resultat == static_cast<int>(arbolys::ChoixErreur::AbandonTotal)) choix = arbolys::ChoixErreur::AbandonTotal;
  }
  // Read from the field, so a typed correction and a queued one come back the same way.
  if (choix == arbolys::ChoixErreur::Corriger) phrase = phrase_->text();
  return choix;
}

void TErreur::ajouterReponse(arbolys::ChoixErreur choix, const QString& phraseCorrigee) {
  // Declared in TErreur, this overload hides the base class's ajouterReponse, so callers pass the
  // choice and the phrase separately.
  reponses().ajouter({choix, phraseCorrigee});
}

}  // namespace arbolys::ui
