// The customisable toolbar offscreen: the command list read from a menu, the dialog
// "Personaliser", the image list, the settings file beside a temporary program and the
// activation rules of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "Enfant.h"
#include "ui/common/Conversion.h"
#include "ui/dialogs/BoiteMessage.h"
#include "core/report/Journal.h"
#include "core/text/FichierLignes.h"
#include "ui/toolbar/BarreFenetrePrincipale.h"
#include "ui/toolbar/EmplacementReglages.h"
#include "ui/toolbar/ListeImages.h"
#include "ui/toolbar/TBarreIconePerso.h"
#include "ui/toolbar/TToolBarPerso.h"

namespace arbolys::ui {
namespace {

// Runs `geste` once the modal dialog has started its own event loop.
void pendantLaBoucle(std::function<void()> geste) { QTimer::singleShot(0, std::move(geste)); }

// A window with the main window's menu: same captions, names, hints, pictures and order. Each
// command counts how often it ran.
class FenetreMenu : public QMainWindow {
 public:
  // Builds the menu bar from the table below. Menus and sub-menus share one map; a sub-menu's key
  // is "menu/sub-menu", so the two "Edition" sub-menus stay separate and each is created only
  // once.
  FenetreMenu() {
    struct Commande {
      const char* menu;
      const char* sousMenu;  // nullptr: directly in the menu
      const char* nom;       // nullptr: a separator
      const char* texte;
      const char* bulle;
      int image;
    };
    // 34 rows: 2 separators and 32 commands. In command order, Charger1 is command 23 with picture
    // 28, Aide2 is 27 and Apropos1 is 28; the tests below rely on these positions.
    const Commande commandes[] = {
        {"Clé d'origine", nullptr, "Effacetout1", "Efface tout", "Efface tout (les deux clés)", 0},
        {"Clé d'origine", nullptr, nullptr, "", "", -1},
        {"Clé d'origine", nullptr, "Ouvre1", "Ouvre", "Efface tout et ouvre une nouvelle clé d'origine", 1},
        {"Clé d'origine", nullptr, "Sauvesous2", "Sauve sous ...", "", -1},
        {"Clé d'origine", "Edition", "Copier2", "Copier", "Copier depuis la clé d'origine", 2},
        {"Clé d'origine", "Edition", "Coller1", "Coller", "Colle dans la clé d'origine", 3},
        {"Clé d'origine", "Edition", nullptr, "", "", -1},
        {"Clé d'origine", "Edition", "Mettrecommecommentaire1", "Mettre comme commentaire", "", 33},
        {"Clé d'origine", "Edition", "Cherhcer1", "Chercher", "Cherche dans la clé d'origine", 4},
        {"Clé d'origine", "Edition", "Remplacerpar1", "Remplacer ... par ...", "", 5},
        {"Clé d'origine", "Edition", "A1", "Aller à la ligne ...", "", 38},
        {"Clé d'origine", nullptr, "Visualise1", "Visualise", "", 6},
        {"Clé d'origine", nullptr, "PoliceCle", "Police", "", 35},
        {"Clé transformée", nullptr, "Sauvesous1", "Enregistrer sous ...", "Sauve la clé transformée", 11},
        {"Clé transformée", "Edition", "Copier3", "Copier", "", 12},
        {"Clé transformée", "Edition", "Chercher1", "Chercher", "", 14},
        {"Clé transformée", "Edition", "Allerlaligne1", "Aller à la ligne ...", "", 39},
        {"Clé transformée", nullptr, "Visualise2", "Visualiser", "", 13},
        {"Clé transformée", nullptr, "Extraction1", "Extraire", "", 29},
        {"Clé transformée", nullptr, "rier1", "Trier", "", 32},
        {"Clé transformée", nullptr, "Police1", "Police", "", 36},
        {"Transformation", nullptr, "MiseEnForme", "Lancer", "Lance les transformations", 20},
        {"Transformation", nullptr, "Modeexpert1", "Mode expert", "", -1},
        {"Transformation", nullptr, "Historiquedestransformations1", "Historique des transformations", "", 21},
        {"Paramètres", nullptr, "Visualiserparamtrage1", "Visualiser paramètrage", "", 15},
        {"Paramètres", "Configuration", "Charger1", "Ouvrir", "", 28},
        {"Paramètres", "Configuration", "Sauver1", "Enregistrer", "Sauvarge la configuration", 27},
        {"Paramètres", "Présentation", "Vertical1", "Verticale", "", 23},
        {"Paramètres", "Présentation", "Horizontal1", "Horizontale", "", 25},
        {"Aide", nullptr, "Aide2", "Aide", "Aide sur le programme", 26},
        {"Aide", nullptr, "Apropos1", "A propos ...", "", 24},
        {"Aide", nullptr, "Paramtrerlabarredicone1", "Paramétrer la barre d'icones", "", 17},
        {"Aide", nullptr, "BarrediconeInitiale1", "Barre d'icones Initiale", "", -1},
        {"Aide", nullptr, "Ouvrirlefichierrecherchederreur1", "Ouvrir le fichier \"recherche d'erreurs\"", "", -1},
    };
    QMap<QString, QMenu*> menus;
    for (const Commande& c : commandes) {
      const QString nomMenu = QString::fromUtf8(c.menu);
      if (!menus.contains(nomMenu)) menus[nomMenu] = menuBar()->addMenu(nomMenu);
      QMenu* menu = menus[nomMenu];
      if (c.sousMenu != nullptr) {
        const QString cle = nomMenu + "/" + QString::fromUtf8(c.sousMenu);
        if (!menus.contains(cle)) menus[cle] = menu->addMenu(QString::fromUtf8(c.sousMenu));
        menu = menus[cle];
      }
      // A row with no name adds a separator and no action.
      if (c.nom == nullptr) {
        menu->addSeparator();
        continue;
      }
      auto* a = new QAction(QString::fromUtf8(c.texte), this);
      a->setObjectName(QString::fromUtf8(c.nom));
      a->setStatusTip(QString::fromUtf8(c.bulle));
      // Picture index read back as the command's image (Charger1 gives 28); -1 means none, as
      // Sauvesous2 shows with its null icon.
      a->setProperty("image", c.image);
      // `QMap::operator[]` starts a missing name at 0, so the first run counts 1.
      connect(a, &QAction::triggered, this, [this, a] { ++executions[a->objectName()]; });
      menu->addAction(a);
    }
    // The command list reports this shortcut as "F1" for command 27.
    findChild<QAction*>("Aide2")->setShortcut(QKeySequence(Qt::Key_F1));
  }

