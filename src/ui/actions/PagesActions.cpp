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
#include <climits>
#include <string>
#include <vector>

#include "core/actions/TParametresActions.h"
#include "core/actions/CatalogueActions.h"
#include "core/actions/TitresAnglais.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"

namespace arbolys::ui {

namespace {

using Parametres = arbolys::TParametresActions;

// A text field and the parameter it holds; `contexte` is its help topic (0: none).
struct LienTexte {
  const char* nom;
  std::string Parametres::*champ;
  int contexte;
};

// A whole-number field. `fixer` clamps as the engine does; without it any value is kept.
struct LienNombre {
  const char* nom;
  int Parametres::*champ;
  void (Parametres::*fixer)(int);
  int minimum;
  int maximum;
  int contexte;
};

// A list of choices: the index of the ticked item, -1 for none.
struct LienChoix {
  const char* nom;
  const char* titre;
  std::vector<const char*> items;
  int Parametres::*champ;
  void (Parametres::*fixer)(int);
};

const std::vector<LienTexte>& liensTextes() {
  static const std::vector<LienTexte> liens = {
      {"Remplacer2", &Parametres::Remplacer2, 2},
      {"Par2", &Parametres::Par2, 2},
      {"debut", &Parametres::debut, 3},
      {"tabulation", &Parametres::tabulation, 4},
      {"debutI", &Parametres::debutI, 5},
      {"FinI", &Parametres::FinI, 5},
      {"debutD", &Parametres::debutD, 5},
      {"FinD", &Parametres::FinD, 5},
      {"Est", &Parametres::Est, 6},
      {"Devient", &Parametres::Devient, 6},
      {"Supprime", &Parametres::Supprime, 7},
      {"Separateur", &Parametres::Separateur, 8},
      {"Com", &Parametres::Com, 0},
      {"Rem", &Parametres::Rem, 0},
      {"renvois", &Parametres::renvois, 0},
      {"remplacerfin", &Parametres::remplacerfin, 2},
      {"parfin", &Parametres::parfin, 2},
      {"remplacerdebut", &Parametres::remplacerdebut, 2},
      {"pardebut", &Parametres::pardebut, 2},
  };
  return liens;
}

const std::vector<LienNombre>& liensNombres() {
  static const std::vector<LienNombre> liens = {
      {"Maxi", &Parametres::Maxi, &Parametres::fixerMaxi, Parametres::MaxiMin, Parametres::MaxiMax, 0},
      {"FinNbcar", &Parametres::FinNbcar, nullptr, INT_MIN, INT_MAX, 2},
      {"DebutNbCar", &Parametres::DebutNbCar, nullptr, INT_MIN, INT_MAX, 2},
  };
  return liens;
}

const std::vector<LienChoix>& liensChoix() {
  static const std::vector<LienChoix> liens = {
      {"SiPasNb",
       QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Si la ligne ne commence pas par un chiffre"),
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Supprime les lignes"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Remonte les lignes"),
        QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Prends le même numéro que la ligne précédente si elle commence par :"),
        QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Considère la ligne comme un commentaire"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Demander à chaque ligne")},
       &Parametres::SiPasNb,
       &Parametres::fixerSiPasNb},
      {"Formatindice",
       QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Format"),
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type 1"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type 1.1"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type 1.a"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type A.a"),
        QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type A.1"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Numérotation type A")},
       &Parametres::Formatindice,
       &Parametres::fixerFormatindice},
      {"renvoisactions",
       QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "c'est un renvoi ? Que faire ?"),
       {QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Demande si c'est un renvoi"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Ne rien faire"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "C'est un renvoi !"), QT_TRANSLATE_NOOP("arbolys::ui::PagesActions", "Demander à chaque ligne")},
       &Parametres::renvoisactions,
       &Parametres::fixerRenvoisactions},
  };
  return liens;
}

constexpr char ProprieteContexte[] = "contexteAide";
// The blanks of the sentences of P11 and P12 over which the number field lies.
constexpr int BlancsSousLeNombre = 21;

void ecrireEnGrasGrand(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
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
    coche->setChecked(!(action == 17 && QLatin1String(texte) == QLatin1String("Action")));
    l->addWidget(coche);
  }
  cadre->setEnabled(false);
  return cadre;
}

}  // namespace

PagesActions::PagesActions(Parametres& parametres, QWidget* parent)
    : QStackedWidget(parent), parametres_(parametres) {
  setObjectName(QStringLiteral("Onglets"));
  creerChamps();
  construirePages();
  rafraichir();
}

