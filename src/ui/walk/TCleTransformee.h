// "Clé transformée": the transformed key in colour, to be read as a user of the key would.
// Whenever the caret lands on a line (a click, a key) the window tells in large letters its
// couplet, its text, what it does and where it leads, and the structural faults (anomalies)
// that concern it.
//
// The view is a copy of the main window's transformed key (through ContexteCle), made again
// each time the window becomes active and each time the size bar moves.
#pragma once

#include <QWidget>
#include <vector>

#include "core/analysis/Anomalies.h"
#include "ui/analysis/ContexteCle.h"

class QLabel;
class QSlider;

namespace arbolys::ui {

class VueCleCouleur;

class TCleTransformee final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int TailleMin = 7;
  static constexpr int TailleMax = 30;
  static constexpr int TailleInitiale = 10;

  explicit TCleTransformee(QWidget* parent = nullptr);

  void fixerContexte(ContexteCle* contexte) { contexte_ = contexte; }

  // Refills the view from the transformed key.
  void FormActivate();
  // The size bar moved: its position is the view's font size in points.
  void TrackBar1Change(int position);
  // Shows the information of the line that holds the caret.
  void cleClick();

  VueCleCouleur* cle() const { return cle_; }
  QSlider* TrackBar1() const { return trackBar1_; }
  QLabel* indice() const { return indice_; }
  QLabel* texte() const { return texte_; }
  QLabel* Status() const { return status_; }
  QLabel* Destination() const { return destination_; }

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* evenement) override;

 private:
  QWidget* creerInformations();

  ContexteCle* contexte_ = nullptr;
  VueCleCouleur* cle_ = nullptr;
  QSlider* trackBar1_ = nullptr;
  QLabel* indice_ = nullptr;
  QLabel* texte_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* destination_ = nullptr;
  QLabel* anomaliesLigne_ = nullptr;
  // The anomalies of the key shown (none when it fails the syntax check).
  std::vector<arbolys::Anomalie> anomalies_;
  bool remplissage_ = false;  // a fill is under way (the window's events run during it)
};

}  // namespace arbolys::ui