  // Run count per action name; `value()` gives 0 for a command that never ran.
  QMap<QString, int> executions;
};

// A program file in a folder of its own, so the settings file lands beside it.
class ProgrammeTemporaire {
 public:
  // The program file lives in a temporary folder that is removed with the object, so each test
  // gets a fresh folder and settings file.
  ProgrammeTemporaire() {
    programme_ = dossier_.filePath("arbolys");
    QFile f(programme_);
    f.open(QIODevice::WriteOnly);
    f.write("programme");
  }
  QString programme() const { return programme_; }
  // The settings file is expected beside the program.
  QString ini() const { return dossier_.filePath("Arbolys.ini"); }
  void dater(const QString& chemin, const QDateTime& quand) const {
    QFile f(chemin);
    // The file is opened first because `setFileTime` acts on an open file. These ASSERTs end only
    // this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
  }

 private:
  QTemporaryDir dossier_;
  QString programme_;
};

// The main window's side: a window with the menu, its log and the toolbar attached.
struct FenetreAvecBarre {
  // Members are built in declaration order, so the window and the log exist before `barre` takes
  // them. `barre` is destroyed first, before the window it is attached to.
  explicit FenetreAvecBarre(const QString& programme) {
    barre = std::make_unique<BarreFenetrePrincipale>(&fenetre, journal);
    barre->fixerProgramme(programme);
    fenetre.show();
  }
  TToolBarPerso* toolbar() const { return barre->ToolBarPerso1(); }
  // Log lines as QStrings, for direct comparison with expected lists.
  QStringList lignesJournal() const { return versQStringList(journal.lignes()); }