void PagesActions::creerChamps() {
  for (const auto& lien : liensTextes()) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(lien.nom));
    if (lien.contexte > 0) edit->setProperty(ProprieteContexte, lien.contexte);
    const auto champ = lien.champ;
    connect(edit, &QLineEdit::textChanged, this,
            [this, champ](const QString& texte) { parametres_.*champ = versCp1252(texte); });
    textes_.insert(edit->objectName(), edit);
  }
  connect(textes_.value(QStringLiteral("renvois")), &QLineEdit::textChanged, this, &PagesActions::renvoisChange);

  for (const auto& lien : liensNombres()) {
    auto* nombre = new QSpinBox(this);
    nombre->setObjectName(QLatin1String(lien.nom));
    nombre->setRange(lien.minimum, lien.maximum);
    if (lien.contexte > 0) nombre->setProperty(ProprieteContexte, lien.contexte);
    const auto champ = lien.champ;
    const auto fixer = lien.fixer;
    connect(nombre, &QSpinBox::valueChanged, this, [this, champ, fixer](int v) {
      if (fixer)
        (parametres_.*fixer)(v);
      else
        parametres_.*champ = v;
    });
    nombres_.insert(nombre->objectName(), nombre);
  }

  for (const auto& lien : liensChoix()) {
    auto* cadre = new QGroupBox(tr(lien.titre), this);
    cadre->setObjectName(QLatin1String(lien.nom));
    auto* groupe = new QButtonGroup(cadre);
    groupe->setObjectName(QLatin1String(lien.nom));
    auto* l = new QVBoxLayout(cadre);
    for (int i = 0; i < static_cast<int>(lien.items.size()); ++i) {
      auto* bouton = new QRadioButton(tr(lien.items[static_cast<std::size_t>(i)]), cadre);
      groupe->addButton(bouton, i);
      l->addWidget(bouton);
    }
    const auto fixer = lien.fixer;
    connect(groupe, &QButtonGroup::idToggled, this, [this, fixer](int id, bool coche) {
      if (coche) (parametres_.*fixer)(id);
    });
    choix_.insert(cadre->objectName(), groupe);
    cadresChoix_.insert(cadre->objectName(), cadre);
  }
}

void PagesActions::rafraichir() {
  for (const auto& lien : liensTextes()) {
    QLineEdit* edit = textes_.value(QLatin1String(lien.nom));
    const QString valeur = versQString(parametres_.*lien.champ);
    if (edit->text() == valeur) continue;
    const QSignalBlocker bloque(edit);
    edit->setText(valeur);
  }
  for (const auto& lien : liensNombres()) {
    QSpinBox* nombre = nombres_.value(QLatin1String(lien.nom));
    const QSignalBlocker bloque(nombre);
    nombre->setValue(parametres_.*lien.champ);
  }
  for (const auto& lien : liensChoix()) {
    QButtonGroup* groupe = choix_.value(QLatin1String(lien.nom));
    const QSignalBlocker bloque(groupe);
    const int index = parametres_.*lien.champ;
    // An exclusive group cannot untick its last ticked item: -1 needs the exclusion lifted.
    groupe->setExclusive(false);
    for (QAbstractButton* b : groupe->buttons()) b->setChecked(groupe->id(b) == index);
    groupe->setExclusive(true);
  }
  renvoisChange();
}

void PagesActions::montrer(int action) {
  if (action >= 0 && action < pages_.size()) setCurrentWidget(pages_[action]);
}

QWidget* PagesActions::champ(const QString& nom) const {
  if (QWidget* w = textes_.value(nom)) return w;
  if (QWidget* w = nombres_.value(nom)) return w;
  return cadresChoix_.value(nom);
}

QLineEdit* PagesActions::champTexte(const QString& nom) const { return textes_.value(nom); }
QSpinBox* PagesActions::champNombre(const QString& nom) const { return nombres_.value(nom); }
QButtonGroup* PagesActions::groupeChoix(const QString& nom) const { return choix_.value(nom); }

QList<QWidget*> PagesActions::champsAvecAide() const {
  QList<QWidget*> champs;
  for (QWidget* w : textes_)
    if (contexteAide(w) > 0) champs.append(w);
  for (QWidget* w : nombres_)
    if (contexteAide(w) > 0) champs.append(w);
  return champs;
}

int PagesActions::contexteAide(const QWidget* champ) {
  return champ ? champ->property(ProprieteContexte).toInt() : 0;
}

QString PagesActions::phraseRenvois(const QString& renvois) {
  return tr("Si la ligne ne contient pas le texte \"%1\" et finit par un nombre, précédé d'un espace.").arg(renvois);
}

void PagesActions::renvoisChange() {
  if (Label19_) Label19_->setText(phraseRenvois(versQString(parametres_.renvois)));
}

