// "Actions": the dialog where the user composes and corrects orders. The catalogue tree picks
// the current action, its page shows the parameter fields (which write straight into the
// engine's EtatActions), and the working list `ordres` is a copy of the main window's order
// list, edited here and taken back by the main window when the dialog closes with Ok.
//
// The mode follows the window title: "Correction" corrects one order, any other title (the
// main window sets "Ajouter") edits the whole list.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

#include "core/actions/EtatActions.h"
#include "core/text/Texte.h"
#include "ui/dialogs/ReponsesDeTest.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace arbolys::ui {

class ApercuOrdres;
class PagesActions;

class Tactions : public QDialog, public AvecReponsesDeTest<Tactions> {
  Q_OBJECT
 public:
  explicit Tactions(arbolys::EtatActions& etat, QWidget* parent = nullptr);
  ~Tactions() override;

  // The main window's order list and its selected index (-1: none); copied into the working
  // list each time the dialog is prepared.
  void fixerListePrincipale(const QStringList& ordres, int selection);
  QStringList ordres() const;
  int selectionOrdres() const;
  // Order name of the current action (empty with no action) and the last composed parameters.
  QString resultat() const;
  QString parametres() const;
  // `resultat` + "(" + `parametres` + ")".
  QString ordreCompose() const;

  // The order text parsed by a_corrigerClick.
  void fixerACorriger(const QString& ordre);
  QString aCorriger() const;
  // Parses the order of `a_corriger`: its action becomes current and its parameters go into
  // the fields. A bad whole number shows its message and returns false; the fields then
  // show what the parse stored before the fault.
  bool a_corrigerClick();

  // Prepares the dialog for its mode and shows it modally: 1 for Ok (or "Corrige l'action"
  // in correction mode), 2 for Annuler or the close box. A result queued through the test
  // seam (AvecReponsesDeTest) is returned after the preparation, without showing the dialog.
  int executer();
  // "Ajouter" (the order list's editor) or "Correction" (one order): the title says it, the
  // mode decides.
  enum class Mode { Ajout, Correction };
  void fixerMode(Mode mode);
  bool modeCorrection() const { return mode_ == Mode::Correction; }

  // The source key the preview pane reads (hidden until "Aperçu >>" is ticked).
  void fixerSource(std::function<arbolys::Cle()> source);

 signals:
  // F1 on a field that has a help topic (2..8).
  void aideDemandee(int contexte);

 public slots:
  void AjouteClick();
  void inserrerClick();
  void corrigeClick();
  void TreeView1Click();
  void ordresClick();
  void va_debutClick();
  void hautClick();
  void basClick();
  void va_finClick();
  void EffaceClick();
  void V_parametresClick();
  void LesactionsChange();
  void FormActivate();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void construire();
  void construireArbre();
  QWidget* construireBoutonsListe();
  void montrerActionCourante();
  void deplacer(int de, int vers);
  void selectionner(int index);
  void finEditionListe();
  void selectionnerFeuille(int action);
  void ordresLigneChangee(int ligne);
  // Asks the preview for the orders above the selected one and the order the page composes.
  void demanderApercu();

  arbolys::EtatActions& etat_;
  QStringList listePrincipale_;
  int selectionPrincipale_ = -1;

  QTreeWidget* catalogue_ = nullptr;
  Mode mode_ = Mode::Ajout;
  QLabel* Rien_ = nullptr;
  QStackedWidget* Onglets_ = nullptr;
  PagesActions* pages_ = nullptr;
  QListWidget* ordres_ = nullptr;
  QPushButton* va_debut_ = nullptr;
  QPushButton* Haut_ = nullptr;
  QPushButton* Efface_ = nullptr;
  QPushButton* Bas_ = nullptr;
  QPushButton* va_fin_ = nullptr;
  QPushButton* Ajoute_ = nullptr;
  QPushButton* inserrer_ = nullptr;
  QPushButton* corrige_ = nullptr;
  QPushButton* Ok_ = nullptr;
  QPushButton* Annuler_ = nullptr;
  QLabel* a_corriger_ = nullptr;
  ApercuOrdres* apercu_ = nullptr;
  QPushButton* boutonApercu_ = nullptr;
  QList<QTreeWidgetItem*> noeuds_;
  QStackedWidget* zonePages_ = nullptr;
  // Set while the code itself changes a selection, which is no click of the user.
  bool selectionParLeCode_ = false;
};

}  // namespace arbolys::ui
