// Escape closes a window that is not a dialog (a dialog closes on Escape by itself).
#pragma once

class QWidget;

namespace arbolys::ui {

// From anywhere inside `fenetre`, Escape closes it.
void fermerParEchap(QWidget* fenetre);

}  // namespace arbolys::ui