// The user cannot type a tab into a field (the key moves the focus), hence these buttons.
void PagesActions::ajouterTabulation(const char* nom) {
  QLineEdit* edit = textes_.value(QLatin1String(nom));
  edit->setText(edit->text() + QLatin1Char('\t'));
}
void PagesActions::TabIClick() { ajouterTabulation("debutI"); }
void PagesActions::SpeedButton4Click() { ajouterTabulation("debutD"); }
void PagesActions::SpeedButton5Click() { ajouterTabulation("Supprime"); }

QLabel* PagesActions::sousTitre(const QString& texte, QWidget* parent, bool aLaLigne) {
  auto* label = new QLabel(texte, parent);
  label->setWordWrap(aLaLigne);
  label->setTextFormat(Qt::PlainText);  // Label19_ shows parameters of an order
  return label;
}

QPushButton* PagesActions::boutonTabulation(const QString& nom, QWidget* parent) {
  auto* bouton = new QPushButton(tr("Ajoute le carractère tabulation"), parent);
  bouton->setObjectName(nom);
  bouton->setAutoDefault(false);
  bouton->setFocusPolicy(Qt::NoFocus);
  return bouton;
}

// "Si le texte ... le" + 21 blanks + "° carractère...": the number field lies over the blanks.
QWidget* PagesActions::phraseAvecNombre(const QString& avant, const QString& apres, const QString& nomNombre,
                                        QWidget* parent) {
  const QString blancs(BlancsSousLeNombre, QLatin1Char(' '));
  auto* phrase = new QLabel(avant + blancs + apres, parent);
  phrase->setTextFormat(Qt::PlainText);
  QSpinBox* nombre = nombres_.value(nomNombre);
  nombre->setParent(phrase);
  const QFontMetrics fm(phrase->font());
  const int x = fm.horizontalAdvance(avant);
  const int largeur = fm.horizontalAdvance(blancs);
  const int hauteur = nombre->sizeHint().height();
  phrase->setMinimumHeight(hauteur);
  phrase->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  phrase->setMinimumWidth(fm.horizontalAdvance(phrase->text()) + 4);
  nombre->setGeometry(x, 0, largeur, hauteur);
  return phrase;
}

QWidget* PagesActions::nouvellePage(int action) {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("P%1").arg(action));
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(4, 4, 2, 4);
  // In English: the English title, then the order name, which stays French (it is what order
  // lists and .cfg files hold).
  const QString texteTitre =
      langueCourante() == Langue::Francais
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
  pages_.append(page);
  addWidget(page);
  return page;
}

