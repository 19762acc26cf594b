// The standard keys of the desktop program: the shortcuts the menus show, "Enregistrer",
// "Chercher le suivant", "Quitter", Escape on the windows that are not dialogs, Tab out of a
// key pane; where the secondary windows open; what a command says it did; a document that no
// program can open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Enfant.h"
#include "ui/analysis/TExtraction.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/FenetreAide.h"
#include "ui/dialogs/TBChercher.h"
#include "ui/dialogs/TCleBase.h"
#include "ui/walk/TCleTransformee.h"

namespace arbolys::ui {
namespace {

// Five rounds of event handling with a 10 ms wait each, about 50 ms in all, so that show, focus
// and moves take effect before the checks.
void laisserPasser() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(10);
  }
}

const arbolys::Cle CleCorrecte = {"1,2 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Rosa",
                                  "2,0 $ Fleurs bleues $ Viola", "2,0 $ Fleurs jaunes $ Bellis"};

// Each test gets fresh windows; BoiteMessage is cleared on both sides because its state is reached
// through static calls.
class Raccourcis : public ::testing::Test {
 protected:
  void SetUp() override {
    BoiteMessage::effacer();
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
  }
  void TearDown() override {
    fenetres_.reset();
    BoiteMessage::effacer();
  }
  // The texts of the menu that holds `action`.
  static QMenu* menuDe(QAction* action) {
    // The first QMenu among the objects the action was added to is returned, or null if it is in
    // none; panes and other widgets holding it fail the cast.
    for (QObject* o : action->associatedObjects()) {
      if (auto* m = qobject_cast<QMenu*>(o)) return m;
    }
    return nullptr;
  }

  std::unique_ptr<Fenetres> fenetres_;
  TForm1* f = nullptr;
};

