/*
 * Builds the "Personaliser" dialog. A splitter holds four panes: "Liste des menus", its buttons,
 * "Aspect du menu", and its buttons. Below it sit the two help check boxes and Ok/Annuler, and a
 * hidden icon view can be laid over the left of the splitter. PreparerListes must run first: it
 * loads the command records and actions, fills the menu list and passes the pictures to the
 * delegate. The program sets selectionParProgramme_ around the list changes it makes itself, so
 * the currentRowChanged handlers do not react to them.
 */
#include "ui/toolbar/TBarreIconePerso.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/Conversion.h"
#include "ui/common/TexteBrut.h"
#include "ui/dialogs/Centrage.h"
#include "ui/toolbar/CommandesFenetre.h"
#include "ui/toolbar/DessinAspectMenu.h"
#include "core/toolbar/EntreeBarre.h"
#include "ui/toolbar/ListeImages.h"

namespace arbolys::ui {

namespace {

// A titled column: the label on top and the list below it, taking all the extra height through
// stretch 1.
QWidget* colonne(const QString& titre, QListWidget* liste) {
  auto* w = new QWidget;
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(2, 2, 2, 2);
  l->addWidget(new QLabel(titre));
  l->addWidget(liste, 1);
  return w;
}

// The gap and divider texts as QStrings. ajouterMarque compares them with the last entry as plain
// strings.
QString texteEspace() { return versQString(arbolys::texteEspace()); }
QString texteLigne() { return versQString(arbolys::texteLigneVerticale()); }

}  // namespace

// CustomizeWindowHint with only these hints gives a title bar with a system menu and a close
// button, without the minimise and maximise buttons.
TBarreIconePerso::TBarreIconePerso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("Personaliser"));
  setModal(true);
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(4, 4, 4, 4);
  separateurs_ = new QSplitter(Qt::Horizontal);
  separateurs_->setChildrenCollapsible(false);
  separateurs_->addWidget(construireColonneMenus());
  separateurs_->addWidget(construireBoutonsMenus());
  separateurs_->addWidget(construireColonneAspect());
  separateurs_->addWidget(construireBoutonsAspect());
  // Only the two list columns, at indices 0 and 2, grow when the dialog widens; the button columns
  // keep their width.
  separateurs_->setStretchFactor(0, 1);
  separateurs_->setStretchFactor(2, 1);
  principal->addWidget(separateurs_, 1);
  principal->addWidget(construireBande());
  // The icon view becomes a direct child of the dialog, outside any layout, so IconesClick can
  // place it by hand over the splitter.
  construireVueIcones();
  resize(596, 331);
  centrerSurBureau(this);
}

QWidget* TBarreIconePerso::construireColonneMenus() {
  liste_ = new QListWidget;
  liste_->setObjectName(QStringLiteral("liste"));
  // Row changes made by the user re-evaluate "Ajouter"; those made while selectionParProgramme_ is
  // set are ignored.
  connect(liste_, &QListWidget::currentRowChanged, this, [this] {
    if (!selectionParProgramme_) listeClick();
  });
  // Clicks and selection changes also run listeClick, so "Ajouter" follows a deselection as well
  // as a change of row.
  connect(liste_, &QListWidget::itemClicked, this, &TBarreIconePerso::listeClick);
  connect(liste_, &QListWidget::itemSelectionChanged, this, &TBarreIconePerso::listeClick);
  return colonne(tr("Liste des menus"), liste_);
}

