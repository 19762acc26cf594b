#include "ui/analysis/TExtraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <initializer_list>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <numeric>
#include <optional>

#include "core/actions/TParametresActions.h"
#include "core/analysis/Anomalies.h"
#include "core/analysis/ArbreSousCle.h"
#include "ui/analysis/DelegueEntreesSorties.h"
#include "ui/analysis/DelegueNoms.h"
#include "ui/analysis/EnteteEntreesSorties.h"
#include "core/analysis/EntreesSorties.h"
#include "core/analysis/AnalyseCle.h"
#include "core/analysis/Extraction.h"
#include "ui/analysis/ModeleAnomalies.h"
#include "ui/analysis/ModeleArbre.h"
#include "ui/analysis/ModeleEntreesSorties.h"
#include "ui/analysis/ModeleNoms.h"
#include "ui/analysis/PageStatistiques.h"
#include "core/export/Couverture.h"
#include "core/export/ModeleCle.h"
#include "core/analysis/PlageSousCle.h"
#include "ui/analysis/VueCleCouleur.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"
#include "ui/common/LigneAffichee.h"
#include "ui/common/TravailDeFond.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/FermetureEchap.h"
#include "ui/dialogs/ListeErreursSyntaxe.h"

namespace arbolys::ui {

namespace {
QString titre() { return TExtraction::tr("Extraction de arbolys"); }
constexpr int Largeur = 722;
constexpr int Hauteur = 538;
constexpr int LargeurNoms = 285;
constexpr int LargeurSousCles = 165;
constexpr int HauteurBas = 173;

QLabel* titreCentre(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  l->setAlignment(Qt::AlignCenter);
  l->setTextFormat(Qt::PlainText);  // sub-key headings and counts come from the key
  return l;
}

QVBoxLayout* dispositionSerree(QWidget* w) {
  auto* d = new QVBoxLayout(w);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(0);
  return d;
}

QSplitter* separateur(Qt::Orientation sens, QWidget* parent) {
  auto* s = new QSplitter(sens, parent);
  s->setChildrenCollapsible(false);
  s->setHandleWidth(4);
  s->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: rgb(255, 255, 128); }"));
  return s;
}

QListView* listeSimple(QWidget* parent) {
  auto* l = new QListView(parent);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->setUniformItemSizes(true);
  return l;
}

// An engine message that quotes the key: translated, or cut when a line of megabytes makes it
// too long to lay out.
QString messageOuLigneCoupee(const std::string& message) {
  return ligneACouper(message.size()) ? ligneAffichee(message) : messageMoteur(message);
}

QFont policePixels(const QFont& base, int pixels, bool gras) {
  QFont f = base;
  f.setPixelSize(pixels);
  f.setBold(gras);
  return f;
}
}  // namespace

