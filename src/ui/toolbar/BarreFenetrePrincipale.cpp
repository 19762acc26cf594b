/*
 * Owns the image list and the custom toolbar of the main window, and ties the toolbar to the file
 * "Arbolys.ini". On each activation, `FormActivate` works out the file's path. The first time the
 * file exists in a run, it loads the file, deleting and rewriting it from the initial text when it
 * is older than the program. Every path ends by showing the toolbar exactly when the file exists.
 * Failures show a message box, and log lines go to the journal in CP1252.
 */
#include "ui/toolbar/BarreFenetrePrincipale.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <cerrno>
#include <cstdio>

#include "ui/common/Conversion.h"
#include "ui/common/DossierFichiers.h"
#include "ui/dialogs/BoiteMessage.h"
#include "core/report/Journal.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"
#include "ui/toolbar/EmplacementReglages.h"
#include "ui/toolbar/ListeImages.h"
#include "core/toolbar/ReglagesInitiaux.h"
#include "ui/toolbar/TToolBarPerso.h"

namespace arbolys::ui {

namespace {

// The value stored in `tag_` once the opening at activation has been tried.
constexpr int TagOuvert = 1968;

QString messageSuppression(const QString& chemin, int numero) {
  // The system's reason for the errno number follows the translated sentence.
  return BarreFenetrePrincipale::tr("Impossible de supprimer le fichier « %1 » : ").arg(chemin) +
         versQString(arbolys::raisonSysteme(numero));
}

}  // namespace

BarreFenetrePrincipale::BarreFenetrePrincipale(QMainWindow* fenetre, arbolys::Journal& journal)
    : QObject(fenetre),
      fenetre_(fenetre),
      journal_(journal),
      images_(std::make_unique<ListeImages>()),
      barre_(new TToolBarPerso(fenetre)) {
  // Only actions already created when this runs get their pictures.
  images_->appliquerAuxActions(fenetre->findChildren<QAction*>());
  barre_->setImagesMenu(images_.get());
  barre_->setSauvegarde(TToolBarPerso::Automatique);
  barre_->setPopupAccepte(false);
  fenetre->addToolBar(Qt::TopToolBarArea, barre_);
  // Hidden from the window's toolbar menu, so the user cannot bring back a toolbar that has no
  // settings file.
  barre_->toggleViewAction()->setVisible(false);  // shown exactly when the settings file exists
  barre_->hide();
}

// The toolbar is parented to the window. It is deleted here, before `images_` is destroyed,
// because it draws from that list. If the window already deleted it, the QPointer is null and
// nothing happens.
BarreFenetrePrincipale::~BarreFenetrePrincipale() { delete barre_.data(); }

QStringList BarreFenetrePrincipale::INI() { return versQStringList(arbolys::texteInitialBarre()); }

QString BarreFenetrePrincipale::cheminProgramme() const {
  return programme_.isEmpty() ? QCoreApplication::applicationFilePath() : programme_;
}

QString BarreFenetrePrincipale::cheminFichierIni() const {
  // The running program asks the function that also places the trace file, so both files end
  // up side by side; a program given by a test has its settings beside it.
  if (programme_.isEmpty())
    return cheminFichierProgramme(QStringLiteral("Arbolys.ini"), QStandardPaths::AppConfigLocation);
  return cheminReglagesBarre(QFileInfo(programme_).absolutePath());
}

void BarreFenetrePrincipale::journal(const QString& ligne) { journal_.ajouter(versCp1252(ligne)); }

void BarreFenetrePrincipale::montrerSelonFichier(const QString& chemin) {
  barre_->setVisible(QFileInfo::exists(chemin));
}

bool BarreFenetrePrincipale::charger() {
  QString erreur;
  // On failure `ChargerBarre` fills `erreur`, which becomes the message text.
  if (barre_->ChargerBarre(&erreur)) return true;
  BoiteMessage::erreur(fenetre_, erreur);
  return false;
}

bool BarreFenetrePrincipale::reconstruire(const QString& chemin) {
  const arbolys::EcritureLignes e = arbolys::ecrireLignes(chemin.toStdString(), arbolys::texteInitialBarre());
  if (!e.reussi) {
    BoiteMessage::erreur(fenetre_, versQString(e.erreur));
    return false;
  }
  // A successful write that left no file returns true without loading.
  if (!QFileInfo::exists(chemin)) return true;
  return charger();
}

bool BarreFenetrePrincipale::ouvrirALActivation(const QString& chemin) {
  const QDateTime reglages = QFileInfo(chemin).lastModified();
  const QDateTime programme = QFileInfo(cheminProgramme()).lastModified();
  // Equal dates count as up to date, so the file is loaded as it is.
  if (reglages >= programme) return charger();
  // Older than the program: written for another version of the menu, whose positions may name
  // other commands now.
  if (std::remove(QFile::encodeName(chemin).constData()) != 0) {
    BoiteMessage::erreur(fenetre_, messageSuppression(chemin, errno));
    return false;
  }
  return reconstruire(chemin);
}

void BarreFenetrePrincipale::FormActivate() {
  const QString chemin = cheminFichierIni();
  barre_->setFichierIni(chemin);
  // `tag_` makes this run once per program run; later activations only set the path and the
  // visibility.
  if (tag_ == 0 && QFileInfo::exists(chemin)) {
    tag_ = TagOuvert;  // once per run, even when the opening fails
    // The journal is emptied before this attempt's lines are added.
    journal_.vider();
    journal(QStringLiteral("Tentative d'ouvrir :") + chemin);
    if (ouvrirALActivation(chemin)) journal(QStringLiteral("Ouverture réussie"));
  }
  montrerSelonFichier(chemin);
}

void BarreFenetrePrincipale::BarrediconeInitiale1Click() {
  const QString chemin = cheminFichierIni();
  barre_->setFichierIni(chemin);
  // Failure is already reported by a message inside `reconstruire`.
  reconstruire(chemin);
  montrerSelonFichier(chemin);
}

void BarreFenetrePrincipale::Paramtrerlabarredicone1Click() {
  barre_->ParametrerBarre();
  QString erreur;
  // Saving is attempted after every customisation; only a failure shows a message.
  if (!barre_->SauverBarre(&erreur)) BoiteMessage::erreur(fenetre_, erreur);
}

}  // namespace arbolys::ui
