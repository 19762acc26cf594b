// File dialogs that remember the last name chosen in each, with a seam for the tests: a test
// queues the next names (an empty name is a cancel) and no dialog is shown.
#pragma once

#include <QString>

class QWidget;

namespace arbolys::ui {

class DialogueFichier {
 public:
  enum Genre { Ouvrir, Enregistrer };
  // `filtre` in the form "Fichier texte|*.txt"; `extension` is added when the name has none.
  DialogueFichier(Genre genre, const QString& filtre, const QString& extension);

  // The chosen name, or an empty text when the user cancels.
  QString executer(QWidget* parent);
  QString nomFichier() const { return nom_; }
  void fixerNomFichier(const QString& nom) { nom_ = nom; }

  // Test seam.
  static void ajouterReponse(const QString& nom);
  static void activerModeTest(bool actif);  // with no queued name, a cancel

 private:
  Genre genre_;
  QString filtre_;
  QString extension_;
  QString nom_;
};

}  // namespace arbolys::ui
