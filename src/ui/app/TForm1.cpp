/*
 * Builds the main window's widgets and connects them to the Atelier model. The constructor lays
 * out the two key editors and the parameters group, with the colour options, the order list and
 * the progress panel. It then builds the menus, the toolbar, the progress observer and the run
 * controller. The two VueDocument objects tie the source and transformed documents to their
 * editors, and caret signals keep the selection line numbers and their labels current. The
 * observer is registered with the report in the constructor and removed in the destructor, before
 * observateur_ itself is destroyed. Closing is refused while a run is under way and asks about
 * unsaved keys first.
 */
#include "ui/app/TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/app/ChoixCouleur.h"
#include "ui/app/ControleurLancement.h"
#include "ui/common/Conversion.h"
#include "ui/common/DossierFichiers.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/ObservateurProgression.h"
#include "ui/app/VueDocument.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/toolbar/BarreFenetrePrincipale.h"
#include "core/Version.h"
#include "core/run/Lancement.h"

namespace arbolys::ui {

namespace {
// One stylesheet for both splitters, so every 4-pixel handle shows the same colour.
const QString Lime = QStringLiteral("QSplitter::handle { background-color: lime; }");
}  // namespace

// The text comes from the ARBOLYS_TEXTE_VERSION macro of core/Version.h, fixed when the program is
// built.
QString TForm1::texteVersion() { return QStringLiteral(ARBOLYS_TEXTE_VERSION); }

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Arbolys"));
  // Starting font of the font dialog; changerPolice replaces it with each choice made there.
  police_ = QFont(QStringLiteral("MS Sans Serif"));
  police_.setPixelSize(11);
  // construire must come first: it creates the editors, progress bars and label that the observer
  // and the run controller use below.
  construire();
  construireMenus();
  // Made after construireMenus: the toolbar builds its buttons from the menu commands.
  barreIcones_ = new BarreFenetrePrincipale(this, atelier_.rapport().journal);
  // The observer moves simple_, Total_ and ordreEnCours_, which construire has just created.
  observateur_ = std::make_unique<ObservateurProgression>(atelier_.rapport(), simple_, Total_, ordreEnCours_);
  atelier_.rapport().fixerObservateur(observateur_.get());
  // The controller reaches this window only through the privately inherited VueLancement
  // interface, hence the explicit cast.
  lancement_ = std::make_unique<ControleurLancement>(atelier_, static_cast<VueLancement&>(*this));
  // Default opener hands the local path to the desktop; fixerOuvreurDocuments replaces it.
  ouvreurDocuments_ = [](const QString& chemin) { return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin)); };
  // FormCreate: the order list starts as the predefined orders.
  NonExpertClick();
  // 1024 pixels wide is the sum of the splitter's starting sizes, 831 for the keys and 193 for the
  // parameters.
  resize(1024, 700);
}

// The report drops its pointer here, before the unique_ptr member destroys the observer.
TForm1::~TForm1() { atelier_.rapport().fixerObservateur(nullptr); }

void TForm1::brancher(const FenetresSecondaires& fenetres) {
  // Stored before brancherApercu runs, so it works on windows that already exist.
  fenetres_ = fenetres;
  brancherApercu();
}

void TForm1::construire() {
  auto* centre = new QWidget(this);
  auto* disposition = new QVBoxLayout(centre);
  disposition->setContentsMargins(2, 2, 2, 2);
  // The customisable toolbar takes its place above the working area (QMainWindow's top area).
  Splitter1_ = new QSplitter(Qt::Horizontal, centre);
  Splitter1_->setObjectName(QStringLiteral("Splitter1"));
  Splitter1_->setStyleSheet(Lime);
  Splitter1_->setHandleWidth(4);
  Splitter1_->addWidget(construireZoneCles());
  Splitter1_->addWidget(construireParametres());
  // Only the key area stretches, so resizing the window leaves the parameters panel at its width.
  Splitter1_->setStretchFactor(0, 1);
  Splitter1_->setStretchFactor(1, 0);
  // The key area cannot be collapsed to nothing; the parameters panel can.
  Splitter1_->setCollapsible(0, false);
  Splitter1_->setSizes({831, 193});
  disposition->addWidget(Splitter1_);
  setCentralWidget(centre);
  // The first call creates the status bar, so it exists before any command shows a message.
  statusBar();
  creerOffreStyle();
}

