// The preview pane of the actions dialog: the first lines of the open source key after the
// orders above the selected one, and after the selected one as well, the lines it changes
// highlighted. Asked again at every change, it computes once the changes pause (a short timer).
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/text/Texte.h"

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace arbolys::ui {

class ApercuOrdres : public QWidget {
  Q_OBJECT
 public:
  explicit ApercuOrdres(QWidget* parent = nullptr);

  // Where the source key comes from (Windows-1252 lines); nothing is shown without it.
  void fixerSource(std::function<arbolys::Cle()> source) { source_ = std::move(source); }
  // Asks for a preview of `ordre` after `avant` (Windows-1252 order texts); computed after the
  // pause of the timer.
  void demander(std::vector<std::string> avant, std::string ordre);
  // Computes now what was asked.
  void calculer();

  static constexpr std::size_t Lignes = 40;
  static constexpr int Pause = 200;  // ms

 private:
  std::function<arbolys::Cle()> source_;
  std::vector<std::string> ordresAvant_;
  std::string ordre_;
  QTimer* horloge_;
  QLabel* etat_;
  QPlainTextEdit* avant_;
  QPlainTextEdit* apres_;
};

}  // namespace arbolys::ui
