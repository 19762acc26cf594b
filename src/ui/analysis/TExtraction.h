// "Extraction de arbolys": the structure of the transformed key for its author to check. The
// names reached (broken paths marked), the sub-keys, the path from the top of the key down to
// a chosen name, the tree and extract of a sub-key, the table of entries and exits, and the
// whole key in colour, and the structural faults of the key (tab "Anomalies"). All the computing is the engine's
// (analysis/Extraction, ArbreSousCle, EntreesSorties); the window shows its results.
//
// The window reads the main window's transformed key through ContexteCle each time it becomes
// active and on "Mise à jour", so it always shows the key of that moment. The engine's work
// (analysis, table, anomalies, a sub-key's tree) runs on a worker thread while the window's
// events run, the user's input waiting until it is done; the lists are filled afterwards.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "ui/analysis/ContexteCle.h"

class QAction;
class QCheckBox;
class QLabel;
class QListView;
class QPushButton;
class QStringListModel;
class QTabWidget;
class QTableView;
class QTreeView;
class QWindow;

namespace arbolys {
struct Anomalie;
class ArbreSousCle;
class Extraction;
class EntreesSorties;
}  // namespace arbolys

namespace arbolys::ui {

class ListeErreursSyntaxe;
class ModeleAnomalies;
class ModeleArbre;
class ModeleEntreesSorties;
class ModeleNoms;
class VueCleCouleur;

class TExtraction final : public QMainWindow {
  Q_OBJECT
 public:
  explicit TExtraction(QWidget* parent = nullptr);
  ~TExtraction() override;

  void fixerContexte(ContexteCle* contexte) { contexte_ = contexte; }

  // The whole extraction: syntax check, names and sub-keys lists, error marks, full key,
  // table, and the tree of the main key. On a syntax failure: one message per bad line, then
  // the refusal, and the window closes keeping its previous lists.
  void FormActivate();
  void MisejourClick();
  // The transformed key changed since this analysis (opened, cleared, run, edited): the title
  // and a banner say the lists are out of date until the next refresh.
  void marquerPerimee();
  bool estPerimee() const { return perimee_; }
  // A click or double click on the names list: the path of the selected item, and its line
  // selected in the main window's transformed key.
  void lesfinsDblClick();
  void DeterminationClick();
  // A click on the anomalies list: the first line of the chosen anomaly selected in the main
  // window's transformed key, as a click on a name does.
  void anomaliesClick();
  // The tree and extract of the selected sub-key.
  void sousClesClick();
  void AfficherCleComplete();

  // The last successful extraction (nothing before the first).
  const arbolys::Extraction* extraction() const { return extraction_.get(); }

  QAction* Misejour1() const { return misejour1_; }
  QListView* lesfins() const { return lesfins_; }
  QLabel* erreurs() const { return erreurs_; }
  QListView* sousCles() const { return sousCles_; }
  QTabWidget* PageControl1() const { return pageControl1_; }
  QListView* Determination() const { return determination_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Commentaires() const { return commentaires_; }
  QLabel* lignes() const { return lignes_; }
  QTreeView* Tree() const { return tree_; }
  QWidget* avisArbre() const { return avisArbre_; }
  QCheckBox* Titrecomplet() const { return titrecomplet_; }
  QTableView* EntreesSorties() const { return entreesSorties_; }
  QTabWidget* PageControlBas() const { return pageControlBas_; }
  VueCleCouleur* cle() const { return cle_; }
  QLabel* Label5() const { return label5_; }
  VueCleCouleur* SousCle() const { return sousCle_; }
  ModeleNoms* modeleNoms() const { return modeleNoms_; }
  ModeleArbre* modeleArbre() const { return modeleArbre_; }
  ModeleEntreesSorties* modeleEntreesSorties() const { return modeleEntreesSorties_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* creerColonneNoms();
  QWidget* creerColonneSousCles();
  QWidget* creerPagesHaut();
  QWidget* creerPageAnomalies();
  QWidget* creerPagesBas();
  void centrerSurLeBureau();

  void executerExtraction();
  ListeErreursSyntaxe& listeErreursSyntaxe();
  void afficherListes();
  void afficherChronologie();
  void afficherErreurs();
  void afficherAnomalies(std::vector<arbolys::Anomalie> liste);
  // Shows the table; false (after its message) when it could not be filled.
  bool RemplirEntreesSorties(arbolys::EntreesSorties table);
  void construireArbre();
  // What stops the tree of the chosen sub-key (an indice above `Maxi`: `plusGrand` is the
  // sub-key's largest), said above the empty tree, with the offer to raise `Maxi`; nothing
  // hides it.
  void afficherAvisArbre(const QString& message, long long plusGrand);
  void porterMaximum();
  // Line `ligne` of the key selected and brought into sight in the view "Clé complète".
  void montrerDansCle(std::size_t ligne);
  void afficherExtrait(const std::shared_ptr<arbolys::Extraction>& extraction, const arbolys::ArbreSousCle& arbre);
  void fenetreActiveChangee(QWindow* fenetre);
  void rafraichirSiAttendu();
  bool saisieQuiRamene(QObject* objet, const QEvent* e) const;
  bool executerClic(QObject* objet, QEvent* e);
  bool estDialoguePropre(const QWindow* fenetre) const;

  ContexteCle* contexte_ = nullptr;
  bool perimee_ = false;
  QLabel* bandeauPerime_ = nullptr;
  QPointer<ListeErreursSyntaxe> listeErreurs_;  // made at its first use, gone with this window
  std::shared_ptr<arbolys::Extraction> extraction_;
  // True while an extraction or a tree is being built: the events let run meanwhile must not
  // start another one over the lists being rebuilt.
  bool occupe_ = false;
  // The window that had the focus before was one of this window's own dialogs (a message of
  // the extraction): coming back from it is not a new activation.
  bool retourDeDialoguePropre_ = false;
  // The activation asked for a refresh that has not run yet.
  bool rafraichissementAttendu_ = false;
  // A click on the window while it was not active did the refresh its activation asks for.
  bool rafraichiAvantActivation_ = false;

  QAction* misejour1_ = nullptr;
  QListView* lesfins_ = nullptr;
  ModeleNoms* modeleNoms_ = nullptr;
  QLabel* erreurs_ = nullptr;
  QListView* sousCles_ = nullptr;
  QStringListModel* modeleSousCles_ = nullptr;
  QTabWidget* pageControl1_ = nullptr;
  QListView* determination_ = nullptr;
  QStringListModel* modeleDetermination_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* commentaires_ = nullptr;
  QLabel* lignes_ = nullptr;
  QTreeView* tree_ = nullptr;
  ModeleArbre* modeleArbre_ = nullptr;
  QCheckBox* titrecomplet_ = nullptr;
  QWidget* avisArbre_ = nullptr;
  QLabel* texteAvisArbre_ = nullptr;
  QPushButton* porterMaxi_ = nullptr;
  int maxiPropose_ = 0;
  QTableView* entreesSorties_ = nullptr;
  ModeleEntreesSorties* modeleEntreesSorties_ = nullptr;
  QLabel* compteurAnomalies_ = nullptr;
  QListView* anomalies_ = nullptr;
  ModeleAnomalies* modeleAnomalies_ = nullptr;
  QTabWidget* pageControlBas_ = nullptr;
  VueCleCouleur* cle_ = nullptr;
  QLabel* label5_ = nullptr;
  VueCleCouleur* sousCle_ = nullptr;
};

}  // namespace arbolys::ui