QWidget* TForm1::construireZoneCles() {
  Splitter2_ = new QSplitter(Qt::Horizontal);
  Splitter2_->setObjectName(QStringLiteral("Splitter2"));
  Splitter2_->setStyleSheet(Lime);
  Splitter2_->setHandleWidth(4);

  // Builds one editor-and-label panel and hands both widgets back through the reference
  // parameters.
  auto panneau = [this](EditeurCle*& editeur, QLabel*& etiquette, const QString& nom, const QString& nomEtiquette) {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    editeur = new EditeurCle(p);
    editeur->setObjectName(nom);
    // Hidden during a run, the key keeps its room: the caret label stays at the bottom.
    QSizePolicy place = editeur->sizePolicy();
    // Without this, hiding the editor would let the label rise to the top of the panel.
    place.setRetainSizeWhenHidden(true);
    editeur->setSizePolicy(place);
    etiquette = new QLabel(p);
    etiquette->setObjectName(nomEtiquette);
    etiquette->setTextFormat(Qt::PlainText);
    v->addWidget(editeur, 1);
    v->addWidget(etiquette);
    return p;
  };
  // The source panel is kept in panneauCle_; the transformed panel needs only a local.
  panneauCle_ = panneau(cle_, LC_cle_, QStringLiteral("cle"), QStringLiteral("LC_cle"));
  QWidget* panneauFinal = panneau(final_, LC_Final_, QStringLiteral("final"), QStringLiteral("LC_Final"));
  Splitter2_->addWidget(panneauCle_);
  Splitter2_->addWidget(panneauFinal);
  // The transformed key takes every extra width; the source key keeps its 317 pixels.
  Splitter2_->setStretchFactor(0, 0);
  Splitter2_->setStretchFactor(1, 1);
  Splitter2_->setSizes({317, 600});

  // The two views of the model's keys.
  vueCle_ = std::make_unique<VueDocument>(atelier_, atelier_.source(), *cle_);
  vueFinal_ = std::make_unique<VueDocument>(atelier_, atelier_.transformee(), *final_);
  connect(cle_, &EditeurCle::positionChangee, this, &TForm1::SignalerPositionCle);
  connect(final_, &EditeurCle::positionChangee, this, &TForm1::SignalerPositionFinal);
  // Any change of the transformed document's lines may refresh the window title.
  connect(&atelier_.transformee(), &DocumentCle::lignesChangees, this, &TForm1::finalChange);
  // A refused edit is explained in the status bar for 5000 ms.
  for (EditeurCle* e : {cle_, final_})
    connect(e, &EditeurCle::modificationRefusee, this,
            [this](const QString& raison) { statusBar()->showMessage(raison, 5000); });
  // Fills both labels once, before any caret has moved.
  SignalerPositionCle();
  SignalerPositionFinal();
  return Splitter2_;
}

QWidget* TForm1::construireParametres() {
  Parametres_ = new QGroupBox(tr("Paramètres"));
  Parametres_->setObjectName(QStringLiteral("Parametres"));
  Parametres_->setMinimumWidth(150);
  // 193 matches the second size given to Splitter1_.
  Parametres_->resize(193, Parametres_->height());
  auto* v = new QVBoxLayout(Parametres_);
  v->setContentsMargins(3, 3, 3, 3);

  version_ = new QLabel(texteVersion(), Parametres_);
  version_->setObjectName(QStringLiteral("version"));
  version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  version_->setStyleSheet(QStringLiteral("color: purple; font-weight: bold;"));
  v->addWidget(version_);

  onglets_ = new QTabWidget(Parametres_);
  onglets_->setObjectName(QStringLiteral("PageControl1"));
  onglets_->setDocumentMode(true);
  onglets_->addTab(construireOngletOptions(), tr("Options"));
  onglets_->addTab(construireOngletOrdres(), tr("Les ordres"));
  // Index 1 is "Les ordres", so the order list shows first rather than the options.
  onglets_->setCurrentIndex(1);
  v->addWidget(onglets_, 1);

  v->addWidget(construirePanneauProgression());
  return Parametres_;
}