QWidget* TBarreIconePerso::construireBoutonsMenus() {
  auto* w = new QWidget;
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(2, 20, 2, 2);
  Ajouter_ = new QPushButton(tr("Ajouter"));
  Ajouter_->setObjectName(QStringLiteral("Ajouter"));
  Insert_ = new QPushButton(tr("Insert"));
  Insert_->setObjectName(QStringLiteral("Insert"));
  auto* separateur = new QPushButton(tr("Separateur"));
  auto* barreVerticale = new QPushButton(tr("Barre Verticale"));
  // Both buttons start disabled. listeClick enables "Ajouter" once a menu line is selected, and
  // listefinClick enables "Insert" once an entry is current.
  Ajouter_->setEnabled(false);
  Insert_->setEnabled(false);
  connect(Ajouter_, &QPushButton::clicked, this, &TBarreIconePerso::AjouterClick);
  connect(Insert_, &QPushButton::clicked, this, &TBarreIconePerso::InsertClick);
  connect(separateur, &QPushButton::clicked, this, &TBarreIconePerso::SeparateurClick);
  connect(barreVerticale, &QPushButton::clicked, this, &TBarreIconePerso::BarreVerticaleClick);
  for (QPushButton* b : {Ajouter_, Insert_, separateur, barreVerticale}) {
    // Without auto-default a pushed button does not take Enter, which stays with the default Ok
    // button.
    b->setAutoDefault(false);
    l->addWidget(b);
  }
  l->addStretch(1);
  return w;
}

QWidget* TBarreIconePerso::construireColonneAspect() {
  listefin_ = new QListWidget;
  listefin_->setObjectName(QStringLiteral("listefin"));
  // Every row has the same height from DessinAspectMenu::sizeHint, so the view can skip measuring
  // each item.
  listefin_->setUniformItemSizes(true);
  // The delegate is parented to the list, so the list owns and deletes it.
  dessin_ = new DessinAspectMenu(listefin_);
  listefin_->setItemDelegate(dessin_);
  connect(listefin_, &QListWidget::currentRowChanged, this, [this] {
    if (!selectionParProgramme_) listefinClick();
  });
  connect(listefin_, &QListWidget::itemClicked, this, &TBarreIconePerso::listefinClick);
  return colonne(tr("Aspect du menu"), listefin_);
}

QWidget* TBarreIconePerso::construireBoutonsAspect() {
  auto* w = new QWidget;
  w->setMinimumWidth(24);
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(2, 20, 2, 2);
  Enlever_ = new QPushButton(tr("Enlever"));
  Enlever_->setObjectName(QStringLiteral("Enlever"));
  Effacer_ = new QPushButton(tr("Effacer"));
  Effacer_->setObjectName(QStringLiteral("Effacer"));
  Icones_ = new QPushButton(tr("Icones"));
  Icones_->setObjectName(QStringLiteral("Icones"));
  for (QPushButton* b : {Enlever_, Effacer_, Icones_}) {
    b->setAutoDefault(false);
    // All these buttons stay disabled until listefinClick finds a current entry.
    b->setEnabled(false);
    l->addWidget(b);
  }
  haut_ = new QToolButton;
  haut_->setObjectName(QStringLiteral("haut"));
  bas_ = new QToolButton;
  bas_->setObjectName(QStringLiteral("bas"));
  haut_->setArrowType(Qt::UpArrow);
  bas_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {haut_, bas_}) {
    b->setEnabled(false);
    l->addWidget(b, 0, Qt::AlignHCenter);
  }
  l->addStretch(1);
  connect(Enlever_, &QPushButton::clicked, this, &TBarreIconePerso::EnleverClick);
  connect(Effacer_, &QPushButton::clicked, this, &TBarreIconePerso::EffacerClick);
  connect(Icones_, &QPushButton::clicked, this, &TBarreIconePerso::IconesClick);
  connect(haut_, &QToolButton::clicked, this, &TBarreIconePerso::hautClick);
  connect(bas_, &QToolButton::clicked, this, &TBarreIconePerso::basClick);
  return w;
}