  FenetreMenu fenetre;
  arbolys::Journal journal;
  std::unique_ptr<BarreFenetrePrincipale> barre;
};

QToolButton* boutonCommande(TToolBarPerso* barre, int i) {
  // Returns nullptr both past the end (`value()`) and for a gap, which is not a QToolButton.
  return qobject_cast<QToolButton*>(barre->boutons().value(i));
}

// The text of a gap entry in the dialog's list.
QString espace() { return QStringLiteral("= = Séparateur = = = = = = = = = = = = = = = = ="); }
// The text of a vertical-line entry in the dialog's list.
QString ligne() { return QStringLiteral("---- Ligne -------------------------------------------"); }

// --- Command list and build -----------------------------------------------------------------

TEST(CommandesDuMenu, ThirtyTwoCommandsInMenuOrderWithTheirPictures) {
  FenetreMenu f;
  TBarreIconePerso d;
  // No image list and no pop-up menus: only menu-bar commands are listed.
  d.PreparerListes(&f, nullptr, false);
  ASSERT_EQ(d.commandes().size(), 32u);
  ASSERT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->count(), 32);
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->item(0)->text(),
            QStringLiteral("Clé d'origine =>| Efface tout"));
  // A sub-menu command is labelled with its top menu only: Charger1 sits under "Configuration" but
  // reads "Paramètres =>| Ouvrir".
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->item(23)->text(),
            QStringLiteral("Paramètres =>| Ouvrir"));
  EXPECT_EQ(d.commandes()[23].image, 28);
  EXPECT_EQ(d.actionDe(d.commandes()[23])->objectName(), QStringLiteral("Charger1"));
  EXPECT_EQ(versQString(d.commandes()[27].raccourci), QStringLiteral("F1"));
  EXPECT_EQ(d.actionDe(d.commandes()[31])->objectName(), QStringLiteral("Ouvrirlefichierrecherchederreur1"));
}

TEST(CommandesDuMenu, TagMinusOneAndPopupsStayOff) {
  FenetreMenu f;
  // A "tag" property of -1 keeps a command out of the list: 32 become 31.
  f.findChild<QAction*>("Sauvesous2")->setProperty("tag", -1);
  // A menu parented to the window but not in the menu bar; it is listed only when the third
  // argument is true.
  auto* contexte = new QMenu(&f);
  contexte->addAction(QStringLiteral("Copier"));
  TBarreIconePerso d;
  d.PreparerListes(&f, nullptr, false);
  EXPECT_EQ(d.commandes().size(), 31u);
  d.PreparerListes(&f, nullptr, true);
  // 31 menu-bar commands plus the one pop-up command.
  ASSERT_EQ(d.commandes().size(), 32u);
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->item(31)->text(),
            QStringLiteral("-[Copier]-| Copier"));
}

TEST(BarreInitiale, TwentyNineButtonsThatRunTheirMenuCommands) {
  ProgrammeTemporaire p;
  FenetreAvecBarre f(p.programme());
  // Writes the initial settings file and builds the initial toolbar from it.
  f.barre->BarrediconeInitiale1Click();
  ASSERT_TRUE(QFileInfo::exists(p.ini()));
  EXPECT_EQ(versQStringList(lireLignes(p.ini().toStdString()).lignes), BarreFenetrePrincipale::INI());
  EXPECT_TRUE(f.toolbar()->isVisible());
  ASSERT_EQ(f.toolbar()->boutons().size(), 29);

  QToolButton* efface = boutonCommande(f.toolbar(), 0);
  ASSERT_NE(efface, nullptr);
  // The tooltip is the caption, a newline, then the status tip.
  EXPECT_EQ(efface->toolTip(), QStringLiteral("Efface tout\nEfface tout (les deux clés)"));
  EXPECT_EQ(efface->cursor().shape(), Qt::PointingHandCursor);
  efface->click();
  EXPECT_EQ(f.fenetre.executions.value("Effacetout1"), 1);
  // Button positions differ from command positions because gaps also count as entries in
  // `boutons()`.
  boutonCommande(f.toolbar(), 12)->click();  // "Sauve sous ..." position 11: the transformed key's
  EXPECT_EQ(f.fenetre.executions.value("Sauvesous1"), 1);
  boutonCommande(f.toolbar(), 21)->click();
  EXPECT_EQ(f.fenetre.executions.value("MiseEnForme"), 1);
  // Position 1 is a gap, not a command button.
  EXPECT_EQ(qobject_cast<QToolButton*>(f.toolbar()->boutons()[1]), nullptr);  // a gap

  // A disabled command (during a run) disables its button.
  f.fenetre.findChild<QAction*>("MiseEnForme")->setEnabled(false);
  // A button follows its action's enabled state.
  EXPECT_FALSE(boutonCommande(f.toolbar(), 21)->isEnabled());
  // Menu commands show their pictures too.
  EXPECT_FALSE(f.fenetre.findChild<QAction*>("Effacetout1")->icon().isNull());
  EXPECT_TRUE(f.fenetre.findChild<QAction*>("Sauvesous2")->icon().isNull());
}