TEST_F(Raccourcis, TheMenusShowTheStandardShortcuts) {
  // Both "Cherhcer1" and "Chercher1" bind Ctrl+F, and both "ChercherSuivant" entries bind F3: one
  // action per key pane, as checked below.
  const struct {
    const char* nom;
    QKeySequence touche;
  } attendus[] = {{"Ouvre1", QKeySequence(Qt::CTRL | Qt::Key_O)},
                  {"Enregistrer1", QKeySequence(Qt::CTRL | Qt::Key_S)},
                  {"Sauvesous1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                  {"MiseEnForme", QKeySequence(Qt::Key_F5)},
                  {"Cherhcer1", QKeySequence(Qt::CTRL | Qt::Key_F)},
                  {"Chercher1", QKeySequence(Qt::CTRL | Qt::Key_F)},
                  {"ChercherSuivant1", QKeySequence(Qt::Key_F3)},
                  {"ChercherSuivant2", QKeySequence(Qt::Key_F3)},
                  {"Quitter1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                  {"Aide2", QKeySequence(Qt::Key_F1)}};
  for (const auto& a : attendus) {
    auto* action = f->findChild<QAction*>(QString::fromLatin1(a.nom));
    ASSERT_NE(action, nullptr) << a.nom;
    EXPECT_EQ(action->shortcut(), a.touche) << a.nom;
    // Each action must also sit in a menu, so that its shortcut is shown there.
    EXPECT_NE(menuDe(action), nullptr) << a.nom << " is in no menu";
  }
  // "Quitter" ends the first menu; "Enregistrer" stands above "Enregistrer sous ...".
  QMenu* premier = menuDe(f->action(QStringLiteral("Ouvre1")));
  EXPECT_EQ(premier->actions().last()->objectName(), QStringLiteral("Quitter1"));
  QMenu* transformee = menuDe(f->action(QStringLiteral("Sauvesous1")));
  const QList<QAction*> actions = transformee->actions();
  // If "Enregistrer1" were absent, indexOf gives -1 and the sum 0, so the check could then pass
  // only if "Sauvesous1" were first.
  EXPECT_EQ(actions.indexOf(f->findChild<QAction*>(QStringLiteral("Enregistrer1"))) + 1,
            actions.indexOf(f->action(QStringLiteral("Sauvesous1"))));
  // Ctrl+F and F3 act in the key pane that has the focus: each is an action of its own pane.
  EXPECT_TRUE(f->cle()->actions().contains(f->action(QStringLiteral("Cherhcer1"))));
  EXPECT_TRUE(f->final()->actions().contains(f->action(QStringLiteral("Chercher1"))));
}

TEST_F(Raccourcis, TabLeavesAKeyPaneAndCtrlTabTypesATab) {
  f->show();
  laisserPasser();
  // setPlainText leaves the cursor at the start, so the tab typed by Ctrl+Tab lands before "ab".
  f->cle()->setPlainText(QStringLiteral("ab"));
  f->cle()->setFocus();
  laisserPasser();
  QTest::keyClick(f->cle(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(f->cle()->toPlainText(), QStringLiteral("\tab"));
  ASSERT_TRUE(f->cle()->hasFocus());
  // Plain Tab must move the focus out of the pane without adding a character.
  QTest::keyClick(f->cle(), Qt::Key_Tab);
  EXPECT_FALSE(f->cle()->hasFocus());
  EXPECT_EQ(f->cle()->toPlainText(), QStringLiteral("\tab"));
}

TEST_F(Raccourcis, ChercherLeSuivantFindsTheTextAgainFurtherDown) {
  // "Rosa" appears on rows 1 and 2, counted from 0.
  f->final()->fixerLignes({"1,2 $ a", "1,0 $ Rosa", "2,0 $ b $ Rosa", "2,0 $ c $ Viola"});
  fenetres_->secondaires().chercher->fixerAChercher(QStringLiteral("Rosa"));
  f->final()->selectionner(0, 0, 0);
  // The first search stops on row 1 and the second goes on from there to row 2, selecting just the
  // word found.
  f->ChercherSuivantFinalClick();
  EXPECT_EQ(f->final()->lignesSelection().debut, 1);
  f->ChercherSuivantFinalClick();
  EXPECT_EQ(f->final()->lignesSelection().debut, 2);
  EXPECT_EQ(f->final()->textCursor().selectedText(), QStringLiteral("Rosa"));
}

TEST_F(Raccourcis, EnregistrerWritesTheTransformedKeyToItsOwnFile) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString chemin = dossier.filePath(QStringLiteral("cle.cle"));
  {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // The inner block closes the file before the key is opened from it.
    fichier.write("1,0 $ a $ Rosa\r\n1,0 $ b $ Viola\r\n");
  }
  // Opening the key from its own file gives it a path, so Enregistrer writes there without any
  // dialog; no save answer is queued.
  ASSERT_TRUE(f->ouvrirCleTransformee(chemin));
  f->final()->fixerLignes(CleCorrecte);
  f->Enregistrer1Click();
  QFile relu(chemin);
  ASSERT_TRUE(relu.open(QIODevice::ReadOnly));
  // Only the bytes before the accented letter are compared, so the check does not depend on how
  // that letter is encoded.
  EXPECT_TRUE(relu.readAll().startsWith("1,2 $ Feuilles oppos")) << "no dialog asked, the file itself written";
}

TEST_F(Raccourcis, EscapeClosesTheWindowsThatAreNotDialogs) {
  f->show();
  const FenetresSecondaires& s = f->fenetres();
  // The main window is shown first so that each secondary window has a shown main window behind
  // it.
  for (QWidget* w : std::initializer_list<QWidget*>{s.extraction, s.aide, s.cleBase, s.cleTransformee}) {
    w->show();
    laisserPasser();
    ASSERT_TRUE(w->isVisible()) << w->metaObject()->className();
    // A window with this action must bind it to Escape; the other window is sent a real key press.
    QAction* echap = w->findChild<QAction*>(QStringLiteral("fermerParEchap"));
    if (echap != nullptr) {
      EXPECT_EQ(echap->shortcut(), QKeySequence(Qt::Key_Escape));
      echap->trigger();
    } else {
      QTest::keyClick(w, Qt::Key_Escape);  // the walk window reads its own keys
    }
    EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
  }
}

TEST_F(Raccourcis, TheWalkAndTheBaseKeyOpenCentredOnTheMainWindowBelowItsMenus) {
  // Within the offscreen screen (800 x 600), so that nothing is moved back onto it.
  f->setGeometry(40, 40, 700, 500);
  f->show();
  laisserPasser();
  const FenetresSecondaires& s = f->fenetres();
  for (QWidget* w : std::initializer_list<QWidget*>{s.cleTransformee, s.cleBase}) {
    w->resize(300, 200);
    w->show();
    laisserPasser();
    const QPoint centre = w->frameGeometry().center();
    // The centres may differ by up to 2 pixels horizontally.
    EXPECT_LE(std::abs(centre.x() - f->frameGeometry().center().x()), 2) << w->metaObject()->className();
    // The frame top is compared with the main window's client top plus the menu bar height, so the
    // window must not cover the menus.
    EXPECT_GE(w->frameGeometry().top(), f->geometry().top() + f->menuBar()->height()) << w->metaObject()->className();
    w->close();
  }
}

TEST_F(Raccourcis, SortAndRenumberSayWhatTheyDid) {
  // Couplet 2 comes before couplet 1, so the first sort moves all four lines; a second sort finds
  // nothing to do.
  f->final()->fixerLignes({"2,0 $ c $ Viola", "2,0 $ d $ Poa", "1,2 $ a", "1,0 $ b $ Rosa"});
  f->rier1Click();
  EXPECT_EQ(f->statusBar()->currentMessage(), QStringLiteral("Clé triée : 4 ligne(s)"));
  f->rier1Click();
  EXPECT_EQ(f->statusBar()->currentMessage(), QStringLiteral("Clé déjà dans l'ordre : rien à trier"));
  f->Renumeroter1Click();
  EXPECT_EQ(f->statusBar()->currentMessage(), QStringLiteral("2 couplet(s) renuméroté(s)"));
  // Renumbering shows the extraction window, which is closed here.
  f->fenetres().extraction->close();
}

TEST_F(Raccourcis, ADocumentNoProgramCanOpenIsSaidWithItsPathAndTheOfferToCopyIt) {
  // The opener reports failure for every path, which brings up the message that names the file.
  f->fixerOuvreurDocuments([](const QString&) { return false; });
  // Answer Autre is the one after which the clipboard must hold the trace path in native
  // separators.
  BoiteMessage::ajouterReponse(BoiteMessage::Autre);
  f->Ouvrirlefichierrecherchederreur1Click();
  ASSERT_EQ(BoiteMessage::textesMontres().size(), 1);
  const QString message = BoiteMessage::textesMontres().front();
  EXPECT_TRUE(message.startsWith(QStringLiteral("Aucun programme n'a pu ouvrir le fichier"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QDir::toNativeSeparators(f->cheminTrace())));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(f->cheminTrace()));
}

}  // namespace
}  // namespace arbolys::ui
