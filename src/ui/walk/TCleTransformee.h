// "Clé transformée": the transformed key in colour, to be read as a user of the key would.
// Whenever the caret lands on a line (a click, a key) the window tells in large letters its
// couplet, its text, what it does and where it leads, and the structural faults (anomalies)
// that concern it.
//
// Beside it, the walk: the current couplet's leads side by side; choosing one (a click, Enter
// on it, or its number) goes to the couplet, sub-key or name it leads to; "Retour" undoes the
// last choice; the path so far and the names still possible stay in view (the engine's
// ParcoursCle does the walking). Escape closes the window.
//
// The view is a copy of the main window's transformed key (through ContexteCle), made again
// each time the window becomes active and each time the size bar moves; the walk is then
// replayed on it as far as the key still holds it.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "core/analysis/Anomalies.h"
#include "ui/analysis/ContexteCle.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

namespace arbolys {
class ParcoursCle;
}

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
  const arbolys::ParcoursCle* parcours() const { return parcours_.get(); }

  // The walk: lead `k` of the current couplet followed (nothing when it leads nowhere), the
  // last choice undone, the walk begun again.
  void choisirBranche(std::size_t k);
  void RetourClick();
  void RecommencerClick();

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* evenement) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* creerInformations();
  QWidget* creerParcours();
  // Shows where the walk stands: the step, the leads, the path, the names still possible;
  // `montrerDansLaCle`: the current couplet's first lead (or the name reached) is also made
  // the key view's current line.
  void afficherParcours(bool montrerDansLaCle);

  ContexteCle* contexte_ = nullptr;
  VueCleCouleur* cle_ = nullptr;
  QSlider* trackBar1_ = nullptr;
  QLabel* indice_ = nullptr;
  QLabel* texte_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* destination_ = nullptr;
  QLabel* anomaliesLigne_ = nullptr;
  QLabel* etape_ = nullptr;
  QWidget* branches_ = nullptr;
  std::vector<QPushButton*> boutonsBranches_;
  QPushButton* retour_ = nullptr;
  QListWidget* chemin_ = nullptr;
  QLabel* compteNoms_ = nullptr;
  QListWidget* nomsPossibles_ = nullptr;
  std::shared_ptr<arbolys::ParcoursCle> parcours_;
  // The anomalies of the key shown (none when it fails the syntax check).
  std::vector<arbolys::Anomalie> anomalies_;
  bool remplissage_ = false;
  bool place_ = false;  // a fill is under way (the window's events run during it)
};

}  // namespace arbolys::ui