QWidget* TForm1::construireOngletOrdres() {
  auto* onglet = new QWidget;
  auto* v = new QVBoxLayout(onglet);
  v->setContentsMargins(0, 0, 0, 0);
  Liste_ordres_ = new QListWidget(onglet);
  Liste_ordres_->setObjectName(QStringLiteral("Liste_ordres"));
  Liste_ordres_->setStyleSheet(QStringLiteral("QListWidget { color: blue; }"));
  Liste_ordres_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(Liste_ordres_, &QListWidget::itemDoubleClicked, this, [this] { Liste_ordresDblClick(); });
  // The view is refreshed by montrerOrdres each time the model's list changes.
  connect(&atelier_, &Atelier::ordresChanges, this, &TForm1::montrerOrdres);
  v->addWidget(Liste_ordres_, 1);

  PanelExpert_ = new QWidget(onglet);
  PanelExpert_->setObjectName(QStringLiteral("PanelExpert"));
  PanelExpert_->setAutoFillBackground(true);
  QPalette orange = PanelExpert_->palette();
  orange.setColor(QPalette::Window, QColor(255, 216, 176));
  PanelExpert_->setPalette(orange);
  auto* boutons = new QVBoxLayout(PanelExpert_);
  boutons->setContentsMargins(4, 4, 4, 4);
  // Creates one button in the expert panel and connects its click to the given member function.
  auto bouton = [this, boutons](QPushButton*& b, const QString& nom, const QString& texte, void (TForm1::*clic)()) {
    b = new QPushButton(texte, PanelExpert_);
    b->setObjectName(nom);
    connect(b, &QPushButton::clicked, this, clic);
    boutons->addWidget(b);
  };
  bouton(Ajoute_, QStringLiteral("Ajoute"), tr("Modifier"), &TForm1::AjouteClick);
  bouton(Effacetout_, QStringLiteral("Effacetout"), tr("Effacer tout"), &TForm1::EffacetoutClick);
  bouton(NonExpert_, QStringLiteral("NonExpert"), tr("Pédéfinit"), &TForm1::NonExpertClick);
  // The expert buttons start hidden.
  PanelExpert_->setVisible(false);
  v->addWidget(PanelExpert_);
  return onglet;
}

QWidget* TForm1::construireOngletOptions() {
  auto* onglet = new QWidget;
  auto* v = new QVBoxLayout(onglet);
  auto* groupe = new QGroupBox(tr("couleurs"), onglet);
  auto* g = new QVBoxLayout(groupe);
  struct Choix {
    const char* nom;
    QString legende;
    QString couleur;
  };
  // The order of these entries fixes the indices couleurs() reads: 0 comment, 1 result line, 2
  // line to sub-key, 3 sub-key start, 4 line to line.
  const Choix choix[5] = {{"ColorRem", tr("Commentaire"), QStringLiteral("lime")},
                          {"ColorNom", tr("Ligne avec résultat"), QStringLiteral("blue")},
                          {"ColorVersSousCle", tr("Ligne vers sous clé"), QStringLiteral("purple")},
                          {"ColorSousCle", tr("Début sous clé"), QStringLiteral("red")},
                          {"ColorLigne", tr("Ligne vers autre ligne"), QStringLiteral("black")}};
  for (int i = 0; i < 5; ++i) {
    g->addWidget(new QLabel(choix[i].legende, groupe));
    couleurs_[i] = new ChoixCouleur(choix[i].couleur, groupe);
    couleurs_[i]->setObjectName(QString::fromLatin1(choix[i].nom));
    g->addWidget(couleurs_[i]);
  }
  v->addWidget(groupe);
  v->addStretch(1);
  return onglet;
}

