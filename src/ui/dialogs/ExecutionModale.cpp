/*
 * Reduces every outcome to two codes, so a queued test answer and a real dialog answer alike.
 */
#include "ui/dialogs/ExecutionModale.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QLineEdit>

#include "ui/dialogs/Centrage.h"

namespace arbolys::ui {

int executerModal(QDialog& dialogue, ReponsesDeTest<int>& reponses, QWidget* champ, bool toutSelectionner) {
  if (auto r = reponses.prendre()) return *r;
  if (reponses.modeTest()) return 2;
  centrerSurBureau(&dialogue);
  if (champ) {
    champ->setFocus();
    if (toutSelectionner) {
      if (auto* ligne = qobject_cast<QLineEdit*>(champ)) ligne->selectAll();
      if (auto* nombre = qobject_cast<QAbstractSpinBox*>(champ)) nombre->selectAll();
    }
  }
  // Only QDialog::Accepted (1) counts as confirmed; a reject, a close or any other done() code
  // gives 2.
  return dialogue.exec() == 1 ? 1 : 2;
}

}  // namespace arbolys::ui
