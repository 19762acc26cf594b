// How the small dialogs are run: the answer a test queued, else the cancel answer in test
// mode, else the dialog itself, modal and centred on the desktop, with the keyboard focus on
// `champ` (its text selected when `toutSelectionner`). 1 is confirmed, 2 cancelled or closed.
#pragma once

#include "ui/dialogs/ReponsesDeTest.h"

class QDialog;
class QWidget;

namespace arbolys::ui {

int executerModal(QDialog& dialogue, ReponsesDeTest<int>& reponses, QWidget* champ = nullptr,
                  bool toutSelectionner = false);

}  // namespace arbolys::ui