TExtraction::TExtraction(QWidget* parent)
    // A tool window: owned by the main window, it stays above that window only, never above
    // the rest of the desktop nor above a dialog or a message.
    : QMainWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Extraction"));
  setWindowTitle(titre());
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  misejour1_ = menuBar()->addAction(tr("Mise à jour"));
  misejour1_->setObjectName(QStringLiteral("Misejour1"));

  auto* vertical = separateur(Qt::Vertical, this);
  auto* haut = separateur(Qt::Horizontal, vertical);
  haut->addWidget(creerColonneNoms());
  haut->addWidget(creerColonneSousCles());
  haut->addWidget(creerPagesHaut());
  haut->setStretchFactor(2, 1);
  vertical->addWidget(haut);
  vertical->addWidget(creerPagesBas());
  vertical->setStretchFactor(0, 1);
  auto* centre = new QWidget(this);
  auto* pile = new QVBoxLayout(centre);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  bandeauPerime_ = new QLabel(
      tr("Cette analyse ne correspond plus à la clé transformée, qui a changé depuis. « Mise à jour » la refait."),
      centre);
  bandeauPerime_->setObjectName(QStringLiteral("bandeauPerime"));
  bandeauPerime_->setWordWrap(true);
  bandeauPerime_->setMargin(4);
  bandeauPerime_->setStyleSheet(QStringLiteral("background-color: #fff3c4; color: #5a4500;"));
  bandeauPerime_->setVisible(false);
  pile->addWidget(bandeauPerime_);
  pile->addWidget(vertical, 1);
  setCentralWidget(centre);

  resize(Largeur, Hauteur);
  haut->setSizes({LargeurNoms, LargeurSousCles, Largeur - LargeurNoms - LargeurSousCles});
  vertical->setSizes({Hauteur - HauteurBas, HauteurBas});
  centrerSurLeBureau();
  fermerParEchap(this);

  connect(misejour1_, &QAction::triggered, this, &TExtraction::MisejourClick);
  connect(lesfins_, &QListView::clicked, this, &TExtraction::lesfinsDblClick);
  connect(lesfins_, &QListView::doubleClicked, this, &TExtraction::lesfinsDblClick);
  connect(determination_, &QListView::clicked, this, &TExtraction::DeterminationClick);
  connect(anomalies_, &QListView::clicked, this, &TExtraction::anomaliesClick);
  connect(sousCles_, &QListView::clicked, this, &TExtraction::sousClesClick);
  connect(titrecomplet_, &QCheckBox::clicked, this, &TExtraction::sousClesClick);
  connect(porterMaxi_, &QPushButton::clicked, this, &TExtraction::porterMaximum);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TExtraction::fenetreActiveChangee);
  // Sees the clicks and keys that bring the window back, before the control under them does.
  qApp->installEventFilter(this);
}

// A click or a key that brings the window back: the refresh that the activation asks for is
// done first, so the click or key then acts on the refreshed lists, and is neither lost in the
// rebuilding nor undone by it.
bool TExtraction::saisieQuiRamene(QObject* objet, const QEvent* e) const {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress: break;
    default: return false;
  }
  const auto* w = qobject_cast<const QWidget*>(objet);
  if (w == nullptr || w->window() != this || !isVisible()) return false;
  if (rafraichissementAttendu_) return true;
  // Another window of the program has the focus: this click brings the window back.
  const QWindow* active = QGuiApplication::focusWindow();
  return active != nullptr && active != windowHandle() && !estDialoguePropre(active);
}

bool TExtraction::executerClic(QObject* objet, QEvent* e) {
  if (e->type() != QEvent::MouseButtonPress) return false;
  const auto* souris = static_cast<QMouseEvent*>(e);
  if (souris->button() != Qt::LeftButton) return false;
  const QPoint point = souris->position().toPoint();
  for (QAbstractItemView* vue :
       std::initializer_list<QAbstractItemView*>{lesfins_, determination_, sousCles_, anomalies_}) {
    if (objet != vue->viewport()) continue;
    const QModelIndex element = vue->indexAt(point);
    if (!element.isValid()) return false;
    vue->setCurrentIndex(element);
    emit vue->clicked(element);
    return true;
  }
  for (QTabWidget* pages : {pageControl1_, pageControlBas_}) {
    if (objet != pages->tabBar()) continue;
    const int onglet = pages->tabBar()->tabAt(point);
    if (onglet < 0) return false;
    pages->setCurrentIndex(onglet);
    return true;
  }
  return false;
}

bool TExtraction::eventFilter(QObject* objet, QEvent* e) {
  if (saisieQuiRamene(objet, e)) {
    // Before the activation itself (the window manager may deliver the click first): that
    // activation then finds the refresh done.
    if (!rafraichissementAttendu_) rafraichiAvantActivation_ = true;
    rafraichissementAttendu_ = false;
    FormActivate();
    // The refresh may have asked something (a message): the button's release went to it, so
    // the click is carried out here, on the refreshed lists.
    if (executerClic(objet, e)) return true;
  }
  if (e->type() != QEvent::KeyRelease) return QMainWindow::eventFilter(objet, e);
  if (objet != lesfins_ && objet != determination_ && objet != sousCles_ && objet != anomalies_)
    return QMainWindow::eventFilter(objet, e);
  // Choosing an item with the arrow keys counts as a click on it, as in the lists of old.
  switch (static_cast<QKeyEvent*>(e)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      if (objet == lesfins_) lesfinsDblClick();
      if (objet == determination_) DeterminationClick();
      if (objet == sousCles_) sousClesClick();
      if (objet == anomalies_) anomaliesClick();
      break;
    default: break;
  }
  return QMainWindow::eventFilter(objet, e);
}

