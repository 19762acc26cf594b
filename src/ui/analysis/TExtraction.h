// "Extraction de arbolys" — PLACEHOLDER, to be replaced by the extraction window (names
// reached, sub-keys, paths, trees, entries and exits). It exists so that start-up creates the
// windows in their order and the main window has something to show after a clean syntax check.
#pragma once

#include <QWidget>

namespace arbolys::ui {

class TExtraction : public QWidget {
  Q_OBJECT
 public:
  explicit TExtraction(QWidget* parent = nullptr);

  // Recomputes everything from the main window's transformed key (nothing yet).
  void FormActivate();
};

}  // namespace arbolys::ui
