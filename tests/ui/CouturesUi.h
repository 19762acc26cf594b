// The test seams of the windows, for every UI test program: PrincipalUi.cpp turns them all on
// before any test runs, so that no test ever waits on a dialog or a message box. A test that
// drives a real dialog (its buttons clicked from the event loop) turns that dialog's seam off
// for its own time:
//
//   const DialogueReel<TRemplacerPar> reel;
#pragma once

#include "ui/actions/TRetourLigne.h"
#include "ui/actions/Tactions.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/DialoguePolice.h"
#include "ui/dialogs/TAllerLigne.h"
#include "ui/dialogs/TBChercher.h"
#include "ui/dialogs/TErreur.h"
#include "ui/dialogs/TExporter.h"
#include "ui/dialogs/THistorique.h"
#include "ui/dialogs/TRemplacerPar.h"
#include "ui/dialogs/Tpropos.h"

namespace arbolys::ui::test {

// Every seam on (queued answers first, then each dialog's cancel answer) or off.
inline void activerToutesLesCoutures(bool actif) {
  BoiteMessage::activerModeTest(actif);
  DialogueFichier::activerModeTest(actif);
  TErreur::activerModeTest(actif);
  TRetourLigne::activerModeTest(actif);
  TBChercher::activerModeTest(actif);
  TRemplacerPar::activerModeTest(actif);
  TAllerLigne::activerModeTest(actif);
  THistorique::activerModeTest(actif);
  Tpropos::activerModeTest(actif);
  Tactions::activerModeTest(actif);
  DialoguePolice::activerModeTest(actif);
  TExporter::activerModeTest(actif);
}

// While it lives, `Dialogue` shows itself for real; its seam is on again afterwards (with an
// empty queue).
template <typename Dialogue>
class DialogueReel {
 public:
  DialogueReel() { Dialogue::activerModeTest(false); }
  ~DialogueReel() { Dialogue::activerModeTest(true); }
  DialogueReel(const DialogueReel&) = delete;
  DialogueReel& operator=(const DialogueReel&) = delete;
};

}  // namespace arbolys::ui::test