TExtraction::~TExtraction() { delete listeErreurs_.data(); }

QWidget* TExtraction::creerColonneNoms() {
  auto* zone = new QWidget(this);
  auto* d = dispositionSerree(zone);
  d->addWidget(titreCentre(tr("Liste des noms"), zone));
  lesfins_ = listeSimple(zone);
  lesfins_->setObjectName(QStringLiteral("lesfins"));
  modeleNoms_ = new ModeleNoms(lesfins_);
  lesfins_->setModel(modeleNoms_);
  lesfins_->setItemDelegate(new DelegueNoms(lesfins_));
  d->addWidget(lesfins_, 1);
  // Shown only while the counter is above 0; the counter is 0 until the first extraction.
  erreurs_ = titreCentre(tr("erreurs"), zone);
  erreurs_->setObjectName(QStringLiteral("erreurs"));
  erreurs_->setFont(policePixels(font(), 16, true));
  erreurs_->setFixedHeight(20);
  erreurs_->setAutoFillBackground(true);
  erreurs_->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 255, 0); background-color: rgb(255, 0, 0); }"));
  erreurs_->setVisible(false);
  d->addWidget(erreurs_);
  return zone;
}

QWidget* TExtraction::creerColonneSousCles() {
  auto* zone = new QWidget(this);
  auto* d = dispositionSerree(zone);
  d->addWidget(titreCentre(tr("Sous clés"), zone));
  sousCles_ = listeSimple(zone);
  sousCles_->setObjectName(QStringLiteral("sousCles"));
  modeleSousCles_ = new QStringListModel(sousCles_);
  sousCles_->setModel(modeleSousCles_);
  d->addWidget(sousCles_, 1);
  return zone;
}

