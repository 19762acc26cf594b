/*
 * Keeps at most one Qt translator installed by this function and replaces it on each call.
 */
#include "ui/common/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace arbolys::ui {

bool installerTraductionsQt(const QLocale& langue) {
  // Owned by the application, so it goes with it.
  static QPointer<QTranslator> installee;
  // The QPointer becomes null if the translator is deleted along with the application, so a
  // dangling one is never removed or deleted twice.
  if (installee) {
    QCoreApplication::removeTranslator(installee);
    delete installee;
  }
  auto* traduction = new QTranslator(QCoreApplication::instance());
  if (!traduction->load(langue, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The previous translator is already gone at this point, so after a failed load Qt's texts
    // stay in English.
    delete traduction;
    return false;
  }
  QCoreApplication::installTranslator(traduction);
  installee = traduction;
  return true;
}

}  // namespace arbolys::ui
