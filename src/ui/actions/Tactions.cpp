#include "ui/actions/Tactions.h"

#include <QButtonGroup>
#include <algorithm>
#include <QLineEdit>
#include <QSpinBox>

#include "ui/actions/ApercuOrdres.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/actions/CatalogueActions.h"
#include "core/text/ErreurEntier.h"
#include "ui/actions/IconesActions.h"
#include "ui/actions/PagesActions.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/Centrage.h"
#include "ui/dialogs/ReponsesDeTest.h"

namespace arbolys::ui {

namespace {
constexpr int Largeur = 797;
constexpr int Hauteur = 621;
// The preview pane, when shown, widens the dialog by this much.
constexpr int LargeurApercu = 420;
constexpr int Groupe = -1;
constexpr int RoleAction = Qt::UserRole;

// The catalogue of the first eighteen actions, depth-first: a label (for a group) or an
// action, and the index of the parent node (-1 for a top group). The actions added after them
// follow under a group of their own (construireArbre).
struct Noeud {
  const char* libelleGroupe;  // null for a leaf, whose label is its catalogue label
  int action;
  int parent;
};

using A = arbolys::catalogue::Action;

const Noeud Catalogue[] = {
    {QT_TRANSLATE_NOOP("arbolys::ui::Tactions", "Corrections"), Groupe, -1},
    {QT_TRANSLATE_NOOP("arbolys::ui::Tactions", "Supprime ..."), Groupe, 0},
    {nullptr, A::SupprimeLesEspaces, 1},
    {nullptr, A::SupprimeEspaceAvantTabulation, 1},
    {nullptr, A::Supprimer, 1},
    {nullptr, A::SupprimeToutesTabulations, 1},
    {nullptr, A::SupprimeTabulationsDebut, 1},
    {nullptr, A::SupprimeTabulationsFin, 1},
    {nullptr, A::SupprimeLignesVides, 1},
    {QT_TRANSLATE_NOOP("arbolys::ui::Tactions", "Remplacer ... par ..."), Groupe, 0},
    {nullptr, A::RemplacementSimple, 9},
    {nullptr, A::RemplaceAvecNombre, 9},
    {nullptr, A::RemplaceSiEnDebut, 9},
    {nullptr, A::RemplaceSiEnFin, 9},
    {nullptr, A::TransformeEnTabulation, 0},
    {QT_TRANSLATE_NOOP("arbolys::ui::Tactions", "Numérotation & paramètres"), Groupe, -1},
    {nullptr, A::Numerotation, 15},
    {nullptr, A::LesRenvois, 15},
    {nullptr, A::RenvoisNonMentionnes, 15},
    {QT_TRANSLATE_NOOP("arbolys::ui::Tactions", "Gestions"), Groupe, -1},
    {nullptr, A::SousCle, 19},
    {nullptr, A::Commentaires, 19},
    {nullptr, A::PasDeNumeroAuDebut, 19},
};

QFont timesNewRoman() {
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(13);
  return f;
}

QPushButton* bouton(const QString& nom, const QString& texte, QWidget* parent) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

Tactions::Tactions(arbolys::EtatActions& etat, QWidget* parent) : QDialog(parent), etat_(etat) {
  setObjectName(QStringLiteral("actions"));
  setWindowTitle(tr("Actions"));
  construire();
  pages_->rafraichir();
  montrerActionCourante();
}

Tactions::~Tactions() = default;

void Tactions::construire() {
  setFixedSize(Largeur, Hauteur);

  construireArbre();

  Rien_ = new QLabel(tr("Le choix n'est pas valide"), this);
  Rien_->setObjectName(QStringLiteral("Rien"));
  Rien_->setAlignment(Qt::AlignCenter);
  QFont gras = Rien_->font();
  gras.setBold(true);
  Rien_->setFont(gras);
  Rien_->setFrameShape(QFrame::StyledPanel);

  // The pages have no tabs of their own: a page comes up only through the tree or a parse.
  pages_ = new PagesActions(etat_.parametres, this);
  Onglets_ = pages_;
  for (QWidget* champ : pages_->champsAvecAide()) champ->installEventFilter(this);

  zonePages_ = new QStackedWidget(this);
  zonePages_->addWidget(Rien_);
  zonePages_->addWidget(Onglets_);
  // Every page takes the same room, whatever it holds.
  zonePages_->setFixedHeight(350);

  ordres_ = new QListWidget(this);
  ordres_->setObjectName(QStringLiteral("ordres"));
  ordres_->setFont(timesNewRoman());
  QPalette p = ordres_->palette();
  p.setColor(QPalette::Text, Qt::blue);
  ordres_->setPalette(p);
  ordres_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(ordres_, &QListWidget::itemClicked, this, [this] { ordresClick(); });
  connect(ordres_, &QListWidget::currentRowChanged, this, &Tactions::ordresLigneChangee);

  auto* basDroite = new QHBoxLayout;
  basDroite->addWidget(construireBoutonsListe());
  basDroite->addWidget(ordres_, 1);

  auto* droite = new QVBoxLayout;
  droite->addWidget(zonePages_);
  droite->addLayout(basDroite, 1);

  auto* haut = new QHBoxLayout;
  haut->addWidget(catalogue_);
  haut->addLayout(droite, 1);

  Ajoute_ = bouton(QStringLiteral("Ajoute"), tr("Ajoute cette action"), this);
  Ajoute_->setDefault(true);
  Ajoute_->setFont(gras);
  inserrer_ = bouton(QStringLiteral("inserrer"), tr("Insert cette action"), this);
  corrige_ = bouton(QStringLiteral("corrige"), tr("Corrige l'action"), this);
  Ok_ = bouton(QStringLiteral("Ok"), tr("Ok"), this);
  Annuler_ = bouton(QStringLiteral("Annuler"), tr("Annuler"), this);
  connect(Ajoute_, &QPushButton::clicked, this, &Tactions::AjouteClick);
  connect(inserrer_, &QPushButton::clicked, this, &Tactions::inserrerClick);
  connect(corrige_, &QPushButton::clicked, this, &Tactions::corrigeClick);
  connect(Ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(Annuler_, &QPushButton::clicked, this, &QDialog::reject);

  auto* boutons = new QHBoxLayout;
  for (QPushButton* b : {Ajoute_, inserrer_, corrige_}) boutons->addWidget(b);
  boutons->addStretch();
  boutons->addWidget(Ok_);
  boutons->addWidget(Annuler_);

  a_corriger_ = new QLabel(this);
  a_corriger_->setObjectName(QStringLiteral("a_corriger"));
  a_corriger_->setCursor(Qt::PointingHandCursor);
  a_corriger_->setTextFormat(Qt::PlainText);
  a_corriger_->setMinimumHeight(a_corriger_->fontMetrics().height());
  // A long order is cut at the edge rather than widening the fixed dialog.
  a_corriger_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  a_corriger_->installEventFilter(this);

  apercu_ = new ApercuOrdres(this);
  apercu_->setFixedWidth(LargeurApercu - 12);
  apercu_->hide();
  boutonApercu_ = bouton(QStringLiteral("boutonApercu"), tr("Aperçu >>"), this);
  boutonApercu_->setCheckable(true);
  boutons->insertWidget(3, boutonApercu_);
  connect(boutonApercu_, &QPushButton::toggled, this, [this](bool montre) {
    apercu_->setVisible(montre);
    boutonApercu_->setText(montre ? tr("Aperçu <<") : tr("Aperçu >>"));
    const int bords = frameGeometry().width() - width();
    setFixedSize(Largeur + (montre ? LargeurApercu : 0), Hauteur);
    // Widened, the dialog stays on its screen: it moves left when its right edge would leave it.
    if (const QScreen* ecran = screen(); montre && ecran != nullptr) {
      const QRect libre = ecran->availableGeometry();
      const int depassement = frameGeometry().left() + bords + width() - 1 - libre.right();
      if (depassement > 0) move(std::max(libre.left(), x() - depassement), y());
    }
    if (montre) {
      demanderApercu();
      apercu_->calculer();
    }
  });
  // Every change of an order, of the selection or of a parameter asks for a new preview.
  connect(ordres_, &QListWidget::currentRowChanged, this, [this] { demanderApercu(); });
  connect(
      catalogue_, &QTreeWidget::currentItemChanged, this, [this] { demanderApercu(); }, Qt::QueuedConnection);
  for (QLineEdit* e : pages_->findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textChanged, this, [this] { demanderApercu(); });
  for (QSpinBox* n : pages_->findChildren<QSpinBox*>())
    connect(n, &QSpinBox::valueChanged, this, [this] { demanderApercu(); });
  for (QButtonGroup* g : pages_->findChildren<QButtonGroup*>())
    connect(g, &QButtonGroup::idClicked, this, [this] { demanderApercu(); });

  auto* corps = new QHBoxLayout;
  corps->addLayout(haut, 1);
  corps->addWidget(apercu_);
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(8, 8, 8, 4);
  principal->addLayout(corps, 1);
  principal->addLayout(boutons);
  principal->addWidget(a_corriger_);
}

void Tactions::construireArbre() {
  catalogue_ = new QTreeWidget(this);
  catalogue_->setObjectName(QStringLiteral("TreeView1"));
  catalogue_->setHeaderHidden(true);
  catalogue_->setRootIsDecorated(false);
  catalogue_->setItemsExpandable(false);
  catalogue_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  catalogue_->setFont(timesNewRoman());
  catalogue_->setFixedWidth(256);
  catalogue_->setIndentation(12);
  // No expand buttons: the tree is opened or closed by the dialog's mode only.
  catalogue_->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
  // The selection stays visible when the tree loses the focus.
  QPalette p = catalogue_->palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
  catalogue_->setPalette(p);

  const auto ajouter = [this](const QString& libelle, int action, QTreeWidgetItem* parent, icones::Noeud genre) {
    QTreeWidgetItem* item =
        parent ? new QTreeWidgetItem(parent, {libelle}) : new QTreeWidgetItem(catalogue_, {libelle});
    item->setData(0, RoleAction, action);
    item->setIcon(0, icones::noeud(genre));
    noeuds_.append(item);
    return item;
  };
  const auto libelleFeuille = [](int action) {
    return langueCourante() == Langue::Francais ? versQString(arbolys::catalogue::libelleCatalogue(action))
                                                : QString::fromStdString(arbolys::catalogue::libelleAnglais(action));
  };
  QList<bool> placee(arbolys::catalogue::NombreActions, false);
  for (const Noeud& n : Catalogue) {
    QTreeWidgetItem* parent = n.parent < 0 ? nullptr : noeuds_[n.parent];
    if (n.libelleGroupe == nullptr) {
      ajouter(libelleFeuille(n.action), n.action, parent, icones::Noeud::Feuille);
      placee[n.action] = true;
    } else {
      ajouter(tr(n.libelleGroupe), Groupe, parent, parent ? icones::Noeud::SousGroupe : icones::Noeud::Groupe);
    }
  }
  // Every action of the engine's table that the list above does not place gets its leaf here,
  // in the table's order: a new action can be picked without any change to this dialog.
  QTreeWidgetItem* publiees = nullptr;
  for (int action = 0; action < arbolys::catalogue::NombreActions; ++action) {
    if (placee[action]) continue;
    if (publiees == nullptr) publiees = ajouter(tr("Clés publiées"), Groupe, nullptr, icones::Noeud::Groupe);
    ajouter(libelleFeuille(action), action, publiees, icones::Noeud::Feuille);
  }
  connect(catalogue_, &QTreeWidget::currentItemChanged, this, [this] {
    if (!selectionParLeCode_) TreeView1Click();
  });
  connect(catalogue_, &QTreeWidget::itemClicked, this, [this] { TreeView1Click(); });
}

QWidget* Tactions::construireBoutonsListe() {
  auto* colonne = new QWidget(this);
  auto* l = new QVBoxLayout(colonne);
  l->setContentsMargins(0, 0, 0, 0);
  struct Def {
    QPushButton** membre;
    const char* nom;
    icones::Deplacement image;
    const char* bulle;
    void (Tactions::*operation)();
  };
  const Def defs[] = {
      {&va_debut_, "va_debut", icones::Deplacement::Debut, QT_TR_NOOP("Au début de la liste"),
       &Tactions::va_debutClick},
      {&Haut_, "Haut", icones::Deplacement::Haut, QT_TR_NOOP("Monter"), &Tactions::hautClick},
      {&Efface_, "Efface", icones::Deplacement::Efface, QT_TR_NOOP("Effacer"), &Tactions::EffaceClick},
      {&Bas_, "Bas", icones::Deplacement::Bas, QT_TR_NOOP("Descendre"), &Tactions::basClick},
      {&va_fin_, "va_fin", icones::Deplacement::Fin, QT_TR_NOOP("A la fin de la liste"), &Tactions::va_finClick},
  };
  for (const Def& d : defs) {
    QPushButton* b = bouton(QLatin1String(d.nom), QString(), colonne);
    b->setIcon(icones::deplacement(d.image));
    b->setToolTip(tr(d.bulle));
    b->setFixedSize(26, 24);
    connect(b, &QPushButton::clicked, this, d.operation);
    l->addWidget(b);
    *d.membre = b;
  }
  l->addStretch();
  return colonne;
}

// --- The texts exchanged with the main window ---

void Tactions::fixerListePrincipale(const QStringList& ordres, int selection) {
  listePrincipale_ = ordres;
  selectionPrincipale_ = selection;
}

QStringList Tactions::ordres() const {
  QStringList liste;
  for (int i = 0; i < ordres_->count(); ++i) liste.append(ordres_->item(i)->text());
  return liste;
}

int Tactions::selectionOrdres() const {
  const QList<QListWidgetItem*> choisis = ordres_->selectedItems();
  return choisis.isEmpty() ? -1 : ordres_->row(choisis.front());
}

QString Tactions::resultat() const { return versQString(etat_.resultat); }
QString Tactions::parametres() const { return versQString(etat_.parametresTexte); }
QString Tactions::ordreCompose() const { return versQString(etat_.ordreCompose()); }

void Tactions::fixerACorriger(const QString& ordre) {
  etat_.a_corriger = versCp1252(ordre);
  a_corriger_->setText(versQString(etat_.a_corriger));
}

QString Tactions::aCorriger() const { return versQString(etat_.a_corriger); }

bool Tactions::a_corrigerClick() {
  bool reussi = true;
  try {
    etat_.a_corrigerClick();
  } catch (const arbolys::ErreurEntier& e) {
    BoiteMessage::erreur(this, versQString(e.what()));
    reussi = false;
  }
  // Whatever the parse stored before a fault stays stored: the fields show it.
  pages_->rafraichir();
  montrerActionCourante();
  return reussi;
}

void Tactions::V_parametresClick() { etat_.V_parametresClick(); }
void Tactions::LesactionsChange() { V_parametresClick(); }

void Tactions::fixerSource(std::function<arbolys::Cle()> source) { apercu_->fixerSource(std::move(source)); }

void Tactions::demanderApercu() {
  if (!apercu_->isVisible()) return;
  const int choisi = ordres_->currentRow();
  const int fin = choisi >= 0 ? choisi : ordres_->count();
  std::vector<std::string> avant;
  for (int i = 0; i < fin; ++i) avant.push_back(versCp1252(ordres_->item(i)->text()));
  // The order as the page composes it now, without touching the dialog's own texts.
  arbolys::EtatActions copie = etat_;
  copie.V_parametresClick();
  apercu_->demander(std::move(avant), copie.resultat.empty() ? std::string() : copie.ordreCompose());
}

// --- Running the dialog ---

void Tactions::fixerMode(Mode mode) {
  mode_ = mode;
  setWindowTitle(mode == Mode::Correction ? tr("Correction") : tr("Ajouter"));
}

int Tactions::executer() {
  // Prepared once per showing. Preparing again whenever the window is re-activated (after a
  // message box, say) would refill the working list and lose the user's edits.
  FormActivate();
  if (const auto reponse = reponses().prendre()) return *reponse;
  if (reponses().modeTest()) return 2;
  centrerSurBureau(this);
  return exec() == QDialog::Accepted ? 1 : 2;
}

void Tactions::FormActivate() {
  const bool correction = modeCorrection();
  {
    selectionParLeCode_ = true;
    if (correction) catalogue_->collapseAll();
    else catalogue_->expandAll();
    ordres_->clear();
    ordres_->addItems(listePrincipale_);
    selectionParLeCode_ = false;
  }
  selectionner(selectionPrincipale_);

  for (QWidget* w : std::initializer_list<QWidget*>{catalogue_, ordres_, va_debut_, Haut_, Efface_, Bas_, va_fin_,
                                                    Ajoute_, inserrer_})
    w->setEnabled(!correction);
  Ok_->setVisible(!correction);

  // A run parses orders and changes the values since the last showing.
  pages_->rafraichir();
  a_corriger_->setText(versQString(etat_.a_corriger));

  if (correction) {
    // The current action is the one the parse of the order to correct chose.
    montrerActionCourante();
  } else {
    selectionParLeCode_ = true;
    catalogue_->setCurrentItem(noeuds_[1]);
    selectionParLeCode_ = false;
    TreeView1Click();
  }
}

// --- The catalogue ---

void Tactions::TreeView1Click() {
  const QTreeWidgetItem* item = catalogue_->currentItem();
  const int action = item ? item->data(0, RoleAction).toInt() : Groupe;
  etat_.actionCourante = action;
  etat_.resultat = action >= 0 ? arbolys::catalogue::nomOrdre(action) : std::string();
  montrerActionCourante();
}

void Tactions::montrerActionCourante() {
  const int action = etat_.actionCourante;
  if (action >= 0 && action < arbolys::catalogue::NombreActions) {
    pages_->montrer(action);
    zonePages_->setCurrentWidget(Onglets_);
    selectionnerFeuille(action);
  } else {
    zonePages_->setCurrentWidget(Rien_);
  }
}

// After a parse the tree points at the action shown, without this being a click.
void Tactions::selectionnerFeuille(int action) {
  const QTreeWidgetItem* courant = catalogue_->currentItem();
  if (courant && courant->data(0, RoleAction).toInt() == action) return;
  for (QTreeWidgetItem* item : noeuds_) {
    if (item->data(0, RoleAction).toInt() != action) continue;
    selectionParLeCode_ = true;
    catalogue_->setCurrentItem(item);
    selectionParLeCode_ = false;
    return;
  }
}

// --- Adding, inserting, correcting ---

void Tactions::AjouteClick() {
  LesactionsChange();
  if (etat_.resultat.empty()) return;
  ordres_->addItem(ordreCompose());
}

void Tactions::inserrerClick() {
  LesactionsChange();
  if (etat_.resultat.empty()) return;
  const int i = selectionOrdres();
  if (i < 0) ordres_->addItem(ordreCompose());
  else ordres_->insertItem(i, ordreCompose());
}

void Tactions::corrigeClick() {
  LesactionsChange();
  const int i = selectionOrdres();
  if (!etat_.resultat.empty() && i >= 0) ordres_->item(i)->setText(ordreCompose());
  // In correction mode the main window takes `resultat` and `parametres` from here.
  if (modeCorrection()) accept();
}

// --- The working order list ---

void Tactions::ordresClick() {
  const int i = selectionOrdres();
  if (i < 0) return;
  fixerACorriger(ordres_->item(i)->text());
  a_corrigerClick();
}

// A row chosen with the keyboard is a click too; a mouse press waits for its click.
void Tactions::ordresLigneChangee(int ligne) {
  if (selectionParLeCode_ || ligne < 0 || QApplication::mouseButtons() != Qt::NoButton) return;
  ordresClick();
}

void Tactions::selectionner(int index) {
  selectionParLeCode_ = true;
  if (index >= 0 && index < ordres_->count()) {
    ordres_->setCurrentRow(index);
  } else {
    ordres_->setCurrentRow(-1);
    ordres_->clearSelection();
  }
  selectionParLeCode_ = false;
}

void Tactions::deplacer(int de, int vers) {
  if (de == vers) return;
  selectionParLeCode_ = true;
  QListWidgetItem* item = ordres_->takeItem(de);
  ordres_->insertItem(vers, item);
  selectionParLeCode_ = false;
}

void Tactions::finEditionListe() { ordres_->setFocus(); }

void Tactions::va_debutClick() {
  const int i = selectionOrdres();
  if (i > 0) deplacer(i, 0);
  selectionner(0);
  finEditionListe();
}

// With no order selected, "up" selects the last one, as "down" selects the first.
void Tactions::hautClick() {
  const int i = selectionOrdres();
  if (i > 0) deplacer(i, i - 1);
  selectionner(i < 0 ? ordres_->count() - 1 : i - 1);
  finEditionListe();
}

// "Down" on the last order keeps it selected rather than losing the selection.
void Tactions::basClick() {
  const int i = selectionOrdres();
  const int c = ordres_->count();
  if (i >= 0 && i < c - 1) deplacer(i, i + 1);
  selectionner(i >= c - 1 ? c - 1 : i + 1);
  finEditionListe();
}

void Tactions::va_finClick() {
  const int i = selectionOrdres();
  const int c = ordres_->count();
  if (i >= 0 && i < c - 1) deplacer(i, c - 1);
  selectionner(c - 1);
  finEditionListe();
}

// The order that takes the place of the deleted one is selected, so that several orders in a
// row can be deleted with repeated clicks.
void Tactions::EffaceClick() {
  const int i = selectionOrdres();
  if (i < 0) return finEditionListe();
  selectionParLeCode_ = true;
  delete ordres_->takeItem(i);
  selectionParLeCode_ = false;
  selectionner(std::min(i, ordres_->count() - 1));
  finEditionListe();
}

// --- Events ---

bool Tactions::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == a_corriger_ && evenement->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
    a_corrigerClick();
    return true;
  }
  if (evenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_F1) {
    const int contexte = PagesActions::contexteAide(qobject_cast<QWidget*>(objet));
    if (contexte > 0) {
      emit aideDemandee(contexte);
      return true;
    }
  }
  return QDialog::eventFilter(objet, evenement);
}

// F1 reaching the dialog from inside a field (the editor of a number field, say).
void Tactions::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_F1) {
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
      if (const int contexte = PagesActions::contexteAide(w); contexte > 0) {
        emit aideDemandee(contexte);
        return;
      }
    }
  }
  QDialog::keyPressEvent(evenement);
}

}  // namespace arbolys::ui