QWidget* TExtraction::creerPagesHaut() {
  pageControl1_ = new QTabWidget(this);
  pageControl1_->setObjectName(QStringLiteral("PageControl1"));

  auto* chronologie = new QWidget(pageControl1_);
  auto* dc = dispositionSerree(chronologie);
  determination_ = listeSimple(chronologie);
  determination_->setObjectName(QStringLiteral("Determination"));
  modeleDetermination_ = new QStringListModel(determination_);
  determination_->setModel(modeleDetermination_);
  dc->addWidget(determination_, 1);
  label2_ = new QLabel(chronologie);
  label2_->setTextFormat(Qt::PlainText);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setFont(policePixels(font(), 16, false));
  label2_->setWordWrap(true);
  dc->addWidget(label2_);
  pageControl1_->addTab(chronologie, tr("Chronologie"));

  auto* arbre = new QWidget(pageControl1_);
  auto* da = dispositionSerree(arbre);
  commentaires_ = new QLabel(tr("Commentaires "), arbre);
  commentaires_->setObjectName(QStringLiteral("Commentaires"));
  lignes_ = new QLabel(tr("Lignes prises en compte"), arbre);
  lignes_->setObjectName(QStringLiteral("lignes"));
  da->addWidget(commentaires_);
  da->addWidget(lignes_);
  // Why the tree is empty, when an indice passes the maximum; shown by construireArbre.
  avisArbre_ = new QWidget(arbre);
  avisArbre_->setObjectName(QStringLiteral("avisArbre"));
  auto* dv = new QHBoxLayout(avisArbre_);
  dv->setContentsMargins(4, 4, 4, 4);
  texteAvisArbre_ = new QLabel(avisArbre_);
  texteAvisArbre_->setObjectName(QStringLiteral("texteAvisArbre"));
  texteAvisArbre_->setTextFormat(Qt::PlainText);
  texteAvisArbre_->setWordWrap(true);
  texteAvisArbre_->setStyleSheet(QStringLiteral("QLabel { color: rgb(176, 0, 0); }"));
  dv->addWidget(texteAvisArbre_, 1);
  porterMaxi_ = new QPushButton(avisArbre_);
  porterMaxi_->setObjectName(QStringLiteral("porterMaxi"));
  dv->addWidget(porterMaxi_);
  avisArbre_->setVisible(false);
  da->addWidget(avisArbre_);
  tree_ = new QTreeView(arbre);
  tree_->setObjectName(QStringLiteral("Tree"));
  modeleArbre_ = new ModeleArbre(tree_);
  tree_->setModel(modeleArbre_);
  tree_->setHeaderHidden(true);
  tree_->setIndentation(23);
  tree_->setUniformRowHeights(true);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A long title ("Titre complet") is read whole: the column is as wide as its texts, with a
  // horizontal scroll bar, and each node gives its whole text as its tooltip.
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  da->addWidget(tree_, 1);
  titrecomplet_ = new QCheckBox(tr("Titre complet"), arbre);
  titrecomplet_->setObjectName(QStringLiteral("Titrecomplet"));
  da->addWidget(titrecomplet_);
  pageControl1_->addTab(arbre, tr("Arbre"));

  entreesSorties_ = new QTableView(pageControl1_);
  entreesSorties_->setObjectName(QStringLiteral("EntreesSorties"));
  entreesSorties_->setHorizontalHeader(new EnteteEntreesSorties(entreesSorties_));
  modeleEntreesSorties_ = new ModeleEntreesSorties(entreesSorties_);
  entreesSorties_->setModel(modeleEntreesSorties_);
  entreesSorties_->setItemDelegate(new DelegueEntreesSorties(entreesSorties_));
  entreesSorties_->verticalHeader()->setVisible(false);
  entreesSorties_->verticalHeader()->setMinimumSectionSize(1);
  entreesSorties_->verticalHeader()->setDefaultSectionSize(16);
  entreesSorties_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  entreesSorties_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  entreesSorties_->setSelectionMode(QAbstractItemView::NoSelection);
  entreesSorties_->setWordWrap(false);
  pageControl1_->addTab(entreesSorties_, tr("entrées / sorties"));

  pageControl1_->addTab(creerPageAnomalies(), tr("Anomalies"));
  statistiques_ = new PageStatistiques(pageControl1_);
  statistiques_->setObjectName(QStringLiteral("statistiques"));
  pageControl1_->addTab(statistiques_, tr("Statistiques"));

  pageControl1_->setCurrentIndex(2);
  return pageControl1_;
}

QWidget* TExtraction::creerPageAnomalies() {
  auto* page = new QWidget(pageControl1_);
  auto* d = dispositionSerree(page);
  compteurAnomalies_ = titreCentre(QString(), page);
  compteurAnomalies_->setObjectName(QStringLiteral("compteurAnomalies"));
  compteurAnomalies_->setFont(policePixels(font(), 14, true));
  compteurAnomalies_->setAutoFillBackground(true);
  d->addWidget(compteurAnomalies_);
  anomalies_ = listeSimple(page);
  anomalies_->setObjectName(QStringLiteral("anomalies"));
  // One line per anomaly (its whole sentence in the tooltip): a key with tens of thousands of
  // faults keeps a list whose rows need no measuring.
  modeleAnomalies_ = new ModeleAnomalies(anomalies_);
  anomalies_->setModel(modeleAnomalies_);
  d->addWidget(anomalies_, 1);
  return page;
}

