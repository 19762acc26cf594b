/*
 * Shows the help HTML in a QTextBrowser inside a window of its own. The folder comes from a test
 * override, then the install locations, then the built-in resource; the English page is used when
 * the interface is in English and it exists. ouvrir jumps to the "contexte-N" anchor. Opened from
 * a modal dialog, the window reparents itself to that dialog and watches for the dialog's Hide
 * event, then returns to the owner kept in proprietaire_.
 */
#include "ui/dialogs/FenetreAide.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/Langue.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/FermetureEchap.h"

namespace arbolys::ui {

namespace {
// Context numbers outside 1..8 open at the first anchor.
constexpr int kPremierContexte = 1;
constexpr int kDernierContexte = 8;

QString& dossierImpose() {
  static QString dossier;
  return dossier;
}

QString fichierDans(const QString& dossier) { return QDir(dossier).filePath(QStringLiteral("index.html")); }

// The help built into the program.
const QString DossierRessource = QStringLiteral(":/help");

// Resource paths like ":/help/index.html" become "qrc:/help/index.html" URLs; other paths become
// file URLs.
QUrl adresseDe(const QString& fichier) {
  if (fichier.startsWith(QStringLiteral(":/"))) return QUrl(QStringLiteral("qrc") + fichier);
  return QUrl::fromLocalFile(fichier);
}
}  // namespace

FenetreAide::FenetreAide(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Aide d'Arbolys"));
  resize(760, 560);
  navigateur_ = new QTextBrowser(this);
  navigateur_->setObjectName(QStringLiteral("aide"));
  navigateur_->setOpenExternalLinks(true);
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->addWidget(navigateur_);
  fermerParEchap(this);
}

QString FenetreAide::dossierAide() {
  if (!dossierImpose().isEmpty()) return dossierImpose();
  const QString programme = QCoreApplication::applicationDirPath();
  // Tried in order: the share folder of an installed layout, then a help folder beside the
  // program. A folder counts only if it holds index.html.
  const QStringList candidats = {
      QDir::cleanPath(programme + QStringLiteral("/../share/arbolys/help")),
      QDir::cleanPath(programme + QStringLiteral("/help")),
  };
  for (const QString& dossier : candidats)
    if (QFileInfo::exists(fichierDans(dossier))) return dossier;
  return DossierRessource;
}

QString FenetreAide::fichierAide() {
  const QString dossier = dossierAide();
  // In English, en/index.html under the chosen folder is used when it exists; otherwise the French
  // index is used.
  if (langueCourante() == Langue::Anglais) {
    const QString anglais = fichierDans(QDir(dossier).filePath(QStringLiteral("en")));
    if (QFileInfo::exists(anglais)) return anglais;
  }
  return fichierDans(dossier);
}

void FenetreAide::fixerDossierAide(const QString& dossier) { dossierImpose() = dossier; }

void FenetreAide::ouvrir(int contexte) {
  const QString fichier = fichierAide();
  // Checked first, so a missing file shows an error instead of an empty window.
  if (!QFileInfo(fichier).isFile()) {
    BoiteMessage::erreur(parentWidget(),
                         tr("Le fichier d'aide est introuvable : %1").arg(QDir::toNativeSeparators(fichier)));
    return;
  }
  if (contexte < kPremierContexte || contexte > kDernierContexte) contexte = kPremierContexte;
  QUrl adresse = adresseDe(fichier);
  adresse.setFragment(QStringLiteral("contexte-%1").arg(contexte));
  navigateur_->setSource(adresse);
  suivreDialogueModal();
  // Centred only when not yet shown, so an open help window stays where the user put it.
  if (!isVisible()) centrerSurSonProprietaire();
  show();
  raise();
  activateWindow();
}

// A modal dialog blocks every window but its own: asked from one (F1 on a field), the help
// becomes that dialog's window for as long as it is open, above it and taking input, then goes
// back to its owner where it stands, with its page.
void FenetreAide::suivreDialogueModal() {
  QWidget* modal = QApplication::activeModalWidget();
  // Nothing to do without a modal dialog, or when the modal widget is this window or already its
  // parent.
  if (modal == nullptr || modal == this || modal == parentWidget()) return;
  // The owner is recorded only when leaving it, not when moving from one dialog to another, so
  // Hide always returns the window to its first owner.
  if (dialogueSuivi_ == nullptr) proprietaire_ = parentWidget();
  if (dialogueSuivi_ != nullptr) dialogueSuivi_->removeEventFilter(this);
  dialogueSuivi_ = modal;
  modal->installEventFilter(this);
  changerDeParent(modal);
}

void FenetreAide::changerDeParent(QWidget* parent) {
  const QRect place = geometry();
  const bool visible = isVisible();
  // setParent hides the widget, so its place and visibility are saved first and restored after.
  // Passing windowFlags keeps it a separate window.
  setParent(parent, windowFlags());
  if (visible) {
    setGeometry(place);
    show();
  }
}

// Opened over the window that asked for it, title bar in view.
void FenetreAide::centrerSurSonProprietaire() {
  const QWidget* proprietaire = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (proprietaire == nullptr || !proprietaire->isVisible()) return;
  QRect cadre(QPoint(0, 0), size());
  cadre.moveCenter(proprietaire->frameGeometry().center());
  if (const QScreen* ecran = proprietaire->screen()) {
    const QRect bureau = ecran->availableGeometry();
    // Only the top and left are kept on the desktop, which keeps the title bar in view; the window
    // may run past the bottom or right.
    cadre.moveTop(std::max(cadre.top(), bureau.top()));
    cadre.moveLeft(std::max(cadre.left(), bureau.left()));
  }
  move(cadre.topLeft());
}

bool FenetreAide::eventFilter(QObject* objet, QEvent* evenement) {
  // Closing the followed dialog hides it, which sends the help back to its recorded owner.
  if (objet == dialogueSuivi_ && evenement->type() == QEvent::Hide) {
    dialogueSuivi_->removeEventFilter(this);
    dialogueSuivi_ = nullptr;
    changerDeParent(proprietaire_);
  }
  return QWidget::eventFilter(objet, evenement);
}

}  // namespace arbolys::ui
