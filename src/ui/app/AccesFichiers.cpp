/*
 * Connects the windows to the engine's line-file functions. Paths are converted to the system's
 * encoding, the read or write runs through executerEnFond, and a failure or replaced characters
 * become a message box. choisirFichierAEcrire loops between the save dialog and the overwrite
 * question until the user picks a path or gives up.
 */
#include "ui/app/AccesFichiers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "ui/common/Conversion.h"
#include "ui/common/TravailDeFond.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "core/text/FichierLignes.h"

namespace arbolys::ui {

QString questionEcraser() {
  return QCoreApplication::translate("AccesFichiers", "Ce ficher existe déjà.  L'écraser ?");
}

ChoixEnregistrement choisirFichierAEcrire(QWidget* parent, DialogueFichier& dialogue) {
  // Retry loops back to the dialog. Any other answer than Yes or Retry returns an empty path, as a
  // cancelled dialog does.
  while (true) {
    const QString chemin = dialogue.executer(parent);
    if (chemin.isEmpty()) return {};
    if (!QFileInfo::exists(chemin)) return {chemin, false};
    switch (BoiteMessage::ouiAnnulerReessayer(parent, questionEcraser())) {
      case BoiteMessage::Oui: return {chemin, true};
      case BoiteMessage::Reessayer: continue;
      default: return {};
    }
  }
}

std::string cheminSysteme(const QString& chemin) { return QFile::encodeName(chemin).toStdString(); }

std::string nomSansDossier(const QString& chemin) { return versCp1252(QFileInfo(chemin).fileName()); }

std::optional<arbolys::Cle> lireFichier(QWidget* parent, const QString& chemin) {
  // Reading and decoding a large file takes a while: the window repaints meanwhile.
  arbolys::LectureLignes lu;
  // The path is converted here, on the window's thread; the worker only reads `systeme` and fills
  // `lu`, both captured by reference.
  const std::string systeme = cheminSysteme(chemin);
  executerEnFond([&] { lu = arbolys::lireLignes(systeme); });
  if (!lu.reussi) {
    BoiteMessage::erreur(parent, versQString(lu.erreur));
    return std::nullopt;
  }
  // Replaced characters do not make the read fail: the lines are still returned after the notice.
  if (lu.remplaces > 0) {
    BoiteMessage::information(
        parent, QCoreApplication::translate("AccesFichiers",
                                            "Le fichier « %1 » est écrit en UTF-8 : %2 caractère(s) sans équivalent "
                                            "dans le jeu de caractères des clés ont été remplacés par « ? ».")
                    .arg(QFileInfo(chemin).fileName())
                    .arg(lu.remplaces));
  }
  return std::move(lu.lignes);
}

bool ecrireFichier(QWidget* parent, const QString& chemin, const arbolys::Cle& lignes) {
  arbolys::EcritureLignes ecrit;
  const std::string systeme = cheminSysteme(chemin);
  executerEnFond([&] { ecrit = arbolys::ecrireLignes(systeme, lignes); });
  if (!ecrit.reussi) BoiteMessage::erreur(parent, versQString(ecrit.erreur));
  return ecrit.reussi;
}

}  // namespace arbolys::ui
