#include "ui/dialogs/DialogueFichier.h"

#include <QFileDialog>
#include <QFileInfo>
#include <deque>

namespace arbolys::ui {

namespace {
std::deque<QString>& reponses() {
  static std::deque<QString> r;
  return r;
}
bool& modeTest() {
  static bool actif = false;
  return actif;
}
}  // namespace

DialogueFichier::DialogueFichier(Genre genre, const QString& filtre, const QString& extension)
    : genre_(genre), filtre_(filtre), extension_(extension) {}

QString DialogueFichier::executer(QWidget* parent) {
  QString choisi;
  if (!reponses().empty()) {
    choisi = reponses().front();
    reponses().pop_front();
  } else if (!modeTest()) {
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
    if (dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty()) choisi = dialogue.selectedFiles().first();
  }
  if (!choisi.isEmpty()) {
    if (genre_ == Enregistrer && QFileInfo(choisi).suffix().isEmpty() && !extension_.isEmpty()) choisi += "." + extension_;
    nom_ = choisi;
  }
  return choisi;
}

void DialogueFichier::ajouterReponse(const QString& nom) { reponses().push_back(nom); }
void DialogueFichier::activerModeTest(bool actif) { modeTest() = actif; }

}  // namespace arbolys::ui
