/*
 * A stack of option pages, one per catalogue action, that edits a TParametresActions held by
 * reference. creerChamps first makes one widget per parameter in the catalogue: a line edit, spin
 * box or radio group, each wired to write its value back on change. construirePages then builds
 * one page per action and calls that action's fill function, which takes the ready widgets by name
 * and reparents them onto its page. rafraichir copies the current parameters into the widgets with
 * their signals blocked, so loading values never writes them back. The constructor keeps this
 * order, because a page can only take widgets that already exist.
 */
#include "ui/actions/PagesActions.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "core/actions/TParametresActions.h"
#include "core/actions/CatalogueActions.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"

namespace arbolys::ui {

namespace {

using Parametres = arbolys::TParametresActions;
using arbolys::catalogue::GenreParametre;
using arbolys::catalogue::ParametreAction;

// The parameters of every action, in the table's order, that are of one kind.
std::vector<const ParametreAction*> parametresDuGenre(GenreParametre genre) {
  // The list follows the catalogue's order of actions, then each action's order of parameters, and
  // points into the catalogue's own entries.
  std::vector<const ParametreAction*> liste;
  for (const auto& d : arbolys::catalogue::descriptions())
    for (const ParametreAction& p : d.parametres)
      if (p.genre == genre) liste.push_back(&p);
  return liste;
}

// What a list of choices shows: its frame's title and one label per choice.
struct TextesChoix {
  const char* titre;
  // These texts are untranslated source strings; tr with the PagesActions context translates them
  // where the widgets are built.
  std::vector<const char*> items;
};

const TextesChoix& textesChoix(const char* nom) {
  // Keyed by parameter name; an item's index in `items` is the radio button's id and so the value
  // the parameter stores.
  static const std::vector<std::pair<std::string, TextesChoix>> textes = {
      {"SiPasNb",
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Si la ligne ne commence pas par un chiffre"),
        {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Supprime les lignes"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Remonte les lignes"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions",
                           "Prends le même numéro que la ligne précédente si elle commence par :"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Considère la ligne comme un commentaire"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Demander à chaque ligne")}}},
      {"Formatindice",
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Format"),
        {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type 1"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type 1.1"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type 1.a"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type A.a"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type A.1"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type A")}}},
      {"renvoisactions",
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "c'est un renvoi ? Que faire ?"),
        {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Demande si c'est un renvoi"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Ne rien faire"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "C'est un renvoi !"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Demander à chaque ligne")}}},
      {"Etiquettes",
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Forme des étiquettes"),
        {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "1. et 1'. (primes)"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "1a et 1b (lettres)"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "1. et - (tiret pour la branche suivante)"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "3(1) (renvoi arrière) et -"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "1 et 1 (numéro répété)")}}},
      {"PlaceRenvoi",
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Renvoi"),
        {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "En fin de branche (points de conduite, tabulation ou nombre)"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions",
                           "Pas de renvoi écrit : la branche mène au couplet qui la suit (clé indentée)")}}},
      {"StructureLecture",
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Couplets (aucun choix : trouvés par la lecture)"),
        {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions",
                           "Couplets numérotés, chaque branche finie par un renvoi ou un nom"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions",
                           "Clé emboîtée : la même étiquette devant chaque branche d'un groupe (A. ... A.)"),
         QT_TRANSLATE_NOOP(
             "arbolys::ui::PagesActions",
             "Clé emboîtée : les branches d'un groupe ont des étiquettes d'une même sorte ([*], [*][*])")}}},
      {"SuitesLecture",
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions",
                          "Branches sur plusieurs lignes (aucun choix : trouvé par la lecture)"),
        {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions",
                           "Une branche va jusqu'à sa fin, à l'étiquette suivante ou à la fin d'une phrase"),
         QT_TRANSLATE_NOOP("arbolys::ui::PagesActions",
                           "Une ligne par branche, sauf les suites qui commencent par une minuscule")}}},
  };
  // An unknown name gets an empty title and no items, so its group box is empty.
  static const TextesChoix aucun{"", {}};
  // The nested couplets' order offers the same two choices as "Couplets en texte".
  const std::string cherche = std::string(nom) == "EtiquettesSousCouplets" ? "Etiquettes"
                              : std::string(nom) == "PlaceSousCouplets"    ? "PlaceRenvoi"
                                                                           : std::string(nom);
  for (const auto& [n, t] : textes)
    if (n == cherche) return t;
  return aucun;
}