QWidget* TForm1::construirePanneauProgression() {
  panneauProgression_ = new QWidget;
  panneauProgression_->setObjectName(QStringLiteral("Panel2"));
  auto* v = new QVBoxLayout(panneauProgression_);
  v->setContentsMargins(2, 2, 2, 2);
  ordreEnCours_ = new QLabel(panneauProgression_);
  ordreEnCours_->setObjectName(QStringLiteral("Label21"));
  ordreEnCours_->setTextFormat(Qt::PlainText);  // the order under way, from a .cfg
  ordreEnCours_->setWordWrap(true);
  ordreEnCours_->setStyleSheet(QStringLiteral("color: blue;"));
  // Fixed at two lines plus 2 pixels, so the panel's layout does not shift as order texts of
  // different lengths wrap.
  ordreEnCours_->setFixedHeight(2 * ordreEnCours_->fontMetrics().lineSpacing() + 2);
  Total_ = new QProgressBar(panneauProgression_);
  Total_->setObjectName(QStringLiteral("Total"));
  // The overall bar runs from 0 to the report's totalMaximum.
  Total_->setRange(0, atelier_.rapport().totalMaximum);
  Total_->setValue(0);
  simple_ = new QProgressBar(panneauProgression_);
  simple_->setObjectName(QStringLiteral("simple"));
  // With minimum and maximum both 0, Qt shows the bar as busy until a real maximum is set.
  simple_->setRange(0, 0);
  simple_->setValue(0);
  simple_->setTextVisible(false);
  // Tracking makes move events arrive with no button pressed, so eventFilter can keep the tooltip
  // current.
  simple_->setMouseTracking(true);
  simple_->installEventFilter(this);
  v->addWidget(ordreEnCours_);
  v->addWidget(new QLabel(tr("Général"), panneauProgression_));
  v->addWidget(Total_);
  v->addWidget(new QLabel(tr("Ponctuel"), panneauProgression_));
  v->addWidget(simple_);
  // Hidden until the run shows it through montrerPanneauProgression.
  panneauProgression_->setVisible(false);
  return panneauProgression_;
}

void TForm1::montrerPanneauProgression(bool visible) { panneauProgression_->setVisible(visible); }

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
  // simpleMouseMove
  if (objet == simple_ && evenement->type() == QEvent::MouseMove)
    simple_->setToolTip(tr("Ligne : %1").arg(simple_->value()));
  return QMainWindow::eventFilter(objet, evenement);
}

bool TForm1::event(QEvent* evenement) {
  // barreIcones_ is null until the constructor has made it, so activations before that are passed
  // on untouched.
  if (evenement->type() == QEvent::WindowActivate && barreIcones_) barreIcones_->FormActivate();
  return QMainWindow::event(evenement);
}

void TForm1::closeEvent(QCloseEvent* evenement) {
  // The run lets window events run; closing the window under it would leave it nowhere.
  if (lancementEnCours()) {
    evenement->ignore();
    return;
  }
  // False means the user cancelled or a save did not go through, so the window stays open.
  if (!enregistrerAvantFermeture()) {
    evenement->ignore();
    return;
  }
  QMainWindow::closeEvent(evenement);
  // Only after the main window has accepted the close are the other windows closed.
  fermerFenetresSecondaires();
}

