// "Aller à la ligne n°": a zero-based line number between 0 and the maximum set by the caller.
#pragma once

#include <QDialog>

#include "ui/dialogs/ReponsesDeTest.h"

class QSpinBox;
class QPushButton;

namespace arbolys::ui {

class TAllerLigne : public QDialog, public AvecReponsesDeTest<TAllerLigne> {
  Q_OBJECT
 public:
  explicit TAllerLigne(QWidget* parent = nullptr);

  // Sets the bounds 0..maximum (a negative maximum counts as 0) and the starting value,
  // brought inside the bounds.
  void preparer(int maximum, int depart);
  int ligne() const;
  void fixerLigne(int ligne);
  // 1 for "Ok" (also Enter), 2 for "Annuler" or the close box.
  int executer();

  QSpinBox* champ() const { return LigneGo_; }

 private:
  QSpinBox* LigneGo_ = nullptr;
  QPushButton* boutonOk_ = nullptr;
  QPushButton* boutonAnnuler_ = nullptr;
};

}  // namespace arbolys::ui