void PagesActions::construirePages() {
  const auto texte = [this](const char* nom) { return textes_.value(QLatin1String(nom)); };
  const auto u = [](const char* t) { return tr(t); };
  // Label + field rows, the common shape of most pages.
  const auto lignes = [&](QWidget* page, std::initializer_list<std::pair<const char*, const char*>> rangs) {
    auto* grille = new QGridLayout;
    int r = 0;
    for (const auto& [libelle, nom] : rangs) {
      grille->addWidget(sousTitre(u(libelle), page), r, 0);
      grille->addWidget(texte(nom), r, 1);
      ++r;
    }
    grille->setColumnStretch(1, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grille);
    return grille;
  };

  for (int action = 0; action < arbolys::catalogue::NombreActions; ++action) {
    QWidget* page = nouvellePage(action);
    auto* l = static_cast<QVBoxLayout*>(page->layout());
    switch (action) {
      case 0:
        lignes(page, {{QT_TR_NOOP("Remplacer"), "Remplacer2"}, {QT_TR_NOOP("Par"), "Par2"}});
        break;
      case 1: {
        QGroupBox* cadre = cadresChoix_.value(QStringLiteral("SiPasNb"));
        cadre->setParent(page);
        // `debut` sits beside the third item, the one that reads it.
        auto* lc = static_cast<QVBoxLayout*>(cadre->layout());
        QAbstractButton* troisieme = choix_.value(QStringLiteral("SiPasNb"))->button(2);
        auto* rang = new QHBoxLayout;
        lc->removeWidget(troisieme);
        rang->addWidget(troisieme);
        texte("debut")->setParent(cadre);
        texte("debut")->setFixedWidth(40);
        lc->setContentsMargins(4, 4, 2, 4);
        rang->setSpacing(2);
        rang->addWidget(texte("debut"));
        rang->addStretch();
        lc->insertLayout(2, rang);
        l->addWidget(cadre);
        break;
      }
      case 2: {
        auto* grille = lignes(page, {{QT_TR_NOOP("Transforme ce caractère en tabulations"), "tabulation"}});
        ecrireEnGrasGrand(texte("tabulation"));
        texte("tabulation")->setMaximumWidth(120);
        grille->setColumnStretch(1, 0);
        grille->setColumnStretch(2, 1);
        l->addWidget(sousTitre(tr("Supprime une tabulation s'il y a une doubles tabulations"), page, true));
        break;
      }
      case 3: {
        auto* grille = new QGridLayout;
        const char* noms[2][2] = {{"debutI", "FinI"}, {"debutD", "FinD"}};
        const char* entetes[2] = {QT_TR_NOOP("Remplace"), QT_TR_NOOP("Par")};
        const char* boutons[2] = {"TabI", "SpeedButton4"};
        for (const auto& rang : noms)
          for (const char* nom : rang) texte(nom)->setFixedWidth(60);
        for (int r = 0; r < 2; ++r) {
          grille->addWidget(sousTitre(u(entetes[r]), page), r, 0);
          grille->addWidget(texte(noms[r][0]), r, 1);
          grille->addWidget(sousTitre(tr("valeur numértique"), page), r, 2);
          grille->addWidget(texte(noms[r][1]), r, 3);
          grille->addWidget(boutonTabulation(u(boutons[r]), page), r, 4);
        }
        l->addLayout(grille);
        connect(page->findChild<QPushButton*>(QStringLiteral("TabI")), &QPushButton::clicked, this,
                &PagesActions::TabIClick);
        connect(page->findChild<QPushButton*>(QStringLiteral("SpeedButton4")), &QPushButton::clicked, this,
                &PagesActions::SpeedButton4Click);
        break;
      }
      case 4:
        lignes(page, {{QT_TR_NOOP("Intitulé"), "Est"}, {QT_TR_NOOP("Devient"), "Devient"}});
        break;
      case 5: {
        auto* grille = lignes(page, {{QT_TR_NOOP("Supprime le texte :"), "Supprime"}});
        QPushButton* bouton = boutonTabulation(QStringLiteral("SpeedButton5"), page);
        grille->addWidget(bouton, 1, 1, Qt::AlignLeft);
        connect(bouton, &QPushButton::clicked, this, &PagesActions::SpeedButton5Click);
        break;
      }
      case 6: {
        QGroupBox* cadre = cadresChoix_.value(QStringLiteral("Formatindice"));
        cadre->setParent(page);
        l->addWidget(cadre);
        lignes(page, {{QT_TR_NOOP("Séparateur"), "Separateur"}});
        break;
      }
      case 7:
        lignes(page, {{QT_TR_NOOP("Les lignes de commentaire commencent par :"), "Com"}, {QT_TR_NOOP("A mettre en début de ligne"), "Rem"}});
        break;
      case 8: {
        QLabel* explication = sousTitre(tr("Un renvoi est : une ligne finissant par une valeur numérique"), page, true);
        QFont f = explication->font();
        f.setItalic(true);
        explication->setFont(f);
        l->addWidget(explication);
        auto* rang = new QHBoxLayout;
        rang->addWidget(sousTitre(tr("Les renvois sont normalement précédés de :"), page));
        ecrireEnGrasGrand(texte("renvois"));
        texte("renvois")->setFixedWidth(90);
        rang->addWidget(texte("renvois"));
        rang->addWidget(sousTitre(tr("ou d'une tabulation"), page));
        rang->addStretch();
        l->addLayout(rang);
        auto* rangMaxi = new QHBoxLayout;
        rangMaxi->addWidget(sousTitre(tr("Indice maximum de cette clé"), page));
        QSpinBox* maxi = nombres_.value(QStringLiteral("Maxi"));
        maxi->setParent(page);
        maxi->setMinimumWidth(80);
        rangMaxi->addWidget(maxi);
        rangMaxi->addStretch();
        l->addLayout(rangMaxi);
        Label19_ = sousTitre(QString(), page, true);
        Label19_->setObjectName(QStringLiteral("Label19"));
        l->addWidget(Label19_);
        QGroupBox* cadre = cadresChoix_.value(QStringLiteral("renvoisactions"));
        cadre->setParent(page);
        l->addWidget(cadre);
        break;
      }
      case 11:
        lignes(page, {{QT_TR_NOOP("Remplacer"), "remplacerfin"}, {QT_TR_NOOP("Par"), "parfin"}});
        l->addWidget(phraseAvecNombre(tr("Si le texte est situé après le"), tr("° carractère avant la fin"),
                                      QStringLiteral("FinNbcar"), page));
        break;
      case 12:
        lignes(page, {{QT_TR_NOOP("Remplacer"), "remplacerdebut"}, {QT_TR_NOOP("Par"), "pardebut"}});
        l->addWidget(phraseAvecNombre(tr("Si le texte commence avant le"), tr("° carractère"),
                                      QStringLiteral("DebutNbCar"), page));
        break;
      default:
        l->addWidget(sousTitre(tr("Pas d'option pour cette action"), page, true));
        break;
    }
    l->addStretch();
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(cadreCoches(action, page));
    l->addLayout(bas);
  }
}

}  // namespace arbolys::ui