TEST(BarreInitiale, RebuildRemovesOnlyItsOwnButtonsAndStopsAtAnUnknownCommand) {
  ProgrammeTemporaire p;
  FenetreAvecBarre f(p.programme());
  f.barre->BarrediconeInitiale1Click();
  // `QPointer` nulls itself when the old button is deleted.
  QPointer<QWidget> ancien = f.toolbar()->boutons().first();
  auto* autre = new QToolButton;
  // A widget the toolbar did not create; the rebuild must leave it in place.
  f.toolbar()->addWidget(autre);

  // Entries in the form "caption ¯command®picture".
  f.toolbar()->fixerEntrees({QStringLiteral("a ¯0®0"), QStringLiteral("Erreur"), QStringLiteral("b ¯19®20"), espace(),
                             QStringLiteral("c ¯27®-1")});
  f.toolbar()->ConstruireBoutons();
  // Old buttons are released through deferred deletion, so the posted deletes are flushed before
  // the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ancien.isNull());
  ASSERT_EQ(f.toolbar()->boutons().size(), 3);
  // The foreign widget's action is still the last one, after the 3 new buttons at positions 0..2.
  EXPECT_TRUE(f.toolbar()->actions().last() == f.toolbar()->actions().value(3));
  EXPECT_EQ(f.toolbar()->widgetForAction(f.toolbar()->actions().last()), autre);
  // The third button runs command 27 (Aide2). Picture -1 leaves it without an icon, yet its
  // tooltip still comes from the menu.
  EXPECT_TRUE(boutonCommande(f.toolbar(), 2)->icon().isNull());
  EXPECT_EQ(boutonCommande(f.toolbar(), 2)->toolTip(), QStringLiteral("Aide\nAide sur le programme"));

  BoiteMessage::effacer();
  // A picture number that is not an integer stops the whole build. Not even the valid first entry
  // gets a button, and one message names the bad text.
  f.toolbar()->fixerEntrees({QStringLiteral("a ¯0®0"), QStringLiteral("b ¯1®x")});
  f.toolbar()->ConstruireBoutons();
  EXPECT_TRUE(f.toolbar()->boutons().isEmpty());
  EXPECT_EQ(BoiteMessage::textesMontres(), QStringList{QStringLiteral("'x' n'est pas une valeur entière correcte")});
}

// --- The dialog -------------------------------------------------------------------------------

class Dialogue : public testing::Test {
 protected:
  void SetUp() override {
    // Unlike the CommandesDuMenu tests, an image list is supplied, which fills ListView1.
    d.PreparerListes(&f, &images, false);
    d.show();
  }
  void choisirMenu(int k) { test::enfant<QListWidget>(&d, QStringLiteral("liste"))->setCurrentRow(k); }
  void choisirEntree(int k) { test::enfant<QListWidget>(&d, QStringLiteral("listefin"))->setCurrentRow(k); }

  FenetreMenu f;
  ListeImages images{false};
  TBarreIconePerso d;
};

