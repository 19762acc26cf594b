/*
 * Shows one line of the key between its neighbours and asks what to do with it. The dialog has a
 * fixed size and shows three read-only lines, with the middle one in blue, above a panel of four
 * choice buttons and a checkbox. demander() fills the lines from the question and resets the
 * stored choice. It then returns a queued test answer if there is one, returns Fermer in test
 * mode, or else runs the dialog modally. Each button goes through choisir(), which records its
 * choice and ends exec(). demander() then returns that choice.
 */
#include "ui/actions/TRetourLigne.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/Conversion.h"
#include "ui/dialogs/Centrage.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

using arbolys::ChoixLigneSansNumero;

namespace {
// A line of the key, shown as text (never as markup) and wrapped when long.
QLabel* etiquetteDeLigne(QWidget* parent, const char* nom, bool italique, int pixels) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setMargin(4);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont police = l->font();
  police.setItalic(italique);
  police.setPixelSize(pixels);
  l->setFont(police);
  // Without auto-fill the white Window colour set below is never painted, and the label shows the
  // dialog's own background.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  return l;
}

QPushButton* bouton(QWidget* parent, const QString& texte, const char* nom) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromLatin1(nom));
  // With auto-default off, a focused button does not take Enter, so Enter keeps going to the one
  // default button, "Remarque".
  b->setAutoDefault(false);
  return b;
}
}  // namespace

TRetourLigne::TRetourLigne(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(tr("Que faire ?"));
  setFixedSize(657, 419);

  auto* titre = new QLabel(tr("Que faire de cette ligne (ligne bleue)"), this);
  QFont gras = titre->font();
  gras.setBold(true);
  titre->setFont(gras);
  auto* separation = new QFrame(this);
  separation->setFrameShape(QFrame::HLine);
  separation->setFrameShadow(QFrame::Sunken);

  Ligne_avant_ = etiquetteDeLigne(this, "Ligne_avant", true, 13);
  ligne_ = etiquetteDeLigne(this, "ligne", false, 17);
  // The blue text matches the title's "ligne bleue" and marks the line the question is about.
  QPalette bleu = ligne_->palette();
  bleu.setColor(QPalette::WindowText, Qt::blue);
  ligne_->setPalette(bleu);
  Ligne_apres_ = etiquetteDeLigne(this, "Ligne_apres", true, 13);

  auto* panneau = new QFrame(this);
  panneau->setFrameShape(QFrame::StyledPanel);
  Supprimer_ = bouton(panneau, tr("Supprimer"), "Supprimer");
  Remonter_ = bouton(panneau, tr("Remonter"), "Remonter");
  MemeNb_ = bouton(panneau, tr("Même nurméro que précédent"), "MemeNb");
  Remarque_ = bouton(panneau, tr("Remarque"), "Remarque");
  Remarque_->setDefault(true);
  Conserver_ = new QCheckBox(tr("Conserver après sélection"), panneau);
  Conserver_->setObjectName(QStringLiteral("Conserver"));
  auto* grille = new QGridLayout(panneau);
  grille->addWidget(Supprimer_, 0, 0);
  grille->addWidget(Remonter_, 1, 0);
  grille->addWidget(MemeNb_, 0, 1);
  grille->addWidget(Remarque_, 1, 1);
  grille->addWidget(Conserver_, 0, 2, 2, 1, Qt::AlignCenter);
  grille->setColumnStretch(0, 1);
  grille->setColumnStretch(1, 1);
  grille->setColumnStretch(2, 1);

  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(titre);
  colonne->addWidget(separation);
  colonne->addWidget(Ligne_avant_, 1);
  colonne->addWidget(ligne_, 1);
  colonne->addWidget(Ligne_apres_, 1);
  colonne->addWidget(panneau);

  connect(Supprimer_, &QPushButton::clicked, this, &TRetourLigne::SupprimerClick);
  connect(Remonter_, &QPushButton::clicked, this, &TRetourLigne::RemonterClick);
  connect(MemeNb_, &QPushButton::clicked, this, &TRetourLigne::MemeNbClick);
  connect(Remarque_, &QPushButton::clicked, this, &TRetourLigne::RemarqueClick);
}

ChoixLigneSansNumero TRetourLigne::demander(const arbolys::QuestionLigneSansNumero& question) {
  Ligne_avant_->setText(versQString(question.avant));
  ligne_->setText(versQString(question.ligne));
  Ligne_apres_->setText(versQString(question.apres));
  // The question's index is kept as an int, for callers to read back through tag().
  tag_ = static_cast<int>(question.index);
  // Both moves depend on a line existing above, so one flag drives both buttons.
  Remonter_->setEnabled(question.remonterPermis);
  MemeNb_->setEnabled(question.remonterPermis);
  // Closing the dialog by its frame never calls choisir(). Resetting here makes such a close
  // return Fermer rather than the answer to the previous question.
  choix_ = ChoixLigneSansNumero::Fermer;

  // A queued test answer is returned without showing the dialog. In test mode with nothing queued,
  // the result is Fermer.
  if (auto r = reponses().prendre()) return *r;
  if (reponses().modeTest()) return ChoixLigneSansNumero::Fermer;
  centrerSurBureau(this);
  Remarque_->setFocus();
  exec();
  return choix_;
}

void TRetourLigne::decocherConserver() { Conserver_->setChecked(false); }

void TRetourLigne::choisir(ChoixLigneSansNumero choix) {
  choix_ = choix;
  // The result code of done() is not read. demander() returns choix_ once exec() comes back.
  done(1);
}

void TRetourLigne::SupprimerClick() { choisir(ChoixLigneSansNumero::Supprimer); }
void TRetourLigne::RemonterClick() { choisir(ChoixLigneSansNumero::Remonter); }
void TRetourLigne::MemeNbClick() { choisir(ChoixLigneSansNumero::MemeNumero); }
void TRetourLigne::RemarqueClick() { choisir(ChoixLigneSansNumero::Remarque); }

}  // namespace arbolys::ui