// The property that records a field's help topic; contexteAide reads it back, and a field without
// it reads as 0.
constexpr char ProprieteContexte[] = "contexteAide";
// The blanks of the sentences of P11 and P12 over which the number field lies.
constexpr int BlancsSousLeNombre = 21;

void ecrireEnGrasGrand(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  // The enlarged font is used on single-character fields such as the tabulation and renvois
  // fields.
  f.setPointSize(f.pointSize() + 4);
  w->setFont(f);
}

// Ticks that nothing reads; every page shows them, disabled, in a light-green frame.
QFrame* cadreCoches(int action, QWidget* parent) {
  auto* cadre = new QFrame(parent);
  cadre->setFrameShape(QFrame::StyledPanel);
  cadre->setAutoFillBackground(true);
  QPalette p = cadre->palette();
  p.setColor(QPalette::Window, QColor(192, 220, 192));
  cadre->setPalette(p);
  auto* l = new QHBoxLayout(cadre);
  for (const char* texte : {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "sauver"),
                            QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "charger"),
                            QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Action")}) {
    auto* coche = new QCheckBox(PagesActions::tr(texte), cadre);
    // All three ticks are on, except "Action" on the RenvoisNonMentionnes page; the comparison
    // uses the untranslated text, so the language has no effect on it.
    coche->setChecked(
        !(action == arbolys::catalogue::RenvoisNonMentionnes && QLatin1String(texte) == QLatin1String("Action")));
    l->addWidget(coche);
  }
  // The whole frame is disabled, so its ticks can never be changed.
  cadre->setEnabled(false);
  return cadre;
}

}  // namespace

PagesActions::PagesActions(Parametres& parametres, QWidget* parent) : QStackedWidget(parent), parametres_(parametres) {
  setObjectName(QStringLiteral("Onglets"));
  // Fields must exist before the pages look them up by name, and the values are loaded only once
  // every field is placed.
  creerChamps();
  construirePages();
  rafraichir();
}

void PagesActions::creerChamps() {
  // The help topic of a field is its action's.
  QHash<QString, int> contextes;
  for (const auto& d : arbolys::catalogue::descriptions()) {
    const int contexte = page(d.action).contexteAide;
    for (const ParametreAction& p : d.parametres) contextes.insert(QLatin1String(p.nom), contexte);
  }

  for (const ParametreAction* lien : parametresDuGenre(GenreParametre::Texte)) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(lien->nom));
    // Only a positive topic is recorded, so champsAvecAide finds only fields that have help.
    if (const int contexte = contextes.value(edit->objectName()); contexte > 0)
      edit->setProperty(ProprieteContexte, contexte);
    connect(edit, &QLineEdit::textChanged, this,
            [this, lien](const QString& texte) { lien->ecrire(parametres_, versCp1252(texte)); });
    textes_.insert(edit->objectName(), edit);
  }
  // The renvois field has a second receiver that keeps the sentence of Label19 up to date.
  connect(textes_.value(QStringLiteral("renvois")), &QLineEdit::textChanged, this, &PagesActions::renvoisChange);

  for (const ParametreAction* lien : parametresDuGenre(GenreParametre::Entier)) {
    auto* nombre = new QSpinBox(this);
    nombre->setObjectName(QLatin1String(lien->nom));
    // The catalogue's limits bound what the user can enter.
    nombre->setRange(lien->minimum, lien->maximum);
    if (const int contexte = contextes.value(nombre->objectName()); contexte > 0)
      nombre->setProperty(ProprieteContexte, contexte);
    const auto champ = lien->entier;
    const auto fixer = lien->fixer;
    // A setter member is used when the catalogue gives one; otherwise the integer member is
    // written directly.
    connect(nombre, &QSpinBox::valueChanged, this, [this, champ, fixer](int v) {
      if (fixer) (parametres_.*fixer)(v);
      else parametres_.*champ = v;
    });
    nombres_.insert(nombre->objectName(), nombre);
  }

  for (const ParametreAction* lien : parametresDuGenre(GenreParametre::Choix)) {
    const TextesChoix& textes = textesChoix(lien->nom);
    auto* cadre = new QGroupBox(tr(textes.titre), this);
    cadre->setObjectName(QLatin1String(lien->nom));
    // Button ids are the item indices 0, 1, …, which are the values the parameter takes.
    auto* groupe = new QButtonGroup(cadre);
    groupe->setObjectName(QLatin1String(lien->nom));
    auto* l = new QVBoxLayout(cadre);
    for (int i = 0; i < static_cast<int>(textes.items.size()); ++i) {
      auto* bouton = new QRadioButton(tr(textes.items[static_cast<std::size_t>(i)]), cadre);
      groupe->addButton(bouton, i);
      l->addWidget(bouton);
    }
    const auto fixer = lien->fixer;
    // idToggled also fires for the button being unticked; only the newly ticked id is written, so
    // each change writes once.
    connect(groupe, &QButtonGroup::idToggled, this, [this, fixer](int id, bool coche) {
      if (coche) (parametres_.*fixer)(id);
    });
    // choix_ holds the groups used to read and set values, and cadresChoix_ holds the frames that
    // the page functions place.
    choix_.insert(cadre->objectName(), groupe);
    cadresChoix_.insert(cadre->objectName(), cadre);
  }
}