TEST_F(Dialogue, AddMovesToTheNextCommandAndRefusesDuplicates) {
  // Nothing is chosen in the command list yet, so Ajouter starts disabled.
  EXPECT_FALSE(test::enfant<QPushButton>(&d, QStringLiteral("Ajouter"))->isEnabled());
  choisirMenu(0);
  EXPECT_TRUE(test::enfant<QPushButton>(&d, QStringLiteral("Ajouter"))->isEnabled());
  d.AjouterClick();
  // The entry adds the command index and picture to the label; Efface tout is command 0 with
  // picture 0.
  EXPECT_EQ(d.entrees(), QStringList{QStringLiteral("Clé d'origine =>| Efface tout ¯0®0")});
  // After an add the command list moves to the next row, ready for the next add.
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->currentRow(), 1);
  choisirMenu(0);
  // The same text again is refused, and the selection stays on row 0.
  d.AjouterClick();
  EXPECT_EQ(d.entrees().size(), 1);
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->currentRow(), 0);

  choisirMenu(31);
  d.AjouterClick();
  EXPECT_EQ(d.entrees().last(), QStringLiteral("Aide =>| Ouvrir le fichier \"recherche d'erreurs\" ¯31®-1"));
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->currentRow(),
            0);  // back to the first after the last

  choisirEntree(1);
  choisirMenu(2);
  d.InsertClick();
  // Insert places the entry before the selected entry (row 1). Command 2 has no picture in the
  // menu, so its entry ends in "®-1".
  EXPECT_EQ(d.entrees()[1], QStringLiteral("Clé d'origine =>| Sauve sous ... ¯2®-1"));
}

TEST_F(Dialogue, SeparatorsNeverOnAnEmptyListNorTwiceAtTheEnd) {
  // Neither kind of separator is added to an empty list.
  d.SeparateurClick();
  d.BarreVerticaleClick();
  EXPECT_TRUE(d.entrees().isEmpty());
  choisirMenu(0);
  d.AjouterClick();
  // A separator directly after one of the same kind is refused, but the kinds may alternate. Sep,
  // Sep, Bar, Bar, Sep thus adds only gap, line, gap.
  d.SeparateurClick();
  d.SeparateurClick();
  d.BarreVerticaleClick();
  d.BarreVerticaleClick();
  d.SeparateurClick();
  EXPECT_EQ(d.entrees(),
            (QStringList{QStringLiteral("Clé d'origine =>| Efface tout ¯0®0"), espace(), ligne(), espace()}));
}

TEST_F(Dialogue, EntryClickSetsButtonsAndHint) {
  d.fixerEntrees({QStringLiteral("Clé d'origine =>| Efface tout ¯0®0"), espace()});
  choisirEntree(0);
  for (QWidget* b : std::initializer_list<QWidget*>{test::enfant<QPushButton>(&d, QStringLiteral("Enlever")),
                                                    test::enfant<QPushButton>(&d, QStringLiteral("Effacer")),
                                                    test::enfant<QPushButton>(&d, QStringLiteral("Insert")),
                                                    test::enfant<QToolButton>(&d, QStringLiteral("haut")),
                                                    test::enfant<QToolButton>(&d, QStringLiteral("bas")),
                                                    test::enfant<QPushButton>(&d, QStringLiteral("Icones"))})
    EXPECT_TRUE(b->isEnabled());
  // The hint is the entry's text before "|".
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("listefin"))->toolTip(), QStringLiteral("Clé d'origine =>"));
  choisirEntree(1);
  // A gap has no picture, so Icones is disabled and the hint is empty.
  EXPECT_FALSE(test::enfant<QPushButton>(&d, QStringLiteral("Icones"))->isEnabled());
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("listefin"))->toolTip(), QString());
}

TEST_F(Dialogue, UpLosesTheSelectionDownKeepsIt) {
  d.fixerEntrees({"a ¯0®0", "b ¯1®1", "c ¯2®-1"});
  choisirEntree(2);
  // "c" moves from row 2 to row 1, but the selection is dropped, so the second `hautClick` does
  // nothing.
  d.hautClick();
  EXPECT_EQ(d.entrees(), (QStringList{"a ¯0®0", "c ¯2®-1", "b ¯1®1"}));
  d.hautClick();
  EXPECT_EQ(d.entrees(), (QStringList{"a ¯0®0", "c ¯2®-1", "b ¯1®1"}));
  choisirEntree(0);
  // Down keeps the selection, so two clicks carry "a" from row 0 to row 2, where it stays
  // selected.
  d.basClick();
  d.basClick();
  EXPECT_EQ(d.entrees(), (QStringList{"c ¯2®-1", "b ¯1®1", "a ¯0®0"}));
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("listefin"))->currentRow(), 2);
  // Enlever removes only the selected entry; Effacer then empties the list.
  d.EnleverClick();
  EXPECT_EQ(d.entrees().size(), 2);
  d.EffacerClick();
  EXPECT_TRUE(d.entrees().isEmpty());
}

