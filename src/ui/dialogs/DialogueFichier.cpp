#include "ui/dialogs/DialogueFichier.h"

#include <QFileDialog>
#include <QFileInfo>

namespace arbolys::ui {

DialogueFichier::DialogueFichier(Genre genre, const QString& filtre, const QString& extension)
    : genre_(genre), filtre_(filtre), extension_(extension) {}

QString DialogueFichier::executer(QWidget* parent) {
  QString choisi;
  if (const auto r = reponses().prendre()) {
    choisi = *r;
  } else if (!reponses().modeTest()) {
    // "Fichier texte|*.txt" becomes Qt's "Fichier texte (*.txt)".
    const auto morceaux = filtre_.split('|');
    const QString filtreQt = morceaux.size() == 2 ? morceaux[0] + " (" + morceaux[1] + ")" : filtre_;
    QFileDialog dialogue(parent);
    dialogue.setNameFilter(filtreQt);
    dialogue.setDefaultSuffix(extension_);
    if (!nom_.isEmpty()) dialogue.selectFile(nom_);
    if (genre_ == Enregistrer) {
      dialogue.setAcceptMode(QFileDialog::AcceptSave);
      dialogue.setFileMode(QFileDialog::AnyFile);
      // The overwrite question is the program's own ("Ce ficher existe déjà.  L'écraser ?").
      dialogue.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
      dialogue.setAcceptMode(QFileDialog::AcceptOpen);
      dialogue.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty())
      choisi = dialogue.selectedFiles().first();
  }
  if (!choisi.isEmpty()) {
    if (genre_ == Enregistrer && QFileInfo(choisi).suffix().isEmpty() && !extension_.isEmpty())
      choisi += "." + extension_;
    nom_ = choisi;
  }
  return choisi;
}

}  // namespace arbolys::ui
