// A one-line label that never widens its window: a text too long for its width is drawn cut
// with "…"; text() keeps the whole of it.
#pragma once

#include <QLabel>

namespace arbolys::ui {

class EtiquetteElidee final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // Asks for the width of its whole text, but can do with none.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
};

}  // namespace arbolys::ui
