// The main window: the source key, the transformed key, the order list, the progress panel,
// the colour options and every command of the menus. The rules live in the engine; this
// window holds the state the user sees and hands it to the engine.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "core/actions/EtatActions.h"
#include "core/analysis/VerifierSyntaxe.h"
#include "core/report/Rapport.h"
#include "ui/app/Atelier.h"
#include "ui/app/ControleurLancement.h"
#include "ui/common/CouleursOptions.h"
#include "ui/dialogs/DialogueFichier.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace arbolys::ui {

class TExporter;

class BarreFenetrePrincipale;
class ChoixCouleur;
class EditeurCle;
class VueDocument;
class FenetreStyles;
class OffreStyle;
class FenetreAide;
class ListeErreursSyntaxe;
class ObservateurProgression;
class TAllerLigne;
class TBChercher;
class TCleBase;
class TCleTransformee;
class TErreur;
class TExtraction;
class THistorique;
class TRemplacerPar;
class TRetourLigne;
class Tactions;
class Tpropos;

// The windows the main window opens; all are created at start and live until the end.
struct FenetresSecondaires {
  Tpropos* propos = nullptr;
  TCleTransformee* cleTransformee = nullptr;
  THistorique* historique = nullptr;
  TCleBase* cleBase = nullptr;
  TRemplacerPar* remplacerPar = nullptr;
  TBChercher* chercher = nullptr;
  TRetourLigne* retourLigne = nullptr;
  TErreur* erreur = nullptr;
  TExtraction* extraction = nullptr;
  TAllerLigne* allerLigne = nullptr;
  Tactions* actions = nullptr;
  FenetreAide* aide = nullptr;
};

class TForm1 final : public QMainWindow, private VueLancement {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Connects the windows created after this one (start-up order).
  void brancher(const FenetresSecondaires& fenetres);
  const FenetresSecondaires& fenetres() const { return fenetres_; }

  static QString texteVersion();

  // The work in progress: the keys, the order list, the actions' state, the report, the undo
  // history. The key views and the order list show it.
  Atelier& atelier() { return atelier_; }
  // State offered to the other windows. Tests find the widgets by their object names.
  EditeurCle* cle() const { return cle_; }
  EditeurCle* final() const { return final_; }
  arbolys::Rapport& rapport() { return atelier_.rapport(); }
  arbolys::EtatActions& etatActions() { return atelier_.etatActions(); }
  // Puts a style's orders in the order list and says so in the log.
  void utiliserStyle(const std::vector<std::string>& ordres, const QString& nom);
  QStringList ordres() const;
  void fixerOrdres(const QStringList& ordres);
  CouleursOptions couleurs() const;
  QProgressBar* simple() const { return simple_; }
  QProgressBar* total() const { return Total_; }
  int ligneDebutCle() const { return LigneDebutCle_; }
  int ligneFinCle() const { return LigneFinCle_; }
  int ligneDebutFinal() const { return LigneDebutFinal_; }
  int ligneFinFinal() const { return LigneFinFinal_; }
  QString texteRemplacer() const { return Remplacer_; }
  QString textePar() const { return Par_; }
  void fixerRemplacerPar(const QString& remplacer, const QString& par);

  // The menu commands, named after their handlers ("Ouvre1" for Ouvre1Click...), each with
  // its picture number in the property "image"; the toolbar builds its buttons from them.
  QList<QAction*> actionsMenu() const { return actionsMenu_; }
  BarreFenetrePrincipale* barreIcones() const { return barreIcones_; }
  QAction* action(const QString& nom) const;

  DialogueFichier& dialogueOpen() { return Open_; }
  DialogueFichier& dialogueOuvrirTransformee() { return OuvrirFinal_; }
  DialogueFichier& dialogueSaveTxt() { return SaveTxt_; }
  DialogueFichier& dialogueSave() { return Save_; }
  DialogueFichier& dialogueOpenini() { return Openini_; }
  DialogueFichier& dialogueSaveini() { return Saveini_; }

  bool lancementEnCours() const;
  // "Enregistrer les modifications ?" when a key changed since it was opened or saved; false
  // when the user keeps the window open.
  bool enregistrerAvantFermeture();

