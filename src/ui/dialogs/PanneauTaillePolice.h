// The strip along the top of the two text viewers: a slider whose position (7 to 30, 10 at
// first) is the font size of the text, in points.
#pragma once

class QSlider;
class QWidget;

namespace arbolys::ui {

struct PanneauTaillePolice {
  QWidget* panneau = nullptr;  // 29 pixels high
  QSlider* TrackBar1 = nullptr;
};

PanneauTaillePolice creerPanneauTaillePolice(QWidget* parent);

}  // namespace arbolys::ui