void PagesActions::rafraichir() {
  for (const ParametreAction* lien : parametresDuGenre(GenreParametre::Texte)) {
    QLineEdit* edit = textes_.value(QLatin1String(lien->nom));
    const QString valeur = versQString(lien->lire(parametres_));
    // Skipping an unchanged text keeps the user's cursor in place. The blocker stops setText from
    // writing the value back or triggering renvoisChange.
    if (edit->text() == valeur) continue;
    const QSignalBlocker bloque(edit);
    edit->setText(valeur);
  }
  for (const ParametreAction* lien : parametresDuGenre(GenreParametre::Entier)) {
    QSpinBox* nombre = nombres_.value(QLatin1String(lien->nom));
    const QSignalBlocker bloque(nombre);
    // QSpinBox clamps setValue to its range, so a stored value outside the catalogue's limits is
    // shown clamped; the blocker keeps that clamped value out of the parameters.
    nombre->setValue(parametres_.*lien->entier);
  }
  for (const ParametreAction* lien : parametresDuGenre(GenreParametre::Choix)) {
    QButtonGroup* groupe = choix_.value(QLatin1String(lien->nom));
    const QSignalBlocker bloque(groupe);
    // A stored value with no matching id, for example -1, leaves every button unticked.
    const int index = parametres_.*lien->entier;
    // An exclusive group cannot untick its last ticked item: -1 needs the exclusion lifted.
    groupe->setExclusive(false);
    for (QAbstractButton* b : groupe->buttons()) b->setChecked(groupe->id(b) == index);
    groupe->setExclusive(true);
  }
  // The renvois field's signal was blocked above, so the renvois sentence is refreshed here
  // instead.
  renvoisChange();
}

void PagesActions::montrer(int action) {
  // `action` is used as an index into pages_, which holds the pages in the order construirePages
  // built them; an index out of range changes nothing.
  if (action >= 0 && action < pages_.size()) setCurrentWidget(pages_[action]);
}

// Only text and number fields can carry a help topic; choice groups never get the property.
QList<QWidget*> PagesActions::champsAvecAide() const {
  QList<QWidget*> champs;
  for (QWidget* w : textes_)
    if (contexteAide(w) > 0) champs.append(w);
  for (QWidget* w : nombres_)
    if (contexteAide(w) > 0) champs.append(w);
  return champs;
}

// A null widget and a widget without the property both give 0.
int PagesActions::contexteAide(const QWidget* champ) { return champ ? champ->property(ProprieteContexte).toInt() : 0; }

QString PagesActions::phraseRenvois(const QString& renvois) {
  return tr("Si la ligne ne contient pas le texte \"%1\" et finit par un nombre, précédé d'un espace.").arg(renvois);
}

void PagesActions::renvoisChange() {
  // The sentence exists only once pageLesRenvois has built it; until then nothing is shown.
  if (Label19_) Label19_->setText(phraseRenvois(versQString(parametres_.renvois)));
}

