/*
 * Builds the font-size strip: a fixed-height panel holding one horizontal slider. Both pointers
 * are returned so the caller places the panel in its layout and connects the slider's value to its
 * text's font size.
 */
#include "ui/dialogs/PanneauTaillePolice.h"

#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

namespace arbolys::ui {

namespace {
constexpr int kPoliceMin = 7;
constexpr int kPoliceMax = 30;
constexpr int kPoliceDepart = 10;  // 10 points: the 13 pixels of the first font at 96 dpi
}  // namespace

PanneauTaillePolice creerPanneauTaillePolice(QWidget* parent) {
  PanneauTaillePolice p;
  p.panneau = new QWidget(parent);
  p.panneau->setFixedHeight(29);
  p.TrackBar1 = new QSlider(Qt::Horizontal, p.panneau);
  p.TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  p.TrackBar1->setRange(kPoliceMin, kPoliceMax);
  p.TrackBar1->setValue(kPoliceDepart);
  auto* ligne = new QVBoxLayout(p.panneau);
  // Four pixels at each side and none above or below, so the slider fills the panel's fixed
  // height.
  ligne->setContentsMargins(4, 0, 4, 0);
  ligne->addWidget(p.TrackBar1);
  return p;
}

}  // namespace arbolys::ui
