/*
 * Wraps QFileDialog. executer takes a queued test name, or shows a dialog set up from the filter
 * string, the default suffix and the remembered name. A non-empty result gains the extension if it
 * has none, and is offered again next time.
 */
#include "ui/dialogs/DialogueFichier.h"

#include <QFileDialog>
#include <QFileInfo>

namespace arbolys::ui {

DialogueFichier::DialogueFichier(Genre genre, const QString& filtre, const QString& extension)
    : genre_(genre), filtre_(filtre), extension_(extension) {}

QStringList DialogueFichier::filtresQt() const {
  // "Fichier texte|*.txt" becomes Qt's "Fichier texte (*.txt)"; more pairs, more filters.
  const QStringList morceaux = filtre_.split('|');
  // A string that is not label/pattern pairs, such as "*.txt" alone or three pieces, is given to
  // Qt as a single filter.
  if (morceaux.size() < 2 || morceaux.size() % 2 != 0) return {filtre_};
  QStringList filtres;
  // Example: "Clé|*.txt *.cle|Tous les fichiers|*" gives "Clé (*.txt *.cle)" and "Tous les
  // fichiers (*)".
  for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) filtres << morceaux[i] + " (" + morceaux[i + 1] + ")";
  return filtres;
}

QString DialogueFichier::executer(QWidget* parent) {
  QString choisi;
  if (const auto r = reponses().prendre()) {
    choisi = *r;
  } else if (!reponses().modeTest()) {
    QFileDialog dialogue(parent);
    dialogue.setNameFilters(filtresQt());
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
  // A cancel, whether real or a queued empty name, leaves the remembered name as it was.
  if (!choisi.isEmpty()) {
    // Only a name with no suffix gains the extension: with "txt", "cle" becomes "cle.txt" while
    // "cle.bak" is kept. Queued test names go through this too.
    if (genre_ == Enregistrer && QFileInfo(choisi).suffix().isEmpty() && !extension_.isEmpty())
      choisi += "." + extension_;
    nom_ = choisi;
  }
  return choisi;
}

}  // namespace arbolys::ui
