/*
 * Picks the folder for the toolbar settings file and builds its path from it. The program's folder
 * is kept only when it is non-empty, an existing directory and writable.
 */
#include "ui/toolbar/EmplacementReglages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace arbolys::ui {

QString dossierReglages(const QString& dossierProgramme) {
  const QFileInfo info(dossierProgramme);
  if (!dossierProgramme.isEmpty() && info.isDir() && info.isWritable()) return QDir::cleanPath(dossierProgramme);
  const QString configuration = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(configuration);
  return QDir::cleanPath(configuration);
}

QString cheminReglagesBarre(const QString& dossierProgramme) {
  QString dossier = dossierReglages(dossierProgramme);
  // A separator is added only when the cleaned folder does not already end with one.
  if (!dossier.endsWith(QLatin1Char('/'))) dossier += QLatin1Char('/');
  return dossier + QStringLiteral("Arbolys.ini");
}

}  // namespace arbolys::ui