QWidget* TBarreIconePerso::construireBande() {
  auto* w = new QWidget;
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(2, 2, 2, 2);
  checkraccourci_ = new QCheckBox(tr("Aide avec raccourcis"));
  checkraccourci_->setObjectName(QStringLiteral("checkraccourci"));
  lhint_ = new QCheckBox(tr("Aide avec l'aide du menu"));
  lhint_->setObjectName(QStringLiteral("lhint"));
  Ok_ = new QPushButton(tr("Ok"));
  Ok_->setObjectName(QStringLiteral("Ok"));
  Annuler_ = new QPushButton(tr("Annuler"));
  Annuler_->setObjectName(QStringLiteral("Annuler"));
  // Ok is the default button, so Enter accepts the dialog. Annuler rejects it.
  Ok_->setDefault(true);
  Annuler_->setAutoDefault(false);
  connect(Ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(Annuler_, &QPushButton::clicked, this, &QDialog::reject);
  l->addWidget(checkraccourci_);
  l->addWidget(lhint_);
  l->addStretch(1);
  l->addWidget(Ok_);
  l->addWidget(Annuler_);
  return w;
}

void TBarreIconePerso::construireVueIcones() {
  // Parented to the dialog but added to no layout. It stays hidden until IconesClick sizes it and
  // shows it.
  listeImages_ = new QListWidget(this);
  listeImages_->setObjectName(QStringLiteral("ListView1"));
  listeImages_->setViewMode(QListView::IconMode);
  listeImages_->setIconSize(QSize(32, 32));
  listeImages_->setResizeMode(QListView::Adjust);
  listeImages_->setMovement(QListView::Static);
  listeImages_->setGridSize(QSize(64, 56));
  listeImages_->hide();
  connect(listeImages_, &QListWidget::itemClicked, this, &TBarreIconePerso::ListView1Click);
}

// Rebuilds the command records from the owner's menus. actions_ keeps the collected actions, which
// actionDe reaches through each record's action index.
void TBarreIconePerso::PreparerListes(QWidget* proprietaire, const ListeImages* images, bool popupAccepte) {
  const CommandesFenetre c = collecterCommandes(proprietaire, popupAccepte);
  commandes_ = arbolys::preparerCommandes(c.commandes, popupAccepte);
  actions_ = c.actions;
  images_ = images;
  dessin_->fixerImages(images);

  Ok_->setVisible(true);
  // The menu list is refilled with the guard set, so its row changes do not run the click handler.
  // "Ajouter" is then disabled because no line is chosen yet.
  selectionParProgramme_ = true;
  liste_->clear();
  for (const arbolys::LaListe& r : commandes_) liste_->addItem(versQString(r.label));
  selectionParProgramme_ = false;
  Ajouter_->setEnabled(false);
  // The icon view is filled only once, the first time pictures are given; later calls leave it as
  // it is.
  if (images != nullptr && !vueRemplie_) remplirVueIcones();
}

// Rows 0 to nombre()-1 show the pictures by number. One more row, "Vide", stands for no picture;
// with 44 pictures it is row 44.
void TBarreIconePerso::remplirVueIcones() {
  for (int i = 0; i < images_->nombre(); ++i)
    listeImages_->addItem(new QListWidgetItem(images_->icone(i), tr("Icône %1").arg(i)));
  listeImages_->addItem(new QListWidgetItem(tr("Vide")));
  vueRemplie_ = true;
}

QAction* TBarreIconePerso::actionDe(const arbolys::LaListe& r) const {
  // Returns null for a record whose action index is negative or beyond the collected actions.
  if (r.action < 0 || r.action >= actions_.size()) return nullptr;
  return actions_[r.action];
}

void TBarreIconePerso::fixerEntrees(const QStringList& entrees) {
  // Refilled with the guard set, so listefinClick does not run while the items are replaced.
  selectionParProgramme_ = true;
  listefin_->clear();
  listefin_->addItems(entrees);
  selectionParProgramme_ = false;
}

QStringList TBarreIconePerso::entrees() const {
  QStringList r;
  // The entries are read back from the item texts in list order, gaps and dividers included.
  for (int i = 0; i < listefin_->count(); ++i) r.append(listefin_->item(i)->text());
  return r;
}

bool TBarreIconePerso::aideAvecRaccourcis() const { return checkraccourci_->isChecked(); }
bool TBarreIconePerso::aideAvecAideDuMenu() const { return lhint_->isChecked(); }

void TBarreIconePerso::fixerAides(bool raccourcis, bool aideDuMenu) {
  checkraccourci_->setChecked(raccourcis);
  lhint_->setChecked(aideDuMenu);
}

// --- "Liste des menus" -------------------------------------------------------------------------

// "Ajouter" waits for a line chosen in "Liste des menus": the list's current line alone (the
// one it takes on getting the focus) is no choice.
int TBarreIconePerso::ligneChoisie() const {
  const QListWidgetItem* courant = liste_->currentItem();
  // A current item that is not selected counts as no choice and gives -1.
  return courant != nullptr && courant->isSelected() ? liste_->currentRow() : -1;
}

void TBarreIconePerso::listeClick() { Ajouter_->setEnabled(ligneChoisie() >= 0); }

QString TBarreIconePerso::nouvelleEntree() const {
  const int k = ligneChoisie();
  // k is also checked against commandes_, so a menu list longer than the records cannot index past
  // them.
  if (k < 0 || k >= static_cast<int>(commandes_.size())) return {};
  // The entry is composed from the line's text, its row k and the picture number of the matching
  // record.
  const std::string entree =
      arbolys::composerEntree(versCp1252(liste_->item(k)->text()), k, commandes_[static_cast<std::size_t>(k)].image);
  // The same command with the same picture, as the user reads it: refused.
  for (const QString& presente : entrees())
    if (arbolys::memesEntreesVisibles(versCp1252(presente), entree)) return {};
  return versQString(entree);
}

void TBarreIconePerso::passerALigneSuivante() {
  // Example: with 5 lines and row 4 current, suivante is 5, which is out of range, so row 0
  // becomes current. Repeated clicks on "Ajouter" therefore walk the whole list.
  const int suivante = liste_->currentRow() + 1;
  selectionParProgramme_ = true;
  liste_->setCurrentRow(suivante < liste_->count() ? suivante : 0);
  selectionParProgramme_ = false;
}

// The entry is appended at the end of "Aspect du menu". A refused or empty entry leaves both lists
// unchanged.
void TBarreIconePerso::AjouterClick() {
  const QString entree = nouvelleEntree();
  if (entree.isEmpty()) return;
  listefin_->addItem(entree);
  passerALigneSuivante();
}

void TBarreIconePerso::InsertClick() {
  // "Insert" needs a current entry in "Aspect du menu". The new entry takes that row and pushes
  // the current one down by one.
  const int place = listefin_->currentRow();
  if (place < 0) return;
  const QString entree = nouvelleEntree();
  if (entree.isEmpty()) return;
  selectionParProgramme_ = true;
  listefin_->insertItem(place, entree);
  selectionParProgramme_ = false;
  passerALigneSuivante();
}

void TBarreIconePerso::ajouterMarque(const QString& marque) {
  // Never on an empty list, never twice in a row at the end.
  const int n = listefin_->count();
  // Example: after "A" and a gap, a second gap click does nothing, but a divider may still follow
  // because its text differs.
  if (n == 0 || listefin_->item(n - 1)->text() == marque) return;
  listefin_->addItem(marque);
}

void TBarreIconePerso::SeparateurClick() { ajouterMarque(texteEspace()); }
void TBarreIconePerso::BarreVerticaleClick() { ajouterMarque(texteLigne()); }

// --- "Aspect du menu" ---------------------------------------------------------------------------

void TBarreIconePerso::activerBoutonsAspect(bool actifs) {
  // "Icones" is left out here because listefinClick enables it only for command entries.
  for (QWidget* b : std::initializer_list<QWidget*>{Enlever_, Effacer_, haut_, bas_}) b->setEnabled(actifs);
}

void TBarreIconePerso::listefinClick() {
  const int ligne = listefin_->currentRow();
  if (ligne < 0) return;
  // While the icon view covers the lists, the editing buttons stay off until it is closed.
  activerBoutonsAspect(!listeImages_->isVisible());
  // Once an entry is current in "Aspect du menu", "Insert" has a place to put new entries.
  Insert_->setEnabled(true);
  const std::string entree = versCp1252(listefin_->item(ligne)->text());
  // The tooltip of the whole list, not of the item, is replaced by the current entry's menu,
  // passed through bulleTexteBrut.
  listefin_->setToolTip(bulleTexteBrut(versQString(arbolys::menuDeLEntree(entree))));
  // Only command entries can take a picture, so "Icones" is enabled only for them.
  Icones_->setEnabled(arbolys::genreEntree(entree) == arbolys::GenreEntree::Commande);
}

void TBarreIconePerso::selectionnerEntree(int ligne) {
  selectionParProgramme_ = true;
  listefin_->setCurrentRow(ligne);
  // With -1 the selection is also cleared, so no entry looks chosen.
  if (ligne < 0) listefin_->clearSelection();
  selectionParProgramme_ = false;
}

void TBarreIconePerso::EnleverClick() {
  const int ligne = listefin_->currentRow();
  if (ligne < 0) return;
  selectionParProgramme_ = true;
  // takeItem hands the item over to the caller, so it is deleted here. The guard keeps
  // listefinClick from running on the resulting row change.
  delete listefin_->takeItem(ligne);
  selectionParProgramme_ = false;
  selectionnerEntree(-1);
}

void TBarreIconePerso::EffacerClick() {
  selectionParProgramme_ = true;
  // Clears every entry, gaps and dividers included. The guard keeps listefinClick quiet while the
  // rows go.
  listefin_->clear();
  selectionParProgramme_ = false;
}

void TBarreIconePerso::hautClick() {
  const int ligne = listefin_->currentRow();
  // Row 0 cannot move up. Otherwise the entry is taken out and put back one row higher.
  if (ligne <= 0) return;
  selectionParProgramme_ = true;
  listefin_->insertItem(ligne - 1, listefin_->takeItem(ligne));
  selectionParProgramme_ = false;
  selectionnerEntree(-1);  // the selection does not follow the entry
}

void TBarreIconePerso::basClick() {
  const int ligne = listefin_->currentRow();
  // The last row cannot move down. Unlike hautClick, the moved entry stays current at its new row,
  // so repeated clicks keep pushing it down.
  if (ligne < 0 || ligne >= listefin_->count() - 1) return;
  selectionParProgramme_ = true;
  listefin_->insertItem(ligne + 1, listefin_->takeItem(ligne));
  selectionParProgramme_ = false;
  selectionnerEntree(ligne + 1);
}

void TBarreIconePerso::IconesClick() {
  const bool montrer = !listeImages_->isVisible();
  const QSplitterHandle* poignee = separateurs_->handle(2);
  // Splitter handle 2 lies to the left of the "Aspect du menu" column. The view, placed at the
  // dialog's top-left and 257 pixels high, reaches one pixel past that handle's right edge, so it
  // covers the menu list and its buttons.
  const int droite = poignee->mapTo(this, QPoint(poignee->width(), 0)).x() + 1;
  listeImages_->setGeometry(0, 0, droite, 257);
  listeImages_->setVisible(montrer);
  if (montrer) listeImages_->raise();
  // The editing buttons go off while the view is shown and come back on when it is hidden.
  activerBoutonsAspect(!montrer);
}

void TBarreIconePerso::ListView1Click(QListWidgetItem* item) {
  const int ligne = listefin_->currentRow();
  // A picture applies to the current entry of "Aspect du menu"; with no current entry the click
  // does nothing.
  if (item == nullptr || ligne < 0) return;
  const std::string entree = versCp1252(listefin_->item(ligne)->text());
  // A gap or a divider has no picture: a click on an icon leaves it as it is.
  if (arbolys::genreEntree(entree) != arbolys::GenreEntree::Commande) return;
  const int rang = listeImages_->row(item);
  // Example: with 44 pictures plus "Vide", row 44 gives -1, meaning no picture, and row 7 gives
  // picture 7.
  const int numero = rang == listeImages_->count() - 1 ? -1 : rang;
  listefin_->item(ligne)->setText(versQString(arbolys::changerImage(entree, numero)));
  // The picture is read from the entry's text by the delegate, so the viewport is repainted to
  // show the change.
  listefin_->viewport()->update();
}

}  // namespace arbolys::ui
