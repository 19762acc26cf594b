// The small dialogs open in the middle of the desktop, not over their parent window.
#pragma once

class QWidget;

namespace arbolys::ui {

void centrerSurBureau(QWidget* fenetre);

// A window of the main window opens centred on it (on the desktop when it has no visible
// parent), inside the screen, and never over the parent's menu bar: its top stays below the
// top of the parent's central area.
void centrerSurParent(QWidget* fenetre);

}  // namespace arbolys::ui