// The user cannot type a tab into a field (the key moves the focus), hence these buttons.
void PagesActions::ajouterTabulation(const char* nom) {
  QLineEdit* edit = textes_.value(QLatin1String(nom));
  // The tab is always appended at the end, whatever the cursor position, and the textChanged
  // signal then stores it in the parameter.
  edit->setText(edit->text() + QLatin1Char('\t'));
}
void PagesActions::TabIClick() { ajouterTabulation("debutI"); }
void PagesActions::SpeedButton4Click() { ajouterTabulation("debutD"); }
void PagesActions::SpeedButton5Click() { ajouterTabulation("Supprime"); }

QLabel* PagesActions::sousTitre(const QString& texte, QWidget* parent, bool aLaLigne) {
  auto* label = new QLabel(texte, parent);
  label->setWordWrap(aLaLigne);
  return label;
}

QPushButton* PagesActions::boutonTabulation(const QString& nom, QWidget* parent) {
  auto* bouton = new QPushButton(tr("Ajoute le carractère tabulation"), parent);
  bouton->setObjectName(nom);
  bouton->setAutoDefault(false);
  // Taking no focus leaves the cursor in the field being edited, and no auto-default keeps Enter
  // from clicking the button.
  bouton->setFocusPolicy(Qt::NoFocus);
  return bouton;
}

// "Si le texte ... le" + 21 blanks + "° carractère...": the number field lies over the blanks.
QWidget* PagesActions::phraseAvecNombre(const QString& avant, const QString& apres, const QString& nomNombre,
                                        QWidget* parent) {
  const QString blancs(BlancsSousLeNombre, QLatin1Char(' '));
  auto* phrase = new QLabel(avant + blancs + apres, parent);
  QSpinBox* nombre = nombres_.value(nomNombre);
  // The spin box becomes a child of the label and is placed by hand, outside any layout, over the
  // run of blanks.
  nombre->setParent(phrase);
  const QFontMetrics fm(phrase->font());
  // Both measures use the label's font: if the text before the blanks is 150 px wide, the field
  // starts at x 150 and is exactly as wide as the 21 blanks.
  const int x = fm.horizontalAdvance(avant);
  const int largeur = fm.horizontalAdvance(blancs);
  const int hauteur = nombre->sizeHint().height();
  // The label is at least as tall as the spin box, so the field is not clipped, and centring the
  // text vertically keeps it in line with the field.
  phrase->setMinimumHeight(hauteur);
  phrase->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The label keeps the full width of its text, so the text after the blanks is never cut and the
  // field does not move over it.
  phrase->setMinimumWidth(fm.horizontalAdvance(phrase->text()) + 4);
  nombre->setGeometry(x, 0, largeur, hauteur);
  return phrase;
}

QWidget* PagesActions::nouvellePage(int action) {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("P%1").arg(action));
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(4, 4, 2, 4);
  // In French the page shows the catalogue's title; in any other language it shows a translated
  // pattern built from the English title and the order's name.
  const QString texteTitre = langueCourante() == Langue::Francais
                                 ? versQString(arbolys::catalogue::titrePage(action))
                                 : tr("%1 — ordre « %2 »")
                                       .arg(QString::fromStdString(arbolys::catalogue::titreAnglais(action)),
                                            versQString(arbolys::catalogue::nomOrdre(action)));
  auto* titre = new QLabel(texteTitre, page);
  QFont f = titre->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  titre->setFont(f);
  titre->setWordWrap(true);
  l->addWidget(titre);
  // The page is recorded in pages_ in build order, and montrer later selects pages by that index.
  pages_.append(page);
  addWidget(page);
  return page;
}

// Label + field rows, the common shape of most pages.
QGridLayout* PagesActions::lignes(QWidget* page, std::initializer_list<std::pair<const char*, const char*>> rangs) {
  // The grid has no parent of its own; adding it to the page's layout at the end of this function
  // places it on the page.
  auto* grille = new QGridLayout;
  int r = 0;
  for (const auto& [libelle, nom] : rangs) {
    grille->addWidget(sousTitre(tr(libelle), page), r, 0);
    grille->addWidget(textes_.value(QLatin1String(nom)), r, 1);
    ++r;
  }
  grille->setColumnStretch(1, 1);
  // The cast holds because nouvellePage always gives the page a QVBoxLayout.
  static_cast<QVBoxLayout*>(page->layout())->addLayout(grille);
  return grille;
}

