/*
 * Chooses the folder for the program's own files in three steps. A test folder, when set, wins.
 * Next comes the program's folder when it exists, is writable and is not an installation.
 * Otherwise the user's standard location of the given kind is used, created when missing.
 */
#include "ui/common/DossierFichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace arbolys::ui {

namespace {
QString& dossierDeTest() {
  // An empty text means no test folder is set.
  static QString dossier;
  return dossier;
}
}  // namespace

void fixerDossierFichiersPourTests(const QString& dossier) { dossierDeTest() = dossier; }

bool programmeInstalle() {
  const QString programme = QCoreApplication::applicationDirPath();
  // For example, a program in /usr/bin counts as installed when /usr/share/arbolys is a folder.
  return !programme.isEmpty() && QFileInfo(programme + QStringLiteral("/../share/arbolys")).isDir();
}

QString dossierFichiersProgramme(QStandardPaths::StandardLocation repli) {
  if (!dossierDeTest().isEmpty()) return QDir::cleanPath(dossierDeTest());
  const QString programme = QCoreApplication::applicationDirPath();
  const QFileInfo info(programme);
  if (!programme.isEmpty() && info.isDir() && info.isWritable() && !programmeInstalle())
    return QDir::cleanPath(programme);
  const QString utilisateur = QStandardPaths::writableLocation(repli);
  // Whether mkpath succeeds is not checked; the path is returned either way.
  QDir().mkpath(utilisateur);
  return QDir::cleanPath(utilisateur);
}

QString cheminFichierProgramme(const QString& nom, QStandardPaths::StandardLocation repli) {
  QString dossier = dossierFichiersProgramme(repli);
  // For example, "/tmp/x" and "/tmp/x/" both give "/tmp/x/Arbolys.ini".
  if (!dossier.endsWith('/')) dossier += '/';
  return dossier + nom;
}

}  // namespace arbolys::ui
