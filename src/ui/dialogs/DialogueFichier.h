// File dialogs that remember the last name chosen in each, with a seam for the tests: a test
// queues the next names (an empty name is a cancel) and no dialog is shown.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/dialogs/ReponsesDeTest.h"

class QWidget;

namespace arbolys::ui {

class DialogueFichier : public AvecReponsesDeTest<DialogueFichier, QString> {
 public:
  enum Genre { Ouvrir, Enregistrer };
  // `filtre` in the form "Fichier texte|*.txt", or several pairs ("Clé|*.txt *.cle|Tous les
  // fichiers|*"); `extension` is added when the name has none.
  DialogueFichier(Genre genre, const QString& filtre, const QString& extension);

  // The chosen name, or an empty text when the user cancels.
  QString executer(QWidget* parent);
  QString nomFichier() const { return nom_; }
  // The filters as the dialog shows them ("Fichier texte (*.txt)").
  QStringList filtresQt() const;
  void fixerNomFichier(const QString& nom) { nom_ = nom; }

  // Test seam (AvecReponsesDeTest): queued names (an empty one is a cancel); in test mode,
  // with no queued name, a cancel.

 private:
  Genre genre_;
  QString filtre_;
  QString extension_;
  QString nom_;
};

}  // namespace arbolys::ui
