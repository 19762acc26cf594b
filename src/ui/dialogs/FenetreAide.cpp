#include "ui/dialogs/FenetreAide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/common/Langue.h"
#include "ui/dialogs/BoiteMessage.h"

namespace arbolys::ui {

namespace {
constexpr int kPremierContexte = 1;
constexpr int kDernierContexte = 8;

QString& dossierImpose() {
  static QString dossier;
  return dossier;
}

QString fichierDans(const QString& dossier) { return QDir(dossier).filePath(QStringLiteral("index.html")); }

// The help built into the program.
const QString DossierRessource = QStringLiteral(":/help");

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
}

QString FenetreAide::dossierAide() {
  if (!dossierImpose().isEmpty()) return dossierImpose();
  const QString programme = QCoreApplication::applicationDirPath();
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
  if (langueCourante() == Langue::Anglais) {
    const QString anglais = fichierDans(QDir(dossier).filePath(QStringLiteral("en")));
    if (QFileInfo::exists(anglais)) return anglais;
  }
  return fichierDans(dossier);
}

void FenetreAide::fixerDossierAide(const QString& dossier) { dossierImpose() = dossier; }

void FenetreAide::ouvrir(int contexte) {
  const QString fichier = fichierAide();
  if (!QFileInfo(fichier).isFile()) {
    BoiteMessage::erreur(parentWidget(), tr("Le fichier d'aide est introuvable : %1")
                                             .arg(QDir::toNativeSeparators(fichier)));
    return;
  }
  if (contexte < kPremierContexte || contexte > kDernierContexte) contexte = kPremierContexte;
  QUrl adresse = adresseDe(fichier);
  adresse.setFragment(QStringLiteral("contexte-%1").arg(contexte));
  navigateur_->setSource(adresse);
  show();
  raise();
  activateWindow();
}

}  // namespace arbolys::ui