const PagesActions::Page& PagesActions::page(int action) {
  using namespace arbolys::catalogue;
  // Each entry gives an action's help topic and the member that fills its page; an action not
  // listed here falls back to sansOption.
  static const std::vector<Page> pages = {
      {RemplacementSimple, 2, &PagesActions::pageRemplacementSimple},
      {PasDeNumeroAuDebut, 3, &PagesActions::pagePasDeNumeroAuDebut},
      {TransformeEnTabulation, 4, &PagesActions::pageTransformeEnTabulation},
      {RemplaceAvecNombre, 5, &PagesActions::pageRemplaceAvecNombre},
      {SousCle, 6, &PagesActions::pageSousCle},
      {Supprimer, 7, &PagesActions::pageSupprimer},
      {Numerotation, 8, &PagesActions::pageNumerotation},
      {Commentaires, 0, &PagesActions::pageCommentaires},
      {LesRenvois, 0, &PagesActions::pageLesRenvois},
      {RemplaceSiEnFin, 2, &PagesActions::pageRemplaceSiEnFin},
      {RemplaceSiEnDebut, 2, &PagesActions::pageRemplaceSiEnDebut},
      {TableauDeCouplets, 0, &PagesActions::pageTableauDeCouplets},
      {CoupletsEnTexte, 0, &PagesActions::pageCoupletsEnTexte},
      {SousCoupletsSansNumero, 0, &PagesActions::pageSousCoupletsSansNumero},
      {LectureCleImprimee, 0, &PagesActions::pageLectureCleImprimee},
  };
  // sansOption has no fill function, so construirePages gives its page only the "no options" line.
  static const Page sansOption{AucuneAction, 0, nullptr};
  for (const Page& p : pages)
    if (p.action == action) return p;
  return sansOption;
}

void PagesActions::construirePages() {
  for (const auto& d : arbolys::catalogue::descriptions()) {
    QWidget* page = nouvellePage(d.action);
    auto* l = static_cast<QVBoxLayout*>(page->layout());
    if (const auto remplir = PagesActions::page(d.action).remplir) (this->*remplir)(page, l);
    else l->addWidget(sousTitre(tr("Pas d'option pour cette action"), page, true));
    // The stretch pushes the frame of ticks to the bottom of the page, and the stretch in `bas`
    // pushes it to the right.
    l->addStretch();
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(cadreCoches(d.action, page));
    l->addLayout(bas);
  }
}