QWidget* TExtraction::creerPagesBas() {
  pageControlBas_ = new QTabWidget(this);
  pageControlBas_->setObjectName(QStringLiteral("PageControl2"));
  pageControlBas_->setStyleSheet(QStringLiteral("QTabBar::tab { width: 200px; }"));
  cle_ = new VueCleCouleur(pageControlBas_);
  cle_->setObjectName(QStringLiteral("cle"));
  pageControlBas_->addTab(cle_, tr("Clé complète"));

  auto* extrait = new QWidget(pageControlBas_);
  auto* d = dispositionSerree(extrait);
  label5_ = titreCentre(tr("Extrait de la clé :"), extrait);
  label5_->setObjectName(QStringLiteral("Label5"));
  d->addWidget(label5_);
  sousCle_ = new VueCleCouleur(extrait);
  sousCle_->setObjectName(QStringLiteral("SousCle"));
  d->addWidget(sousCle_, 1);
  pageControlBas_->addTab(extrait, tr("Extrait de la clé"));
  pageControlBas_->setCurrentIndex(0);
  return pageControlBas_;
}

void TExtraction::centrerSurLeBureau() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (!ecran) return;
  QRect cadre(QPoint(0, 0), size());
  cadre.moveCenter(ecran->availableGeometry().center());
  move(cadre.topLeft());
}

// --- Activation -------------------------------------------------------------------------------

bool TExtraction::estDialoguePropre(const QWindow* fenetre) const {
  const QWindow* moi = windowHandle();
  for (const QWindow* w = fenetre ? fenetre->transientParent() : nullptr; w && moi; w = w->transientParent()) {
    if (w == moi) return true;
  }
  return false;
}

// A message box of the extraction gives the focus back to this window when it closes; that
// return must not start the extraction again (it would show the same message again, for
// ever). Any other window handing over the focus is a real activation.
void TExtraction::fenetreActiveChangee(QWindow* fenetre) {
  if (!fenetre) return;
  const bool retour = retourDeDialoguePropre_;
  retourDeDialoguePropre_ = estDialoguePropre(fenetre);
  const bool dejaFait = rafraichiAvantActivation_;
  if (fenetre != windowHandle()) {
    if (!retourDeDialoguePropre_) rafraichiAvantActivation_ = false;
    return;
  }
  rafraichiAvantActivation_ = false;
  if (retour || occupe_ || dejaFait) return;
  // Queued, so that the focus change is over; a click or key that comes first does it itself.
  rafraichissementAttendu_ = true;
  QMetaObject::invokeMethod(this, &TExtraction::rafraichirSiAttendu, Qt::QueuedConnection);
}

void TExtraction::rafraichirSiAttendu() {
  if (!rafraichissementAttendu_) return;
  rafraichissementAttendu_ = false;
  FormActivate();
}

// --- Extraction -------------------------------------------------------------------------------

void TExtraction::MisejourClick() { FormActivate(); }

void TExtraction::marquerPerimee() {
  if (perimee_ || extraction_ == nullptr) return;
  perimee_ = true;
  bandeauPerime_->setVisible(true);
  setWindowTitle(tr("%1 (périmée)").arg(windowTitle()));
}

void TExtraction::FormActivate() {
  if (!contexte_ || occupe_) return;
  QScopedValueRollback<bool> garde(occupe_, true);
  executerExtraction();
}

