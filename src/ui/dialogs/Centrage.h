// The small dialogs open in the middle of the desktop, not over their parent window.
#pragma once

class QWidget;

namespace arbolys::ui {

void centrerSurBureau(QWidget* fenetre);

}  // namespace arbolys::ui
