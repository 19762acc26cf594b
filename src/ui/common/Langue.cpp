/*
 * Chooses and installs the interface language. The start language is the one saved under
 * Interface/Langue in the INI file, else one read from locale variables, else English.
 * installerLangue takes out the translators of the previous language, then sets the engine's
 * language, Qt's own translations and the default locale. Only for English does it load the
 * program's own translation from resources. The installed language, a forced file path and the
 * translators live in function-local statics.
 */
#include "ui/common/Langue.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <cerrno>
#include <memory>
#include <vector>

#include "core/text/Traduction.h"
#include "ui/common/Conversion.h"
#include "ui/common/DossierFichiers.h"
#include "ui/common/TraductionsQt.h"

namespace arbolys::ui {

namespace {

const char* const CleLangue = "Interface/Langue";

Langue& langueInstallee() {
  static Langue langue = Langue::Francais;
  return langue;
}

QString& fichierImpose() {
  static QString chemin;
  return chemin;
}

// Owns the installed translators; QCoreApplication uses them while installed, so they must stay
// alive until removed.
std::vector<std::unique_ptr<QTranslator>>& traducteurs() {
  static std::vector<std::unique_ptr<QTranslator>> liste;
  return liste;
}

void ajouterTraducteur(const QString& fichier, const QString& dossier) {
  auto traducteur = std::make_unique<QTranslator>();
  // When the file fails to load, no translator is installed and the program's own texts stay
  // untranslated.
  if (!traducteur->load(fichier, dossier)) return;
  QCoreApplication::installTranslator(traducteur.get());
  traducteurs().push_back(std::move(traducteur));
}

}  // namespace

QString codeLangue(Langue langue) { return langue == Langue::Francais ? QStringLiteral("fr") : QStringLiteral("en"); }

std::optional<Langue> langueDuCode(const QString& code) {
  const QString c = code.trimmed();
  if (c.isEmpty()) return std::nullopt;
  // Any non-empty code not starting with "fr" counts as English. For example, "fr_CA.UTF-8" gives
  // French, while "de_DE" and "C" give English.
  return c.startsWith(QStringLiteral("fr"), Qt::CaseInsensitive) ? Langue::Francais : Langue::Anglais;
}

Langue langueDuSysteme() {
  // The first non-empty variable decides. With LC_ALL unset and LANG=fr_FR.UTF-8, the result is
  // French.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString valeur = qEnvironmentVariable(variable);
    if (!valeur.isEmpty()) return langueDuCode(valeur).value_or(Langue::Anglais);
  }
  return Langue::Anglais;
}

QString fichierLangue() {
  if (!fichierImpose().isEmpty()) return fichierImpose();
  return cheminFichierProgramme(QStringLiteral("Arbolys Langue.ini"), QStandardPaths::AppConfigLocation);
}

void fixerFichierLangue(const QString& chemin) { fichierImpose() = chemin; }

namespace {

// True when `chemin` is a regular file (or a link to one) or nothing at all: QSettings opens the
// file to read it, and would wait forever on a named pipe.
bool ordinaireOuAbsent(const QString& chemin) {
  struct stat etat {};
  // A missing file is accepted; any other stat failure, such as no permission, counts as not
  // ordinary.
  if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0) return errno == ENOENT;
  return S_ISREG(etat.st_mode);
}

}  // namespace

std::optional<Langue> langueEnregistree() {
  if (!ordinaireOuAbsent(fichierLangue())) return std::nullopt;
  QSettings reglages(fichierLangue(), QSettings::IniFormat);
  // With no saved value, the empty text gives nullopt, so the caller falls back to the system's
  // language.
  return langueDuCode(reglages.value(QLatin1String(CleLangue)).toString());
}

bool enregistrerLangue(Langue langue) {
  if (!ordinaireOuAbsent(fichierLangue())) return false;
  QSettings reglages(fichierLangue(), QSettings::IniFormat);
  reglages.setValue(QLatin1String(CleLangue), codeLangue(langue));
  reglages.sync();
  // False when the path is not an ordinary file or the write fails.
  return reglages.status() == QSettings::NoError;
}

Langue langueDeDemarrage() { return langueEnregistree().value_or(langueDuSysteme()); }

void installerLangue(Langue langue) {
  // Removed from the application before clear() deletes them, so Qt never keeps a pointer to a
  // deleted translator.
  for (auto& traducteur : traducteurs()) QCoreApplication::removeTranslator(traducteur.get());
  traducteurs().clear();
  langueInstallee() = langue;
  traduction::fixerLangue(langue == Langue::Francais ? traduction::Langue::Francais : traduction::Langue::Anglais);
  const QString code = codeLangue(langue);
  // Qt's own texts (file, font and colour dialogs, standard buttons) in the same language.
  const QLocale locale =
      langue == Langue::Francais ? QLocale(QLocale::French, QLocale::France) : QLocale(QLocale::English);
  installerTraductionsQt(locale);
  // Numbers, dates and file sizes that Qt writes itself (the file dialogs: "KiB", not "Kio")
  // follow the interface's language too.
  QLocale::setDefault(locale);
  if (langue == Langue::Anglais) ajouterTraducteur(QStringLiteral("arbolys_en"), QStringLiteral(":/i18n"));
}

Langue langueCourante() { return langueInstallee(); }

QString messageMoteur(const std::string& texteCp1252) { return versQString(traduction::traduireCp1252(texteCp1252)); }

}  // namespace arbolys::ui
