// "Police": the font of a key, with its colour (the text colour of the key view), both chosen
// in one dialog.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <optional>

#include "ui/dialogs/ReponsesDeTest.h"

class QFontDialog;
class QPushButton;

namespace arbolys::ui {

struct ChoixPolice {
  QFont police;
  QColor couleur;
};

class DialoguePolice final : public QDialog, public AvecReponsesDeTest<DialoguePolice, std::optional<ChoixPolice>> {
  Q_OBJECT
 public:
  DialoguePolice(const QFont& police, const QColor& couleur, QWidget* parent = nullptr);

  // The font and colour confirmed by the user, nothing when the dialog is cancelled. In test
  // mode: the queued answer (nothing queued: cancelled), without showing anything.
  static std::optional<ChoixPolice> choisir(QWidget* parent, const QFont& police, const QColor& couleur);

  ChoixPolice choix() const;
  void fixerCouleur(const QColor& couleur);
  QFontDialog* choixPolice() const { return police_; }
  QPushButton* boutonCouleur() const { return boutonCouleur_; }

 private:
  void choisirCouleur();

  QFontDialog* police_ = nullptr;
  QPushButton* boutonCouleur_ = nullptr;
  QColor couleur_;
};

}  // namespace arbolys::ui