void PagesActions::pageRemplacementSimple(QWidget* page, QVBoxLayout*) {
  lignes(page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Remplacer"), "Remplacer2"},
                {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Par"), "Par2"}});
}

void PagesActions::pagePasDeNumeroAuDebut(QWidget* page, QVBoxLayout* l) {
  QLineEdit* debut = textes_.value(QStringLiteral("debut"));
  QGroupBox* cadre = cadresChoix_.value(QStringLiteral("SiPasNb"));
  // The frame was created as a child of the stack in creerChamps, so it is moved onto this page
  // before it is laid out.
  cadre->setParent(page);
  // `debut` sits beside the third item, the one that reads it.
  auto* lc = static_cast<QVBoxLayout*>(cadre->layout());
  QAbstractButton* troisieme = choix_.value(QStringLiteral("SiPasNb"))->button(2);
  auto* rang = new QHBoxLayout;
  // The third item (id 2) is taken out of the frame's column and put in a row with `debut`;
  // inserting that row at index 2 keeps the order of the items.
  lc->removeWidget(troisieme);
  rang->addWidget(troisieme);
  debut->setParent(cadre);
  debut->setFixedWidth(40);
  lc->setContentsMargins(4, 4, 2, 4);
  rang->setSpacing(2);
  rang->addWidget(debut);
  rang->addStretch();
  lc->insertLayout(2, rang);
  l->addWidget(cadre);
}

void PagesActions::pageTransformeEnTabulation(QWidget* page, QVBoxLayout* l) {
  QLineEdit* tabulation = textes_.value(QStringLiteral("tabulation"));
  auto* grille = lignes(
      page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Transforme ce caractère en tabulations"), "tabulation"}});
  ecrireEnGrasGrand(tabulation);
  tabulation->setMaximumWidth(120);
  // lignes gave column 1 the stretch; giving it to the empty column 2 lets the field keep its 120
  // px limit.
  grille->setColumnStretch(1, 0);
  grille->setColumnStretch(2, 1);
  l->addWidget(sousTitre(tr("Supprime une tabulation s'il y a une doubles tabulations"), page, true));
}

void PagesActions::pageRemplaceAvecNombre(QWidget* page, QVBoxLayout* l) {
  const auto u = [](const char* t) { return tr(t); };
  auto* grille = new QGridLayout;
  const char* noms[2][2] = {{"debutI", "FinI"}, {"debutD", "FinD"}};
  const char* entetes[2] = {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Remplace"),
                            QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Par")};
  const char* boutons[2] = {"TabI", "SpeedButton4"};
  for (const auto& rang : noms)
    for (const char* nom : rang) textes_.value(QLatin1String(nom))->setFixedWidth(60);
  for (int r = 0; r < 2; ++r) {
    grille->addWidget(sousTitre(u(entetes[r]), page), r, 0);
    grille->addWidget(textes_.value(QLatin1String(noms[r][0])), r, 1);
    grille->addWidget(sousTitre(u(QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "valeur numértique")), page), r, 2);
    grille->addWidget(textes_.value(QLatin1String(noms[r][1])), r, 3);
    grille->addWidget(boutonTabulation(u(boutons[r]), page), r, 4);
  }
  l->addLayout(grille);
  // The buttons are found by object name among the page's children.
  connect(page->findChild<QPushButton*>(QStringLiteral("TabI")), &QPushButton::clicked, this, &PagesActions::TabIClick);
  connect(page->findChild<QPushButton*>(QStringLiteral("SpeedButton4")), &QPushButton::clicked, this,
          &PagesActions::SpeedButton4Click);
}

void PagesActions::pageSousCle(QWidget* page, QVBoxLayout*) {
  lignes(page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Intitulé"), "Est"},
                {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Devient"), "Devient"}});
}

void PagesActions::pageSupprimer(QWidget* page, QVBoxLayout*) {
  auto* grille = lignes(page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Supprime le texte :"), "Supprime"}});
  QPushButton* bouton = boutonTabulation(QStringLiteral("SpeedButton5"), page);
  // The button sits in row 1 under the field, aligned to the left of it.
  grille->addWidget(bouton, 1, 1, Qt::AlignLeft);
  connect(bouton, &QPushButton::clicked, this, &PagesActions::SpeedButton5Click);
}

void PagesActions::pageNumerotation(QWidget* page, QVBoxLayout* l) {
  QGroupBox* cadre = cadresChoix_.value(QStringLiteral("Formatindice"));
  cadre->setParent(page);
  l->addWidget(cadre);
  // The separator row comes after the numbering frame, because lignes appends its grid to the end
  // of the page.
  lignes(page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Séparateur"), "Separateur"}});
}

void PagesActions::pageCommentaires(QWidget* page, QVBoxLayout*) {
  lignes(page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Les lignes de commentaire commencent par :"), "Com"},
                {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "A mettre en début de ligne"), "Rem"}});
}

void PagesActions::pageLesRenvois(QWidget* page, QVBoxLayout* l) {
  const auto u = [](const char* t) { return tr(t); };
  QLabel* explication = sousTitre(
      u(QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Un renvoi est : une ligne finissant par une valeur numérique")),
      page, true);
  QFont f = explication->font();
  f.setItalic(true);
  explication->setFont(f);
  l->addWidget(explication);
  QLineEdit* renvois = textes_.value(QStringLiteral("renvois"));
  auto* rang = new QHBoxLayout;
  rang->addWidget(
      sousTitre(u(QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Les renvois sont normalement précédés de :")), page));
  ecrireEnGrasGrand(renvois);
  renvois->setFixedWidth(90);
  rang->addWidget(renvois);
  rang->addWidget(sousTitre(u(QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "ou d'une tabulation")), page));
  rang->addStretch();
  l->addLayout(rang);
  auto* rangMaxi = new QHBoxLayout;
  rangMaxi->addWidget(
      sousTitre(u(QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Indice maximum de cette clé")), page));
  QSpinBox* maxi = nombres_.value(QStringLiteral("Maxi"));
  // Like the other shared widgets, Maxi leaves the stack for this page before it goes into a row.
  maxi->setParent(page);
  maxi->setMinimumWidth(80);
  rangMaxi->addWidget(maxi);
  rangMaxi->addStretch();
  l->addLayout(rangMaxi);
  // The text of Label19 is filled later, by renvoisChange, when rafraichir runs or the renvois
  // field changes.
  Label19_ = sousTitre(QString(), page, true);
  Label19_->setObjectName(QStringLiteral("Label19"));
  l->addWidget(Label19_);
  QGroupBox* cadre = cadresChoix_.value(QStringLiteral("renvoisactions"));
  cadre->setParent(page);
  l->addWidget(cadre);
}

void PagesActions::pageRemplaceSiEnFin(QWidget* page, QVBoxLayout* l) {
  lignes(page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Remplacer"), "remplacerfin"},
                {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Par"), "parfin"}});
  // FinNbcar is laid over the blanks of this sentence by phraseAvecNombre.
  l->addWidget(phraseAvecNombre(tr("Si le texte est situé après le"), tr("° carractère avant la fin"),
                                QStringLiteral("FinNbcar"), page));
}

void PagesActions::pageRemplaceSiEnDebut(QWidget* page, QVBoxLayout* l) {
  lignes(page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Remplacer"), "remplacerdebut"},
                {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Par"), "pardebut"}});
  l->addWidget(
      phraseAvecNombre(tr("Si le texte commence avant le"), tr("° carractère"), QStringLiteral("DebutNbCar"), page));
}

void PagesActions::pageTableauDeCouplets(QWidget* page, QVBoxLayout* l) {
  lignes(page, {{QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Séparateur des colonnes"), "SeparateurTableau"},
                {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Guillemet des champs"), "Guillemets"}});
  l->addWidget(sousTitre(tr("Une ligne par branche : de, texte, vers (en-tête et colonne de sous-clé "
                            "reconnues). Une tabulation si le séparateur est vide."),
                         page, true));
  auto* boutons = new QHBoxLayout;
  QPushButton* tab = boutonTabulation(QStringLiteral("TabTableau"), page);
  boutons->addWidget(tab);
  boutons->addStretch();
  l->addLayout(boutons);
  // A lambda calls ajouterTabulation directly, since this page has no slot of its own.
  connect(tab, &QPushButton::clicked, this, [this] { ajouterTabulation("SeparateurTableau"); });
}

void PagesActions::pageCoupletsEnTexte(QWidget* page, QVBoxLayout* l) {
  for (const char* nom : {"Etiquettes", "PlaceRenvoi"}) {
    QGroupBox* cadre = cadresChoix_.value(QLatin1String(nom));
    cadre->setParent(page);
    l->addWidget(cadre);
  }
}

void PagesActions::pageSousCoupletsSansNumero(QWidget* page, QVBoxLayout* l) {
  // These parameters have their own groups and values; textesChoix only lends them the labels of
  // Etiquettes and PlaceRenvoi.
  for (const char* nom : {"EtiquettesSousCouplets", "PlaceSousCouplets"}) {
    QGroupBox* cadre = cadresChoix_.value(QLatin1String(nom));
    cadre->setParent(page);
    l->addWidget(cadre);
  }
  l->addWidget(sousTitre(tr("Une branche finie par « : » suivie de lignes sans numéro : ces lignes sont ses "
                            "sous-couplets, deux branches à la fois, chacune finie par un nom (« 3. Genre. ») ou "
                            "par « : »."),
                         page, true));
}

void PagesActions::pageLectureCleImprimee(QWidget* page, QVBoxLayout* l) {
  // Both frames are placed in the catalogue's order of their parameters, with no other field on
  // the page.
  for (const char* nom : {"StructureLecture", "SuitesLecture"}) {
    QGroupBox* cadre = cadresChoix_.value(QLatin1String(nom));
    cadre->setParent(page);
    l->addWidget(cadre);
  }
}

}  // namespace arbolys::ui