TEST_F(Dialogue, IconViewChangesThePictureAndVideGivesNone) {
  // 44 pictures followed by a final "Vide" item with no icon.
  ASSERT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->count(), 45);
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->item(0)->text(), QStringLiteral("Icône 0"));
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->item(43)->text(), QStringLiteral("Icône 43"));
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->item(44)->text(), QStringLiteral("Vide"));
  EXPECT_TRUE(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->item(44)->icon().isNull());

  choisirMenu(0);
  d.AjouterClick();
  choisirEntree(0);
  // Opening the picture view disables the list-editing buttons until it is closed again.
  d.IconesClick();
  EXPECT_TRUE(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->isVisible());
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->height(), 257);
  EXPECT_FALSE(test::enfant<QPushButton>(&d, QStringLiteral("Enlever"))->isEnabled());
  EXPECT_FALSE(test::enfant<QToolButton>(&d, QStringLiteral("haut"))->isEnabled());
  // "Vide" sets the entry's picture to -1; item 7 then sets it to 7.
  d.ListView1Click(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->item(44));
  EXPECT_EQ(d.entrees(), QStringList{QStringLiteral("Clé d'origine =>| Efface tout ¯0®-1")});
  d.ListView1Click(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->item(7));
  EXPECT_EQ(d.entrees(), QStringList{QStringLiteral("Clé d'origine =>| Efface tout ¯0®7")});
  d.IconesClick();
  EXPECT_FALSE(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->isVisible());
  EXPECT_TRUE(test::enfant<QPushButton>(&d, QStringLiteral("Enlever"))->isEnabled());

  // With another picture the same command is a new text, so it may be added again.
  choisirMenu(0);
  // The existing entry now ends in "®7", so the default "®0" text for command 0 is not a
  // duplicate.
  d.AjouterClick();
  EXPECT_EQ(d.entrees().size(), 2);
  // A gap has no picture to change.
  d.SeparateurClick();
  choisirEntree(2);
  // Choosing a picture for a gap leaves its text unchanged.
  d.ListView1Click(test::enfant<QListWidget>(&d, QStringLiteral("ListView1"))->item(3));
  EXPECT_EQ(d.entrees()[2], espace());
}

TEST_F(Dialogue, CommandsOfTheEntriesListAreDrawnFromTheirTexts) {
  d.fixerEntrees({QStringLiteral("Clé d'origine =>| Efface tout ¯0®0"), ligne()});
  // Entries are drawn 16 pixels high.
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("listefin"))->sizeHintForRow(0), 16);
  EXPECT_EQ(d.size(), QSize(596, 331));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Personaliser"));
  EXPECT_TRUE(test::enfant<QPushButton>(&d, QStringLiteral("Ok"))->isDefault());
}

// --- Settings file, activation, customisation ------------------------------------------------

TEST(Activation, WithoutFileNothingHappensThenInitialToolbarThenOpening) {
  ProgrammeTemporaire p;
  FenetreAvecBarre f(p.programme());
  // A line written before activation, to show that activation without a file adds nothing to the
  // log.
  f.journal.ajouter("avant");
  // Without a settings file, activation leaves the mark at 0 and the toolbar hidden.
  f.barre->FormActivate();
  EXPECT_EQ(f.barre->Tag(), 0);
  EXPECT_FALSE(f.toolbar()->isVisible());
  EXPECT_EQ(f.lignesJournal(), QStringList{"avant"});
  EXPECT_EQ(f.toolbar()->FichierIni(), p.ini());

  f.barre->BarrediconeInitiale1Click();
  EXPECT_TRUE(f.toolbar()->isVisible());
  EXPECT_EQ(f.lignesJournal(), QStringList{"avant"});
  // The first activation with a file logs the attempt and the success and sets the mark to 1968.
  f.barre->FormActivate();
  EXPECT_EQ(f.barre->Tag(), 1968);
  EXPECT_EQ(f.lignesJournal(),
            (QStringList{QStringLiteral("Tentative d'ouvrir :") + p.ini(), QStringLiteral("Ouverture réussie")}));
  EXPECT_EQ(f.toolbar()->boutons().size(), 29);

  // Deleted while running: hidden at the next activation, no log lines (opened once per run).
  f.journal.vider();
  QFile::remove(p.ini());
  // The missing file is noticed at activation and the toolbar is hidden.
  f.barre->FormActivate();
  EXPECT_FALSE(f.toolbar()->isVisible());
  f.barre->BarrediconeInitiale1Click();
  EXPECT_TRUE(f.toolbar()->isVisible());
  f.barre->FormActivate();
  EXPECT_TRUE(f.lignesJournal().isEmpty());
}

