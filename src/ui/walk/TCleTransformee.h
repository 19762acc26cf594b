// "Clé transformée" — PLACEHOLDER, to be replaced by the interactive walk through the
// transformed key. It exists so that start-up creates the windows in their order and
// "Visualiser" has a window to show.
#pragma once

#include <QWidget>

namespace arbolys::ui {

class TCleTransformee : public QWidget {
  Q_OBJECT
 public:
  explicit TCleTransformee(QWidget* parent = nullptr);
};

}  // namespace arbolys::ui