void TExtraction::executerExtraction() {
  // What the work reads is taken here, on the window's thread: a snapshot of the key and the
  // settings. The work touches no widget; the lists are filled after it, here.
  const std::function<arbolys::Cle()> lignes = contexte_->instantaneTransformee();
  const arbolys::ReglagesAnalyse reglages(contexte_->parametres());
  arbolys::OptionsAnalyse options;
  options.arbres = false;  // the tree of the chosen sub-key only, built below
  arbolys::AnalyseCle analyse;
  exportation::StatistiquesCle statistiques;
  std::vector<std::string> nomsAtteints;
  executerEnFond(
      [&] {
        arbolys::Cle cle = lignes();
        {
          const exportation::ModeleCle modele = exportation::ModeleCle::construire(cle, reglages);
          statistiques = exportation::calculerStatistiques(modele);
          nomsAtteints = exportation::nomsAtteints(modele);
        }
        analyse = arbolys::analyserCle(std::move(cle), reglages, options);
      },
      Saisies::Differees);
  if (!analyse.syntaxeCorrecte()) {
    marquerPerimee();
    const bool toutes = signalerErreursSyntaxe(this, analyse.erreursSyntaxe);
    const QString refus = messageMoteur(arbolys::Extraction::MessageSyntaxe());
    if (!toutes) BoiteMessage::information(this, refus);
    close();
    // The list comes at once, the refusal at its head.
    if (toutes) listeErreursSyntaxe().montrer(analyse.erreursSyntaxe, refus);
    return;
  }
  extraction_ = std::move(analyse.extraction);
  perimee_ = false;
  bandeauPerime_->setVisible(false);
  setWindowTitle(titre());
  // The same lists stay where the user left them, so that a click that brought the window
  // back lands on the item it was aimed at.
  const int hautNoms = lesfins_->verticalScrollBar()->value();
  const int nombreNoms = modeleNoms_->rowCount();
  afficherListes();
  if (modeleNoms_->rowCount() == nombreNoms) lesfins_->verticalScrollBar()->setValue(hautNoms);
  afficherChronologie();
  afficherErreurs();
  afficherAnomalies(std::move(analyse.anomalies));
  statistiques_->afficher(std::move(statistiques), std::move(nomsAtteints));
  AfficherCleComplete();
  if (!RemplirEntreesSorties(std::move(*analyse.table))) return;
  sousCles_->setCurrentIndex(modeleSousCles_->index(0));
  construireArbre();
}

ListeErreursSyntaxe& TExtraction::listeErreursSyntaxe() {
  if (!listeErreurs_) {
    // Owned by the main window when there is one: this window closes on a syntax failure.
    listeErreurs_ = new ListeErreursSyntaxe(
        [this](std::size_t ligne) {
          if (contexte_) contexte_->selectionnerLigneTransformee(ligne);
        },
        parentWidget() != nullptr ? parentWidget() : this);
  }
  return *listeErreurs_;
}

void TExtraction::afficherListes() {
  modeleNoms_->fixerNoms(extraction_->lesfins());
  // Headings of megabytes are listed cut, as every view of the key shows them.
  QStringList sousCles;
  for (const std::string& s : extraction_->sousCles()) sousCles.append(ligneAffichee(s));
  // The first item is the program's own ("0] Début de la clé"); the others are the key's.
  if (!extraction_->sousCles().empty()) sousCles.front() = messageMoteur(extraction_->sousCles().front());
  modeleSousCles_->setStringList(sousCles);
  // The marking pass ends on the last name, whose path the chronology then holds.
  if (modeleNoms_->rowCount() > 0) lesfins_->setCurrentIndex(modeleNoms_->index(modeleNoms_->rowCount() - 1));
}

void TExtraction::afficherChronologie() {
  QStringList chemin;
  // A line of many megabytes is listed cut, as every view of the key shows it.
  for (const std::size_t n : extraction_->Determination()) chemin.append(ligneAffichee(extraction_->cle()[n]));
  modeleDetermination_->setStringList(chemin);
}

void TExtraction::afficherErreurs() {
  erreurs_->setText(messageMoteur(extraction_->libelleErreurs()));
  erreurs_->setVisible(extraction_->erreursVisibles());
}

// The counter is red with yellow text, like the names' counter, when any anomaly is an error.
void TExtraction::afficherAnomalies(std::vector<arbolys::Anomalie> liste) {
  const auto erreurs = static_cast<int>(arbolys::compterErreurs(liste));
  const auto total = static_cast<int>(liste.size());
  modeleAnomalies_->fixer(std::move(liste));
  if (total == 0) compteurAnomalies_->setText(tr("Aucune anomalie"));
  else compteurAnomalies_->setText(tr("%n anomalie(s)", nullptr, total) + tr(", dont %n erreur(s)", nullptr, erreurs));
  compteurAnomalies_->setStyleSheet(
      erreurs > 0 ? QStringLiteral("QLabel { color: rgb(255, 255, 0); background-color: rgb(255, 0, 0); }")
                  : QStringLiteral("QLabel { color: rgb(0, 96, 0); }"));
}