TEST(Activation, FileOlderThanTheProgramIsRebuiltSameTimeIsLoaded) {
  struct Cas {
    // Positive means the settings file is newer than the program.
    int decalageSecondes;  // settings file time minus program time
    int boutons;
  };
  for (const Cas c : {Cas{-60, 29}, Cas{0, 1}, Cas{60, 1}}) {
    ProgrammeTemporaire p;
    // The hex escapes sit in separate literals because "\xAF19" would be read as one escape
    // swallowing the digits. The file holds a single entry.
    ASSERT_TRUE(ecrireLignes(p.ini().toStdString(), {"[Bar Icone 1]", "Totals=1",
                                                     "0=x \xAF"
                                                     "19\xAE"
                                                     "20"})
                    .reussi);
    // An hour in the past, so both dates, the newer one included, lie before the test runs.
    const QDateTime t = QDateTime::currentDateTime().addSecs(-3600);
    p.dater(p.programme(), t);
    p.dater(p.ini(), t.addSecs(c.decalageSecondes));
    FenetreAvecBarre f(p.programme());
    f.barre->FormActivate();
    // An older file is replaced by the initial toolbar (29 buttons); an equal or newer one is
    // loaded (1 button).
    EXPECT_EQ(f.toolbar()->boutons().size(), c.boutons) << c.decalageSecondes;
    // Even when it is rebuilt, the log reports a successful opening.
    EXPECT_EQ(f.lignesJournal().value(1), QStringLiteral("Ouverture réussie"));
  }
}

TEST(Activation, UnreadableFileIsReportedAndNotRetried) {
  ProgrammeTemporaire p;
  // The path exists but cannot be read as a file.
  QDir().mkdir(p.ini());  // a folder in the way: exists, cannot be read as a file
  FenetreAvecBarre f(p.programme());
  BoiteMessage::effacer();
  f.barre->FormActivate();
  // The mark is set even when reading fails, so the failure is not retried.
  EXPECT_EQ(f.barre->Tag(), 1968);
  // Exactly one message, and the log has the attempt line with no success line.
  EXPECT_EQ(BoiteMessage::textesMontres().size(), 1);
  EXPECT_EQ(f.lignesJournal(), QStringList{QStringLiteral("Tentative d'ouvrir :") + p.ini()});
  f.barre->FormActivate();
  // A second activation shows no new message.
  EXPECT_EQ(BoiteMessage::textesMontres().size(), 1);
}

TEST(Personnalisation, SurvivesARestartAndCancelStillWrites) {
  ProgrammeTemporaire p;
  {
    FenetreAvecBarre f(p.programme());
    f.barre->BarrediconeInitiale1Click();
    f.barre->FormActivate();
    TBarreIconePerso* d = f.toolbar()->dialogue();
    // `Paramtrerlabarredicone1Click` runs the dialog modally and blocks, so the clicks are queued
    // to run inside its loop.
    pendantLaBoucle([d] {
      d->EffacerClick();
      // Command 28 is Apropos1, whose menu picture is 24, giving the entry "¯28®24" read back
      // below.
      test::enfant<QListWidget>(d, QStringLiteral("liste"))->setCurrentRow(28);
      d->AjouterClick();
      test::enfant<QCheckBox>(d, QStringLiteral("checkraccourci"))->setChecked(true);
      test::enfant<QPushButton>(d, QStringLiteral("Ok"))->click();
    });
    f.barre->Paramtrerlabarredicone1Click();
    ASSERT_EQ(f.toolbar()->boutons().size(), 1);
  }
  {
    FenetreAvecBarre f(p.programme());
    f.barre->FormActivate();
    EXPECT_EQ(f.toolbar()->entrees(), QStringList{QStringLiteral("Aide =>| A propos ... ¯28®24")});
    // The shortcut option checked in the first block was saved and restored.
    EXPECT_TRUE(f.toolbar()->raccourci());
    ASSERT_EQ(f.toolbar()->boutons().size(), 1);
    boutonCommande(f.toolbar(), 0)->click();
    EXPECT_EQ(f.fenetre.executions.value("Apropos1"), 1);

    // Removing the file shows that cancelling writes it again.
    QFile::remove(p.ini());
    TBarreIconePerso* d = f.toolbar()->dialogue();
    pendantLaBoucle([d] {
      d->EffacerClick();
      test::enfant<QPushButton>(d, QStringLiteral("Annuler"))->click();
    });
    f.barre->Paramtrerlabarredicone1Click();
    // Cancel keeps the toolbar as it was, even though the entries were cleared in the dialog.
    EXPECT_EQ(f.toolbar()->boutons().size(), 1);
    // The file is rewritten with the kept single entry, not the cleared list.
    EXPECT_EQ(lireLignes(p.ini().toStdString()).lignes.size(), 5u);  // the header, 3 keys, 1 entry
  }
}