  // "Ouvre" on a known file (the command line, and the command after its dialog). False, with
  // a message, when the file cannot be read: the keys, the title and the log are untouched.
  bool ouvrirCle(const QString& chemin);
  // A saved transformed key (.cle) opened again for more work, in the transformed pane with its
  // checks and extraction ready; the source key stays as it is. False, with a message, when the
  // file cannot be read.
  bool ouvrirCleTransformee(const QString& chemin);
  // A file given at start (the command line, the desktop's file type): a saved transformed key
  // (.cle) opens in the transformed pane, any other file as the source key.
  bool ouvrirFichierDonne(const QString& chemin);
  // The name "Enregistrer sous" proposes: the transformed key's own file, else the source
  // key's name with ".cle".
  QString nomProposePourTransformee() const;
  // The syntax check with its messages, then the extraction window (run and "Extraire").
  bool VerifierEtExtraire();
  // The same with the bad lines already known (the run checks the syntax itself).
  bool VerifierEtExtraire(const std::vector<arbolys::LigneErronee>& erreurs);
  // The list of every bad line ("Voir toutes les erreurs"), made at its first use.
  ListeErreursSyntaxe& listeErreursSyntaxe();
  // Lets window events run and moves the progress bars, when the clock says it is time.
  void laisserPasserEvenements() override;
  QString cheminTrace() const;

  // How long a status message of a command (what it did) stays, in milliseconds.
  static constexpr int DureeMessage = 15000;

  // How documents are handed to the desktop (the trace file, the HTML page); false when no
  // program could be started for it. Tests put their own.
  using OuvreurDocuments = std::function<bool(const QString& chemin)>;
  void fixerOuvreurDocuments(OuvreurDocuments ouvreur) { ouvreurDocuments_ = std::move(ouvreur); }

  // While a run is in progress, commands that change the keys or the order list are off.
  void bloquerPendantLancement(bool bloquer) override;

 public slots:
  // "Clé d'origine"
  void Effacetout1Click();
  void Ouvre1Click();
  void Sauvesous2Click();
  void Copier2Click();
  void Coller1Click();
  void Mettrecommecommentaire1Click();
  void Cherhcer1Click();
  void Remplacerpar1Click();
  void RemplaceClick();
  void A1Click();
  void Visualise1Click();
  void PoliceCleClick();
  // "Clé transformée"
  void Ouvrir2Click();
  void Sauvesous1Click();
  void Copier3Click();
  void Chercher1Click();
  void Allerlaligne1Click();
  void Visualise2Click();
  void Extraction1Click();
  void rier1Click();
  void Renumeroter1Click();
  void Exporter1Click();
  // "Exporter l'arbre ...": the key as a tree, an SVG drawing or Newick by the file's extension.
  void ExporterArbre1Click();
  void OuvrirNavigateur1Click();
  void Police1Click();
  // "Édition"
  void AnnulerClick();
  void RetablirClick();
  // "Transformation"
  void MiseEnFormeClick();
  void StyleCleClick();
  void creerOffreStyle();
  // The actions dialog's preview reads the first lines of the source key.
  void brancherApercu();
  void Modeexpert1Click();
  void Historiquedestransformations1Click();
  // "Paramètres"
  void Visualiserparamtrage1Click();
  void Charger1Click();
  void Sauver1Click();
  void Vertical1Click();
  void Horizontal1Click();
  // "Aide"
  void Aide2Click();
  void Apropos1Click();
  void Paramtrerlabarredicone1Click();
  void BarrediconeInitiale1Click();
  void Ouvrirlefichierrecherchederreur1Click();
  // Standard keys (TForm1Raccourcis.cpp): "Enregistrer" writes the transformed key to its own
  // file (asks for one when it has none); "Chercher le suivant" finds the text last searched
  // again after the selection of a key; "Quitter" closes the main window.
  void Enregistrer1Click();
  void ChercherSuivantCleClick();
  void ChercherSuivantFinalClick();
  void QuitterClick();
  // The order list and expert mode
  void AjouteClick();
  void EffacetoutClick();
  void NonExpertClick();
  void Liste_ordresDblClick();
  // Positions and title
  void SignalerPositionCle();
  void SignalerPositionFinal();
  void finalChange();