void TForm1::fermerFenetresSecondaires() {
  // Closing the main window ends the program: no window may go on over a key nobody sees.
  for (QWidget* fenetre : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (fenetre->isWindow() && fenetre->isVisible()) fenetre->close();
}

bool TForm1::enregistrerAvantFermeture() {
  const bool cleModifiee = atelier_.source().modifie();
  const bool finalModifiee = atelier_.transformee().modifie();
  // With neither key changed, no question is asked.
  if (!cleModifiee && !finalModifiee) return true;
  switch (BoiteMessage::ouiNonAnnuler(this, tr("Enregistrer les modifications ?"))) {
    case BoiteMessage::Non: return true;
    case BoiteMessage::Oui: break;
    // Cancel, or closing the box, keeps the window open.
    default: return false;
  }
  // Each changed key goes through its own "save as" command; a cancelled or failed save keeps
  // the window open, so nothing is lost.
  if (cleModifiee) {
    Sauvesous2Click();
    // Still modified after "save as" means that save was cancelled or failed.
    if (atelier_.source().modifie()) return false;
  }
  if (finalModifiee) {
    Sauvesous1Click();
    if (atelier_.transformee().modifie()) return false;
  }
  return true;
}

// Searches only the menu commands by object name; returns nullptr when none has that name.
QAction* TForm1::action(const QString& nom) const {
  for (QAction* a : actionsMenu_)
    if (a->objectName() == nom) return a;
  return nullptr;
}

QStringList TForm1::ordres() const { return atelier_.ordres(); }

void TForm1::fixerOrdres(const QStringList& ordres) { atelier_.fixerOrdres(ordres); }

void TForm1::montrerOrdres() {
  const int courant = Liste_ordres_->currentRow();
  const QStringList& ordres = atelier_.ordres();
  // Same count: each changed text is rewritten in place, so the selection and scroll position
  // stay.
  if (Liste_ordres_->count() == ordres.size()) {
    // One order rewritten (a correction): the list keeps its place.
    for (int i = 0; i < ordres.size(); ++i)
      if (Liste_ordres_->item(i)->text() != ordres[i]) Liste_ordres_->item(i)->setText(ordres[i]);
    return;
  }
  // A different count rebuilds the list; the old row is selected again only if it still exists,
  // e.g. row 7 is lost when the list drops to 3 orders.
  Liste_ordres_->clear();
  Liste_ordres_->addItems(ordres);
  if (courant >= 0 && courant < ordres.size()) Liste_ordres_->setCurrentRow(courant);
}

CouleursOptions TForm1::couleurs() const {
  CouleursOptions c;
  // Indices follow the order of the choices in construireOngletOptions.
  c.rem = couleurs_[0]->couleur();
  c.nom = couleurs_[1]->couleur();
  c.versSousCle = couleurs_[2]->couleur();
  c.sousCle = couleurs_[3]->couleur();
  c.ligne = couleurs_[4]->couleur();
  return c;
}

void TForm1::fixerRemplacerPar(const QString& remplacer, const QString& par) {
  Remplacer_ = remplacer;
  Par_ = par;
}

// The journal holds CP1252 text, so each line is converted first.
void TForm1::journal(const QString& ligne) { atelier_.rapport().journal.ajouter(versCp1252(ligne)); }

QString TForm1::cheminTrace() const { return cheminFichierProgramme(QStringLiteral("Arbolys Suivi.txt")); }

void TForm1::laisserPasserEvenements() { observateur_->rafraichirSiLeMoment(); }

// lancement_ is null until the constructor makes it, which counts as no run.
bool TForm1::lancementEnCours() const { return lancement_ && lancement_->enCours(); }

void TForm1::bloquerPendantLancement(bool bloquer) {
  // Object names of the commands turned off during a run; a name with no menu command is skipped,
  // since action() returns nullptr.
  static const char* const modifiantes[] = {
      "Effacetout1",   "Ouvre1",      "Coller1",       "Mettrecommecommentaire1",
      "Remplacerpar1", "rier1",       "Extraction1",   "Visualise2",
      "MiseEnForme",   "Modeexpert1", "Charger1",      "Historiquedestransformations1",
      "Renumeroter1",  "Exporter1",   "ExporterArbre1"};
  for (const char* nom : modifiantes)
    if (QAction* a = action(QString::fromLatin1(nom))) a->setEnabled(!bloquer);
  PanelExpert_->setEnabled(!bloquer);
  // Looked up among all child actions, not only the menu list. Once unblocked, each follows the
  // undo history: the name starting with 'A' ("Annuler") checks canUndo, the other canRedo.
  for (const char* nom : {"Annuler", "Retablir"})
    if (QAction* a = findChild<QAction*>(QString::fromLatin1(nom)))
      a->setEnabled(!bloquer && (nom[0] == 'A' ? atelier_.annulations().canUndo() : atelier_.annulations().canRedo()));
  cle_->setReadOnly(bloquer);
  final_->setReadOnly(bloquer);
  // The title is rewritten from the save dialog's file name as a run starts.
  if (bloquer) titreFinal();
}

void TForm1::SignalerPositionCle() {
  const EditeurCle::LignesSelection s = cle_->lignesSelection();
  // The selection's first and last lines are kept for commands such as "Mettre comme commentaire"
  // and "Aller à la ligne".
  LigneDebutCle_ = s.debut;
  LigneFinCle_ = s.fin;
  LC_cle_->setText(tr("Ligne : %1  à la ligne : %2").arg(s.debut).arg(s.fin));
}

void TForm1::SignalerPositionFinal() {
  const EditeurCle::LignesSelection s = final_->lignesSelection();
  LigneDebutFinal_ = s.debut;
  LigneFinFinal_ = s.fin;
  LC_Final_->setText(tr("Ligne : %1  à la ligne : %2").arg(s.debut).arg(s.fin));
}

void TForm1::titreFinal(const QString& suffixe) {
  // Only the file name of Save_ is shown, e.g. "Arbolys [arbre.cle]" followed by the suffix.
  setWindowTitle(QStringLiteral("Arbolys [") + QFileInfo(Save_.nomFichier()).fileName() + QStringLiteral("]") +
                 suffixe);
}

void TForm1::finalChange() {
  // Emptying the transformed key is not a change of its content for the title.
  if (atelier_.transformee().estVide()) return;
  titreFinal();
}

}  // namespace arbolys::ui