void TExtraction::AfficherCleComplete() {
  if (!extraction_) return;
  const arbolys::Cle& lignes = extraction_->cle();
  std::vector<std::size_t> toutes(lignes.size());
  std::iota(toutes.begin(), toutes.end(), std::size_t{0});
  // The view shares the extraction's copy of the key, which stays alive as long as it does.
  std::shared_ptr<const arbolys::Cle> partage(extraction_, &lignes);
  cle_->remplir(std::move(partage), std::move(toutes), extraction_->genres(), contexte_->couleurs());
}

bool TExtraction::RemplirEntreesSorties(arbolys::EntreesSorties table) {
  const std::optional<std::string> echec = table.echec;
  modeleEntreesSorties_->fixer(std::move(table), contexte_->couleurs().nom);
  if (echec) BoiteMessage::information(this, messageMoteur(*echec));
  return !echec;
}

// --- Names and chronology ---------------------------------------------------------------------

void TExtraction::lesfinsDblClick() {
  const int p = lesfins_->currentIndex().row();
  if (!extraction_ || occupe_ || p < 0) return;
  pageControl1_->setCurrentIndex(0);
  const std::size_t ligne = arbolys::numeroLigneElement(modeleNoms_->nom(p));
  montrerDansCle(ligne);
  if (contexte_) contexte_->selectionnerLigneTransformee(ligne);
  extraction_->lesfinsDblClick(static_cast<std::size_t>(p));
  modeleNoms_->modifierNom(p, extraction_->lesfins()[static_cast<std::size_t>(p)]);
  afficherChronologie();
  afficherErreurs();
}

void TExtraction::anomaliesClick() {
  const int rang = anomalies_->currentIndex().row();
  if (!contexte_ || occupe_ || rang < 0 || rang >= modeleAnomalies_->rowCount()) return;
  const arbolys::Anomalie& a = modeleAnomalies_->anomalie(rang);
  if (a.lignes.empty()) return;
  montrerDansCle(a.lignes.front());
  contexte_->selectionnerLigneTransformee(a.lignes.front());
}

void TExtraction::montrerDansCle(std::size_t ligne) {
  // The view "Clé complète" shows every line of the key, one row each.
  if (static_cast<long long>(ligne) >= cle_->modele()->rowCount()) return;
  pageControlBas_->setCurrentIndex(0);
  const QModelIndex rang = cle_->modele()->index(static_cast<int>(ligne), 0);
  cle_->setCurrentIndex(rang);
  cle_->scrollTo(rang, QAbstractItemView::PositionAtCenter);
}

void TExtraction::DeterminationClick() {
  const int rang = determination_->currentIndex().row();
  if (!extraction_ || rang < 0 || static_cast<std::size_t>(rang) >= extraction_->Determination().size()) return;
  // Quoted as a message quotes a line: thousands of characters wrapped here would push the
  // list out of the page.
  const std::size_t ligne = extraction_->Determination()[static_cast<std::size_t>(rang)];
  label2_->setText(ligneAffichee(extraction_->cle()[ligne], LongueurDansMessage));
}

// --- Tree and extract -------------------------------------------------------------------------

void TExtraction::sousClesClick() {
  if (occupe_) return;
  QScopedValueRollback<bool> garde(occupe_, true);
  construireArbre();
}

