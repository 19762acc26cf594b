// "Historique des modifications": the snapshots of the transformed key after every step of
// the last run, shown modally.
#pragma once

#include <QDialog>

#include "ui/dialogs/ReponsesDeTest.h"

class QListView;
class QSlider;

namespace arbolys {
class Historique;
}

namespace arbolys::ui {

class ModeleHistorique;

class THistorique : public QDialog, public AvecReponsesDeTest<THistorique> {
  Q_OBJECT
 public:
  explicit THistorique(QWidget* parent = nullptr);

  void fixerHistorique(const arbolys::Historique* historique);
  void rafraichir();
  // Shows the window modally; 2 when it is closed (1 never comes: it has no Ok button).
  int executer();

  QListView* vue() const { return histo_; }
  ModeleHistorique* modele() const { return modele_; }
  QSlider* curseurPolice() const { return TrackBar1_; }
  // The selected lines, in order, joined by line breaks (what Ctrl+C puts on the clipboard).
  QString texteSelectionne() const;
  void copierSelection() const;

 public slots:
  void TrackBar1Change(int position);

 protected:
  // Ctrl+C on the list copies every selected line, not only the current one.
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void ajusterTailleLignes();

  QSlider* TrackBar1_ = nullptr;
  QListView* histo_ = nullptr;
  ModeleHistorique* modele_ = nullptr;
};

}  // namespace arbolys::ui
