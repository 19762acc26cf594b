/*
 * Picks the folder for files kept beside the program: the executable's folder when Qt reports it
 * as a writable directory, otherwise the per-user application data location, created when missing.
 */
#include "app/DossierFichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace arbolys::ui {

QString dossierFichiersProgramme() {
  const QString programme = QCoreApplication::applicationDirPath();
  const QFileInfo info(programme);
  if (!programme.isEmpty() && info.isDir() && info.isWritable()) return QDir::cleanPath(programme);
  const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(donnees);
  return QDir::cleanPath(donnees);
}

QString cheminFichierProgramme(const QString& nom) {
  QString dossier = dossierFichiersProgramme();
  // A separator is added only when the folder lacks one.
  if (!dossier.endsWith('/')) dossier += '/';
  return dossier + nom;
}

}  // namespace arbolys::ui