TEST(Emplacement, ProgramFolderWhenWritableElseTheConfigurationFolder) {
  QTemporaryDir dossier;
  // A folder that exists and is writable gets the settings file, its path cleaned of the trailing
  // "/".
  EXPECT_EQ(cheminReglagesBarre(dossier.path() + "/"), QDir::cleanPath(dossier.path()) + "/Arbolys.ini");
  // A folder that does not exist sends the file to the application's configuration folder.
  const QString ailleurs = cheminReglagesBarre(dossier.filePath("absent"));
  EXPECT_EQ(QFileInfo(ailleurs).absolutePath(),
            QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
  // That fallback folder is created if needed.
  EXPECT_TRUE(QFileInfo(QFileInfo(ailleurs).absolutePath()).isDir());
}

// --- Pictures ---------------------------------------------------------------------------------

const int ImagesDesCommandes[] = {0,  1,  2,  3,  33, 4,  5,  38, 6,  35, 11, 12, 14, 39,
                                  13, 29, 32, 36, 20, 21, 15, 28, 27, 23, 25, 26, 24, 17};

void verifierImagesDistinctes(const ListeImages& l) {
  // 44 pictures, each 20 by 20; indices outside 0..43 give a null pixmap.
  ASSERT_EQ(l.nombre(), 44);
  for (int i = 0; i < l.nombre(); ++i) {
    ASSERT_FALSE(l.image(i).isNull()) << i;
    EXPECT_EQ(l.image(i).size(), QSize(20, 20)) << i;
  }
  EXPECT_TRUE(l.image(-1).isNull());
  EXPECT_TRUE(l.image(44).isNull());
  for (int a : ImagesDesCommandes) {
    const QImage ia = l.image(a).toImage();
    // A picture counts as non-empty if any of three sampled pixels is not fully transparent.
    EXPECT_GT(ia.convertToFormat(QImage::Format_ARGB32).pixelColor(10, 10).alpha() +
                  ia.convertToFormat(QImage::Format_ARGB32).pixelColor(5, 5).alpha() +
                  ia.convertToFormat(QImage::Format_ARGB32).pixelColor(15, 15).alpha(),
              0)
        << "picture " << a << " looks empty";
    // `a < b` compares each pair of command pictures only once.
    for (int b : ImagesDesCommandes)
      if (a < b) {
        EXPECT_NE(ia, l.image(b).toImage()) << a << " and " << b;
      }
  }
}

// Built-in pictures only.
TEST(ListeImages, CommandPicturesAreDistinctWithoutATheme) { verifierImagesDistinctes(ListeImages(false)); }

TEST(ListeImages, CommandPicturesAreDistinctWithADesktopTheme) {
  const QString avant = QIcon::themeName();
  // Adds the usual system icon folder so the theme can be found.
  QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
  QIcon::setThemeName(QStringLiteral("Adwaita"));
  if (!QIcon::hasThemeIcon(QStringLiteral("edit-copy"))) {
    // The previous theme is restored before skipping, because `GTEST_SKIP` returns from the test.
    QIcon::setThemeName(avant);
    GTEST_SKIP() << "no desktop icon theme here";
  }
  // Theme pictures must also be distinct, non-empty and 20 by 20.
  verifierImagesDistinctes(ListeImages(true));
  QIcon::setThemeName(avant);
}

}  // namespace
}  // namespace arbolys::ui
