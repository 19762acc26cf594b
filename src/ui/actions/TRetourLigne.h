// "Que faire ?": the question about a line that does not start with a number. The dialog only
// tells which button was pressed; the action makes the change.
#pragma once

#include <QDialog>

#include "core/report/Questions.h"
#include "ui/dialogs/ReponsesDeTest.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace arbolys::ui {

class TRetourLigne : public QDialog, public AvecReponsesDeTest<TRetourLigne, arbolys::ChoixLigneSansNumero> {
  Q_OBJECT
 public:
  explicit TRetourLigne(QWidget* parent = nullptr);

  // Fills the three lines, enables "Remonter" and "Même nurméro que précédent" only when the
  // line has one above it, and waits; Fermer when the dialog is closed by its frame.
  arbolys::ChoixLigneSansNumero demander(const arbolys::QuestionLigneSansNumero& question);
  // Unticks "Conserver après sélection" (at the start of every run).
  void decocherConserver();

  QLabel* ligneAvant() const { return Ligne_avant_; }
  QLabel* ligne() const { return ligne_; }
  QLabel* ligneApres() const { return Ligne_apres_; }
  QPushButton* boutonSupprimer() const { return Supprimer_; }
  QPushButton* boutonRemonter() const { return Remonter_; }
  QPushButton* boutonMemeNb() const { return MemeNb_; }
  QPushButton* boutonRemarque() const { return Remarque_; }
  QCheckBox* conserver() const { return Conserver_; }
  int tag() const { return tag_; }

 public slots:
  void SupprimerClick();
  void RemonterClick();
  void MemeNbClick();
  void RemarqueClick();

 private:
  void choisir(arbolys::ChoixLigneSansNumero choix);

  QLabel* Ligne_avant_ = nullptr;
  QLabel* ligne_ = nullptr;
  QLabel* Ligne_apres_ = nullptr;
  QPushButton* Supprimer_ = nullptr;
  QPushButton* Remonter_ = nullptr;
  QPushButton* MemeNb_ = nullptr;
  QPushButton* Remarque_ = nullptr;
  QCheckBox* Conserver_ = nullptr;
  arbolys::ChoixLigneSansNumero choix_ = arbolys::ChoixLigneSansNumero::Fermer;
  int tag_ = -1;
};

}  // namespace arbolys::ui