void TExtraction::construireArbre() {
  const int element = sousCles_->currentIndex().row();
  if (!extraction_ || !contexte_ || element < 0) return;
  // Kept alive here: the events let run while the tree is built may not replace it, but the
  // references below must not depend on that.
  const std::shared_ptr<arbolys::Extraction> extraction = extraction_;
  const std::vector<std::string>& sousCles = extraction->sousCles();
  if (static_cast<std::size_t>(element) >= sousCles.size()) return;

  modeleArbre_->vider();
  pageControl1_->setCurrentIndex(1);
  setWindowTitle(QString::number(arbolys::numeroLigneElement(sousCles[static_cast<std::size_t>(element)])) +
                 QStringLiteral("-"));
  // Built on a worker while the window's events run (the caption above shows meanwhile).
  const arbolys::ReglagesAnalyse reglages(contexte_->parametres());
  const bool titreComplet = titrecomplet_->isChecked();
  std::optional<arbolys::ArbreSousCle> construit;
  executerEnFond(
      [&] {
        construit = arbolys::ArbreSousCle::construire(extraction->cle(), sousCles, static_cast<std::size_t>(element),
                                                      reglages, titreComplet, extraction->index());
      },
      Saisies::Differees);
  arbolys::ArbreSousCle& arbre = *construit;
  afficherExtrait(extraction, arbre);
  // Said in the window, never in a message box: the tree is rebuilt at each activation.
  if (arbre.message) afficherAvisArbre(messageMoteur(*arbre.message), arbre.echec ? -1 : arbre.plusGrandIndice);
  else avisArbre_->setVisible(false);
  if (arbre.echec) return;
  const QString libelleCommentaires = messageMoteur(arbre.libelleCommentaires());
  const QString libelleLignes = messageMoteur(arbre.libelleLignes());
  modeleArbre_->fixer(std::move(arbre.noeuds), std::move(arbre.racines));
  tree_->expandAll();
  commentaires_->setText(libelleCommentaires);
  lignes_->setText(libelleLignes);
  setWindowTitle(titre());
}

void TExtraction::afficherAvisArbre(const QString& message, long long plusGrand) {
  const int maxi = contexte_ ? contexte_->parametres().Maxi : 0;
  QString texte = message;
  maxiPropose_ = 0;
  if (plusGrand > arbolys::TParametresActions::MaxiMax) {
    texte += QLatin1Char('\n') + tr("L'arbre est vide : le plus grand numéro de cette sous-clé (%1) dépasse le "
                                    "maximum de l'ordre « Les renvois » (%2), qui ne peut dépasser %3.")
                                     .arg(plusGrand)
                                     .arg(maxi)
                                     .arg(arbolys::TParametresActions::MaxiMax);
  } else if (plusGrand > 0) {
    maxiPropose_ = static_cast<int>(plusGrand);
    texte += QLatin1Char('\n') + tr("L'arbre est vide : le plus grand numéro de cette sous-clé (%1) dépasse le "
                                    "maximum de l'ordre « Les renvois » (%2).")
                                     .arg(plusGrand)
                                     .arg(maxi);
  }
  texteAvisArbre_->setText(texte);
  porterMaxi_->setText(tr("Porter le maximum à %1").arg(maxiPropose_));
  porterMaxi_->setVisible(maxiPropose_ > 0);
  avisArbre_->setVisible(true);
}

// The maximum of "Les renvois" raised to the key's own largest number: the parameters and the
// order list take it, and the whole window is filled again (the anomalies count it too).
void TExtraction::porterMaximum() {
  if (!contexte_ || maxiPropose_ <= 0 || occupe_) return;
  contexte_->fixerMaximumRenvois(maxiPropose_);
  const int element = sousCles_->currentIndex().row();
  FormActivate();
  if (element >= 0 && element < modeleSousCles_->rowCount()) {
    sousCles_->setCurrentIndex(modeleSousCles_->index(element));
    sousClesClick();
  }
}

void TExtraction::afficherExtrait(const std::shared_ptr<arbolys::Extraction>& extraction,
                                  const arbolys::ArbreSousCle& arbre) {
  std::vector<std::size_t> lignes;
  std::vector<arbolys::GenreLigne> genres;
  lignes.reserve(arbre.extrait.size());
  genres.reserve(arbre.extrait.size());
  for (const arbolys::LigneExtrait& l : arbre.extrait) {
    lignes.push_back(l.ligne);
    genres.push_back(l.genre);
  }
  std::shared_ptr<const arbolys::Cle> partage(extraction, &extraction->cle());
  sousCle_->remplir(std::move(partage), std::move(lignes), std::move(genres), contexte_->couleurs());
  if (arbre.libelleExtrait) label5_->setText(messageOuLigneCoupee(*arbre.libelleExtrait));
}

}  // namespace arbolys::ui