 protected:
  // Activation re-reads the toolbar settings file when it changed.
  bool event(QEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  // After the unsaved-work question, closes every other window with this one.
  void closeEvent(QCloseEvent* evenement) override;

 private:
  // VueLancement: what the run shows in this window.
  QWidget* fenetreLancement() override { return this; }
  void montrerPanneauProgression(bool visible) override;
  QLabel* ordreEnCours() override { return ordreEnCours_; }
  QProgressBar* progressionTotale() override { return Total_; }
  QProgressBar* progressionLigne() override { return simple_; }
  EditeurCle& vueSource() override { return *cle_; }
  EditeurCle& vueTransformee() override { return *final_; }
  VueDocument& lienTransformee() override { return *vueFinal_; }
  TRetourLigne& dialogueRetourLigne() override { return *fenetres_.retourLigne; }
  TErreur& dialogueErreur() override { return *fenetres_.erreur; }
  void verifierEtExtraire(const std::vector<arbolys::LigneErronee>& erreurs) override { VerifierEtExtraire(erreurs); }

  // The order list's view follows the model's list.
  void montrerOrdres();
  // "Édition": "Annuler" and "Rétablir", over the model's undo history.
  void construireMenuEdition();

  BarreFenetrePrincipale* barreIcones_ = nullptr;  // child of this window
  void construire();
  QWidget* construireZoneCles();
  QWidget* construireParametres();
  QWidget* construireOngletOrdres();
  QWidget* construireOngletOptions();
  QWidget* construirePanneauProgression();
  void construireMenus();
  // The standard shortcuts shown in the menus, "Enregistrer", "Chercher le suivant" and
  // "Quitter"; Tab leaves a key pane, Ctrl+Tab types a tab there.
  void installerRaccourcis();
  void chercherSuivant(EditeurCle& editeur);
  // The document `chemin` handed to the desktop; when nothing could open it, the user is told,
  // with the file's path, and offered to copy that path.
  void ouvrirDocument(const QString& chemin);
  // `texte` and `bulle` (nullptr: none) are French source texts, shown translated.
  QAction* ajouterCommande(class QMenu* menu, const QString& nom, const char* texte, const char* bulle, int image,
                           void (TForm1::*gestionnaire)());
  void construireMenuLangue(class QMenu* aide);
  void choisirLangue(int langue);
  static QString messageChangementDeLangue(int langue);

  void fermerFenetresSecondaires();
  void titreFinal(const QString& suffixe = QString());
  void chercherDans(EditeurCle& editeur);
  void allerALaLigne(EditeurCle& editeur, int depart);
  void changerPolice(EditeurCle& editeur);
  void disposer(Qt::Orientation orientation);
  void journal(const QString& ligne);

  Atelier atelier_;
  FenetresSecondaires fenetres_;
  std::unique_ptr<ObservateurProgression> observateur_;
  std::unique_ptr<ControleurLancement> lancement_;

  EditeurCle* cle_ = nullptr;
  FenetreStyles* fenetreStyles_ = nullptr;  // created on first use
  OffreStyle* offreStyle_ = nullptr;
  EditeurCle* final_ = nullptr;
  // Declared after the model, so they go before it.
  std::unique_ptr<VueDocument> vueCle_;
  std::unique_ptr<VueDocument> vueFinal_;
  QLabel* LC_cle_ = nullptr;
  QLabel* LC_Final_ = nullptr;
  QWidget* panneauCle_ = nullptr;
  QSplitter* Splitter2_ = nullptr;
  QSplitter* Splitter1_ = nullptr;
  QGroupBox* Parametres_ = nullptr;
  QLabel* version_ = nullptr;
  QTabWidget* onglets_ = nullptr;
  QListWidget* Liste_ordres_ = nullptr;
  QWidget* PanelExpert_ = nullptr;
  QPushButton* Ajoute_ = nullptr;
  QPushButton* Effacetout_ = nullptr;
  QPushButton* NonExpert_ = nullptr;
  ChoixCouleur* couleurs_[5] = {};
  QWidget* panneauProgression_ = nullptr;
  QLabel* ordreEnCours_ = nullptr;  // the order under way
  QProgressBar* Total_ = nullptr;
  QProgressBar* simple_ = nullptr;
  QList<QAction*> actionsMenu_;

  int LigneDebutCle_ = 0;
  int LigneFinCle_ = 0;
  int LigneDebutFinal_ = 0;
  int LigneFinFinal_ = 0;
  QString Remplacer_;
  QString Par_;
  QFont police_;  // the font dialog's last choice

  DialogueFichier Open_{DialogueFichier::Ouvrir, tr("Clé (texte ou clé transformée)|*.txt *.cle|Tous les fichiers|*"),
                        QStringLiteral("txt")};
  DialogueFichier OuvrirFinal_{DialogueFichier::Ouvrir, tr("Clé de détermination|*.cle|Tous les fichiers|*"),
                               QStringLiteral("cle")};
  DialogueFichier SaveTxt_{DialogueFichier::Enregistrer, tr("Fichier texte|*.txt"), QStringLiteral("txt")};
  DialogueFichier Save_{DialogueFichier::Enregistrer, tr("Clé de détermination|*.cle"), QStringLiteral("cle")};
  DialogueFichier Openini_{DialogueFichier::Ouvrir, tr("Configuration|*.cfg"), QStringLiteral("cfg")};
  DialogueFichier Saveini_{DialogueFichier::Enregistrer, tr("configuration|*.cfg"), QStringLiteral("cfg")};

  OuvreurDocuments ouvreurDocuments_;
  ListeErreursSyntaxe* listeErreurs_ = nullptr;  // child of this window
  TExporter* exporter_ = nullptr;                // made on first use
  QString derniereExportHtml_;                   // the last HTML page written, for "Ouvrir dans le navigateur"
};

}  // namespace arbolys::ui
