// The desktop program as a user meets it: which window stands above which, what the keyboard
// and the mouse reach, what long texts do to windows, the dialogs of Qt in French.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QWindow>
#include <functional>
#include <memory>

#include "AffichageQt.h"
#include "ContexteCleFactice.h"
#include "Enfant.h"
#include "core/report/Questions.h"
#include "ui/actions/TRetourLigne.h"
#include "ui/actions/Tactions.h"
#include "ui/analysis/DelegueNoms.h"
#include "ui/analysis/ModeleArbre.h"
#include "ui/analysis/ModeleNoms.h"
#include "ui/analysis/TExtraction.h"
#include "ui/analysis/VueCleCouleur.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/TraductionsQt.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/DialoguePolice.h"
#include "ui/dialogs/FenetreAide.h"
#include "ui/dialogs/ListeErreursSyntaxe.h"
#include "ui/dialogs/TAllerLigne.h"
#include "ui/dialogs/TBChercher.h"
#include "ui/dialogs/TCleBase.h"
#include "ui/dialogs/TErreur.h"
#include "ui/dialogs/THistorique.h"
#include "ui/dialogs/TRemplacerPar.h"
#include "ui/dialogs/Tpropos.h"
#include "ui/toolbar/ListeImages.h"
#include "ui/toolbar/TBarreIconePerso.h"
#include "ui/walk/TCleTransformee.h"

namespace arbolys::ui {
namespace {

// Each of the five rounds runs the pending events and then waits 10 ms, about 50 ms in all.
// Several rounds are needed because handling one event can post another, for example a show that
// queues a layout or an activation. Tests call this before reading window state.
void laisserPasser() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(10);
  }
}

// Scrolling comes first because visualRect of an item outside the visible area lies outside the
// viewport, and the click would miss. The click goes to the viewport, not the view itself, because
// item views take their mouse events there and visualRect is in viewport coordinates.
void cliquer(QAbstractItemView* vue, const QModelIndex& i) {
  vue->scrollTo(i);
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(i).center());
}

// Reads only the top-level rows of column 0, so the children of tree nodes are not included.
QStringList textes(const QAbstractItemModel& m) {
  QStringList t;
  for (int r = 0; r < m.rowCount(); ++r) t.append(m.index(r, 0).data().toString());
  return t;
}

// A correct key: two couplets, three names.
const arbolys::Cle CleCorrecte = {"1,2 $ Feuilles opposées", "1,0 $ Feuilles alternes $ Rosa",
                                  "2,0 $ Fleurs bleues $ Viola", "2,0 $ Fleurs jaunes $ Bellis"};

// Each test gets a new set of windows. The message record is cleared before and after, so replies
// queued or texts recorded by one test never reach the next.
class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    BoiteMessage::effacer();
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
  }
  // The windows are destroyed first, so clearing afterwards also drops anything recorded while
  // they close.
  void TearDown() override {
    fenetres_.reset();
    BoiteMessage::effacer();
  }

  std::unique_ptr<Fenetres> fenetres_;
  // Does not own the window: it points into fenetres_ and is valid only between SetUp and
  // TearDown.
  TForm1* f = nullptr;
};

// --- Which window stands above which -----------------------------------------------------------

TEST_F(Desktop, ExtractionAndWalkAreToolWindowsOfTheMainWindowOnly) {
  const FenetresSecondaires& s = f->fenetres();
  // Tool type and the main window as parent make Qt keep these windows above it. Without the
  // stay-on-top flag they do not also float over other programs.
  for (QWidget* outil : std::initializer_list<QWidget*>{s.extraction, s.cleTransformee}) {
    EXPECT_EQ(outil->parentWidget(), f) << outil->objectName().toStdString();
    EXPECT_EQ(outil->windowType(), Qt::Tool) << outil->objectName().toStdString();
    EXPECT_FALSE(outil->windowFlags() & Qt::WindowStaysOnTopHint) << outil->objectName().toStdString();
  }
  f->show();
  f->final()->fixerLignes(CleCorrecte);
  f->Extraction1Click();
  laisserPasser();
  ASSERT_TRUE(s.extraction->isVisible());
  // A window handle exists only once the widget has been shown, so this check comes before the
  // handle is used on the next line.
  ASSERT_NE(s.extraction->windowHandle(), nullptr);
  EXPECT_EQ(s.extraction->windowHandle()->transientParent(), f->windowHandle());
}

TEST_F(Desktop, EveryDialogIsOwnedByTheMainWindowSoItStandsAboveItsToolWindows) {
  const FenetresSecondaires& s = f->fenetres();
  // A widget with a parent is a separate window only if it has window flags. Checking both the
  // parent and isWindow proves each of these ten dialogs is a window owned by the main one.
  for (QWidget* w : std::initializer_list<QWidget*>{s.propos, s.historique, s.cleBase, s.remplacerPar, s.chercher,
                                                    s.retourLigne, s.erreur, s.allerLigne, s.actions, s.aide}) {
    EXPECT_EQ(w->parentWidget(), f) << w->metaObject()->className();
    EXPECT_TRUE(w->isWindow()) << w->metaObject()->className();
  }
}

// Records whether a window is blocked by a modal dialog.
class Blocage : public QObject {
 public:
  // Follows the last WindowBlocked or WindowUnblocked event that Qt sent to the watched window.
  bool bloquee = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowBlocked) bloquee = true;
    if (e->type() == QEvent::WindowUnblocked) bloquee = false;
    // Returning false lets every event go on to the window; the filter only observes.
    return false;
  }
};

TEST_F(Desktop, HelpAskedFromAModalDialogTakesInputAboveItAndKeepsItsPage) {
  FenetreAide& aide = *f->fenetres().aide;
  Blocage blocage;
  // The filter is installed before anything is shown, so the first blocking event is already seen.
  aide.installEventFilter(&blocage);
  f->show();
  aide.ouvrir(1);
  laisserPasser();

  auto modal = std::make_unique<QDialog>(f);
  // An application-modal dialog blocks every other window, the help included, which the next check
  // confirms.
  modal->setWindowModality(Qt::ApplicationModal);
  modal->show();
  laisserPasser();
  EXPECT_TRUE(blocage.bloquee);

  // Opening page 3 while the dialog is up must leave the help visible and no longer blocked, so
  // the help takes input above the modal dialog.
  aide.ouvrir(3);
  laisserPasser();
  EXPECT_TRUE(aide.isVisible());
  EXPECT_FALSE(blocage.bloquee);
  // The page is read from the URL fragment: ouvrir(3) is expected to lead to "contexte-3".
  EXPECT_EQ(aide.navigateur()->source().fragment(), QStringLiteral("contexte-3"));

  // The dialog closes: the help goes back to the main window, open at the same page.
  modal->hide();
  laisserPasser();
  EXPECT_EQ(aide.parentWidget(), f);
  EXPECT_TRUE(aide.isVisible());
  EXPECT_EQ(aide.navigateur()->source().fragment(), QStringLiteral("contexte-3"));
  // Destroying the dialog would also delete any child it still held. The help stays shown, as its
  // parent is the main window again.
  modal.reset();
  EXPECT_TRUE(aide.isVisible());
}

TEST_F(Desktop, ClosingTheMainWindowClosesEveryOtherWindow) {
  const FenetresSecondaires& s = f->fenetres();
  f->show();
  f->final()->fixerLignes(CleCorrecte);
  f->Extraction1Click();
  f->Visualise2Click();
  s.aide->ouvrir(1);
  laisserPasser();
  ASSERT_TRUE(s.extraction->isVisible());
  ASSERT_TRUE(s.cleTransformee->isVisible());
  ASSERT_TRUE(s.aide->isVisible());

  // close() returns whether the close was accepted. After it, none of the three windows opened
  // above is still visible.
  EXPECT_TRUE(f->close());
  EXPECT_FALSE(s.extraction->isVisible());
  EXPECT_FALSE(s.cleTransformee->isVisible());
  EXPECT_FALSE(s.aide->isVisible());
}

TEST_F(Desktop, ClosingRefusedKeepsTheOtherWindowsOpen) {
  const FenetresSecondaires& s = f->fenetres();
  f->show();
  s.aide->ouvrir(1);
  // Typed text leaves unsaved work. The queued Annuler answers the question that close raises, so
  // close() returns false.
  f->cle()->appendPlainText(QStringLiteral("1 Feuilles\t2"));
  BoiteMessage::ajouterReponse(BoiteMessage::Annuler);
  EXPECT_FALSE(f->close());
  EXPECT_TRUE(s.aide->isVisible());
}

// --- Keyboard and toolbar dialog ----------------------------------------------------------------

TEST_F(Desktop, MenusHaveTheirAcceleratorsAndAltOpensThem) {
  QStringList titres;
  // The accelerator letters are C, l, d, T, P and A. "&Clé d'origine" and "C&lé transformée"
  // differ in their letter, so each Alt combination reaches one menu only.
  for (QAction* a : f->menuBar()->actions()) titres.append(a->text());
  EXPECT_EQ(titres, (QStringList{QStringLiteral("&Clé d'origine"), QStringLiteral("C&lé transformée"),
                                 QStringLiteral("É&dition"), QStringLiteral("&Transformation"),
                                 QStringLiteral("&Paramètres"), QStringLiteral("&Aide")}));

  f->show();
  f->activateWindow();
  // Key events go to the active window, so the test stops here if the window manager never
  // activates it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  // The focus is in the source key, so an Alt+T that leaked through as a letter would show up as
  // typed text, which the check below looks for.
  f->cle()->setFocus();
  // Index 3 is "&Transformation" in the title list above.
  QMenu* transformation = f->menuBar()->actions().at(3)->menu();
  QSignalSpy ouverture(transformation, &QMenu::aboutToShow);
  // The key is sent to the QWindow, not to a widget, so it passes through Qt's shortcut handling
  // as a real key press would.
  QTest::keyClick(f->windowHandle(), Qt::Key_T, Qt::AltModifier);
  laisserPasser();
  EXPECT_EQ(ouverture.count(), 1);
  EXPECT_TRUE(f->cle()->toPlainText().isEmpty());  // no letter typed into the key
  // The open menu is a popup; hiding it keeps it from lingering into the teardown.
  transformation->hide();
}

TEST_F(Desktop, PersonaliserRefusesTheInitialEntryAgainAndWaitsForAChoice) {
  ListeImages images{false};
  TBarreIconePerso d;
  d.PreparerListes(f, &images, false);
  // There must be at least one line before item(0) is read.
  ASSERT_GT(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->count(), 0);
  EXPECT_EQ(test::enfant<QListWidget>(&d, QStringLiteral("liste"))->item(0)->text(),
            QStringLiteral("&Clé d'origine =>| Efface tout"));
  // The bar already holds the entry for the list's first line.
  d.fixerEntrees({QStringLiteral("&Clé d'origine =>| Efface tout ¯0®0")});
  d.show();
  // The list takes a current line with the focus, but nothing is chosen yet.
  test::enfant<QListWidget>(&d, QStringLiteral("liste"))->setFocus();
  laisserPasser();
  // The focus alone gives the list a current line, yet Ajouter stays disabled until a row is set
  // explicitly.
  EXPECT_FALSE(test::enfant<QPushButton>(&d, QStringLiteral("Ajouter"))->isEnabled());

  test::enfant<QListWidget>(&d, QStringLiteral("liste"))->setCurrentRow(0);
  EXPECT_TRUE(test::enfant<QPushButton>(&d, QStringLiteral("Ajouter"))->isEnabled());
  // The chosen line is already in the bar, so the count stays at one.
  d.AjouterClick();
  EXPECT_EQ(d.entrees().size(), 1);

  // The same without its "&", as older settings files wrote it: the same entry for the user.
  d.fixerEntrees({QStringLiteral("Clé d'origine =>| Efface tout ¯0®0")});
  test::enfant<QListWidget>(&d, QStringLiteral("liste"))->setCurrentRow(0);
  d.AjouterClick();
  EXPECT_EQ(d.entrees().size(), 1);
}

// --- "Voir toutes les erreurs" -----------------------------------------------------------------

TEST_F(Desktop, VoirToutesLesErreursStopsTheMessagesAndListsEveryBadLine) {
  // The bad lines are at indexes 1 ("1 2 $ b"), 3 ("3 x") and 5 ("4 y"). The first message gets Ok
  // and the second gets Autre, the way out, so the third line's message never shows.
  f->final()->fixerLignes({"1,2 $ a", "1 2 $ b", "2,0 $ c $ Rosa", "3 x", "2,0 $ d $ Viola", "4 y"});
  BoiteMessage::ajouterReponse(BoiteMessage::Ok);
  BoiteMessage::ajouterReponse(BoiteMessage::Autre);
  EXPECT_FALSE(f->VerifierEtExtraire());
  // The first two messages, unchanged; not the third line's, nor the refusal in a box: the list
  // comes at once, the refusal at its head.
  EXPECT_EQ(BoiteMessage::textesMontres(), (QStringList{QStringLiteral("erreur de syntaxe : \n1 2 $ b"),
                                                        QStringLiteral("erreur de syntaxe : \n3 x")}));
  ListeErreursSyntaxe& liste = f->listeErreursSyntaxe();
  ASSERT_TRUE(liste.isVisible());
  EXPECT_EQ(test::enfant<QLabel>(&liste, "refus")->text(),
            QStringLiteral("Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue"));
  const QAbstractItemModel& m = *liste.vue()->model();
  // There is one row per bad line. Column 0 holds the zero-based line index (1, 3, 5) and column 1
  // the line's text.
  ASSERT_EQ(m.rowCount(), 3);
  EXPECT_EQ(m.index(0, 0).data().toInt(), 1);
  EXPECT_EQ(m.index(2, 0).data().toInt(), 5);
  EXPECT_EQ(m.index(2, 1).data().toString(), QStringLiteral("4 y"));

  // The list window must be laid out before its rows have a place to click.
  laisserPasser();
  cliquer(liste.vue(), m.index(1, 1));
  EXPECT_EQ(f->ligneDebutFinal(), 3);
  EXPECT_EQ(f->final()->textCursor().selectedText(), QStringLiteral("3 x"));
}

TEST_F(Desktop, WithoutTheWayOutEveryMessageStillComes) {
  f->final()->fixerLignes({"1 a", "2 b"});
  // No answer is queued, so no Autre ends the messages: all three are shown and the list stays
  // hidden.
  EXPECT_FALSE(f->VerifierEtExtraire());
  EXPECT_EQ(BoiteMessage::textesMontres().size(), 3);
  EXPECT_FALSE(f->listeErreursSyntaxe().isVisible());
}

TEST_F(Desktop, TheExtractionComesUpWithTheFocusAndAClickedNameIsSelectedWholeInBothKeys) {
  f->show();
  f->final()->fixerLignes(CleCorrecte);
  laisserPasser();
  ASSERT_TRUE(f->VerifierEtExtraire());
  laisserPasser();
  TExtraction& extraction = *f->fenetres().extraction;
  // After a successful extraction, the extraction window is expected to take the activation.
  EXPECT_TRUE(extraction.isActiveWindow());
  // "Viola", line 2.
  const int viola = textes(*extraction.lesfins()->model()).indexOf(QRegularExpression(QStringLiteral(".*Viola.*")));
  ASSERT_GE(viola, 0);
  cliquer(extraction.lesfins(), extraction.lesfins()->model()->index(viola, 0));
  EXPECT_EQ(f->final()->textCursor().selectedText(), QStringLiteral("2,0 $ Fleurs bleues $ Viola"));
  EXPECT_EQ(extraction.cle()->currentIndex().row(), 2);
  extraction.close();
}

TEST(SyntaxErrorList, TheExtractionWindowOffersTheListToo) {
  // This test has no fixture, so the message record is cleared here and again at the end.
  BoiteMessage::effacer();
  ContexteFactice contexte;
  TExtraction fenetre;
  fenetre.fixerContexte(&contexte);
  contexte.fixerLignes({"1,2 $ a", "1 2 $ b", "2,0 $ c $ Rosa"});
  BoiteMessage::ajouterReponse(BoiteMessage::Autre);
  // FormActivate runs the check. The only bad line, "1 2 $ b", gives one message, and the queued
  // Autre answers it.
  fenetre.FormActivate();
  // The bad line's message only: the refusal heads the list instead of a second box.
  EXPECT_EQ(BoiteMessage::textesMontres().size(), 1);
  auto* liste = fenetre.findChild<ListeErreursSyntaxe*>();
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(liste->isVisible());
  EXPECT_TRUE(test::enfant<QLabel>(liste, "refus")->isVisible());
  liste->vue()->selectRow(0);
  EXPECT_EQ(contexte.lignesSelectionnees, std::vector<std::size_t>{1});
  BoiteMessage::effacer();
}

// --- Clicks that bring the extraction window back ----------------------------------------------

class ExtractionComingBack : public ::testing::Test {
 protected:
  void SetUp() override {
    BoiteMessage::effacer();
    fenetre.fixerContexte(&contexte);
    contexte.fixerLignes(
        {"1,2 $ a", "1,3 $ b", "2,0 $ c $ Rosa", "2,0 $ d $ Rubus", "3,0 $ e $ Viola", "3,0 $ f $ Poa"});
    fenetre.show();
    // After the window has been activated once with six lines, another widget takes the
    // activation. Each test then brings the extraction window back, which is when it refreshes.
    fenetre.FormActivate();
    autre.show();
    autre.activateWindow();
    laisserPasser();
  }
  // The user changed the key meanwhile: one more name.
  void changerLaCle() {
    // "3,0 $ e $ Viola" becomes "3,4 $ e" and two names are added under couplet 4. The names go
    // from four (Rosa, Rubus, Viola, Poa) to five (Rosa, Rubus, Poa, Viola, Carex).
    contexte.fixerLignes({"1,2 $ a", "1,3 $ b", "2,0 $ c $ Rosa", "2,0 $ d $ Rubus", "3,4 $ e", "3,0 $ f $ Poa",
                          "4,0 $ g $ Viola", "4,0 $ h $ Carex"});
  }
  void verifierCheminDeRubus() {
    // Row 1 is Rubus in both the old and the new list. Its path, from "1,2 $ a" to "2,0 $ d $
    // Rubus", appears only if the click acted on the refreshed key.
    EXPECT_EQ(fenetre.modeleNoms()->rowCount(), 5);  // the refreshed list
    EXPECT_EQ(fenetre.PageControl1()->currentIndex(), 0);
    EXPECT_EQ(textes(*fenetre.Determination()->model()),
              (QStringList{QStringLiteral("1,2 $ a"), QStringLiteral("2,0 $ d $ Rubus")}));
  }

  ContexteFactice contexte;
  TExtraction fenetre;
  QWidget autre;
};

TEST_F(ExtractionComingBack, AClickBeforeTheActivationActsOnTheRefreshedLists) {
  changerLaCle();
  // The window is not active yet, so the click itself must first bring the lists up to date.
  cliquer(fenetre.lesfins(), fenetre.modeleNoms()->index(1));
  verifierCheminDeRubus();
  fenetre.activateWindow();
  laisserPasser();
  verifierCheminDeRubus();  // the activation that follows does not undo the click
}

TEST_F(ExtractionComingBack, AClickJustAfterTheActivationWaitsForTheRefresh) {
  changerLaCle();
  fenetre.activateWindow();
  (void)QTest::qWaitForWindowActive(&fenetre);  // the activation is queued, its refresh not run yet
  cliquer(fenetre.lesfins(), fenetre.modeleNoms()->index(1));
  verifierCheminDeRubus();
  laisserPasser();
  verifierCheminDeRubus();
}

TEST_F(ExtractionComingBack, AClickOnATabIsKeptToo) {
  changerLaCle();
  QTabBar* onglets = fenetre.PageControl1()->tabBar();
  // Tab 0 is clicked before the activation, and the refresh that follows must not move to another
  // tab.
  QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
  fenetre.activateWindow();
  laisserPasser();
  EXPECT_EQ(fenetre.modeleNoms()->rowCount(), 5);
  EXPECT_EQ(fenetre.PageControl1()->currentIndex(), 0);
}

// --- Long texts --------------------------------------------------------------------------------

TEST(LongTexts, TheWalkWindowNeverWidensAndGivesTheWholeTextAsTooltip) {
  ContexteFactice contexte;
  const std::string longue(1500, 'x');
  // A line of 1500 characters, used to check the window's width.
  contexte.fixerLignes({"1,7 $ " + longue + " fin", "1,0 $ b $ Rosa"});
  TCleTransformee fenetre;
  fenetre.fixerContexte(&contexte);
  fenetre.show();
  fenetre.FormActivate();
  laisserPasser();
  // The width is taken before the click and must not change after the long line is shown.
  const int largeur = fenetre.width();
  cliquer(fenetre.cle(), fenetre.cle()->model()->index(0, 0));
  laisserPasser();
  EXPECT_EQ(fenetre.width(), largeur);
  EXPECT_LE(fenetre.minimumSizeHint().width(), largeur);
  // The text and its tooltip both keep the end of the line, so the whole text is kept, not just
  // its start.
  EXPECT_TRUE(fenetre.texte()->text().endsWith(QStringLiteral(" fin")));
  EXPECT_TRUE(fenetre.texte()->toolTip().contains(QStringLiteral(" fin")));
  EXPECT_EQ(fenetre.Status()->text(), QStringLiteral("Doit aller au n°..."));
  // There must be a screen before its geometry is read.
  ASSERT_NE(fenetre.screen(), nullptr);
  EXPECT_LE(fenetre.maximumWidth(), fenetre.screen()->availableGeometry().width());
}

TEST(LongTexts, FullTitlesOfTheTreeScrollSidewaysAndShowWholeAsTooltip) {
  BoiteMessage::effacer();
  ContexteFactice contexte;
  TExtraction fenetre;
  fenetre.fixerContexte(&contexte);
  const std::string titre(400, 'w');
  contexte.fixerLignes({"1,2 $ " + titre, "1,0 $ b $ Rosa", "2,0 $ c $ Viola", "2,0 $ d $ Poa"});
  fenetre.show();
  fenetre.FormActivate();
  // With full titles chosen, the long first line shows whole in the tree that sousClesClick
  // builds.
  fenetre.Titrecomplet()->setChecked(true);
  fenetre.sousClesClick();
  laisserPasser();
  // The node of the long line, wherever it stands in the tree.
  QModelIndex longue;
  // The node's depth is not fixed, so the search recurses through every row. A std::function is
  // used so the lambda can call itself, and the last match found wins.
  std::function<void(const QModelIndex&)> chercher = [&](const QModelIndex& parent) {
    const QAbstractItemModel& m = *fenetre.modeleArbre();
    for (int r = 0; r < m.rowCount(parent); ++r) {
      const QModelIndex i = m.index(r, 0, parent);
      if (i.data().toString().contains(QString::fromStdString(titre))) longue = i;
      chercher(i);
    }
  };
  chercher({});
  ASSERT_TRUE(longue.isValid());
  // The tooltip wraps the display text in a paragraph with white-space:pre-wrap, so the long title
  // wraps inside the tooltip.
  EXPECT_EQ(longue.data(Qt::ToolTipRole).toString(),
            QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(longue.data().toString()));
  // A horizontal scroll range above zero shows the tree is wider than its view, so it scrolls
  // sideways instead of cutting the title.
  EXPECT_GT(fenetre.Tree()->horizontalScrollBar()->maximum(), 0);
}

// --- Small things ------------------------------------------------------------------------------

TEST(QtTranslations, QtsOwnTextsAreInFrench) {
  ASSERT_TRUE(installerTraductionsQt(QLocale(QLocale::French, QLocale::France)));
  // Each lookup uses Qt's own context, so only the installed Qt translation can give these French
  // texts.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Enregistrer sous"));
  // Installed again (another language later): the earlier one goes.
  ASSERT_TRUE(installerTraductionsQt(QLocale(QLocale::French, QLocale::France)));
  // The result of the English install is not checked. Only the removal of the French texts matters
  // here.
  installerTraductionsQt(QLocale(QLocale::English));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(ProbableErrorDialog, ShowsTheStartOfALongLineWithNothingSelectedAndDoesNotMove) {
  TErreur d;
  const QString courte = QStringLiteral("16,16 $ Fleurs");
  // The long phrase is 8 + 600 = 608 characters.
  const QString longue = QStringLiteral("16,16 $ ") + QString(600, QLatin1Char('z'));
  // One answer is queued before each call to demander, so the dialog is answered without any user.
  TErreur::ajouterReponse(arbolys::ChoixErreur::Abandonner);
  QString phrase = courte;
  d.demander(QStringLiteral("15,16 $ a"), phrase, QStringLiteral("16,17 $ b"));
  d.show();
  laisserPasser();
  // The placement with a short phrase is recorded so the placement with the long phrase can be
  // compared to it.
  const QRect place = d.geometry();
  d.hide();

  TErreur::ajouterReponse(arbolys::ChoixErreur::Abandonner);
  phrase = longue;
  d.demander(longue, phrase, longue);
  d.show();
  d.champPhrase()->setFocus();
  laisserPasser();
  // The caret at 0 with nothing selected keeps the start of the long line in view.
  EXPECT_EQ(d.champPhrase()->cursorPosition(), 0);
  EXPECT_FALSE(d.champPhrase()->hasSelectedText());
  EXPECT_EQ(d.geometry(), place);
  EXPECT_EQ(d.labelAvant()->text(), longue);
}

TEST(ChosenName, IsPaintedInTheSelectionColourAndKeepsItsErrorColours) {
  QListView vue;
  ModeleNoms modele;
  modele.fixerNoms({"2]  Rosa", "5] --> ERREUR   Poa"});
  DelegueNoms delegue;
  // The option below takes its palette from this same view, so this is the colour the delegate is
  // given for selection.
  const QColor selection = vue.palette().color(QPalette::Active, QPalette::Highlight);
  auto peindre = [&](int rang, bool choisi) {
    QImage image(120, DelegueNoms::HauteurElement, QImage::Format_RGB32);
    // Gray marks every pixel the delegate does not paint.
    image.fill(Qt::gray);
    QPainter peintre(&image);
    QStyleOptionViewItem option;
    option.initFrom(&vue);
    option.rect = image.rect();
    option.state = choisi ? QStyle::State_Selected | QStyle::State_Enabled : QStyle::State_Enabled;
    delegue.paint(&peintre, option, modele.index(rang));
    return image;
  };
  // This point assumes the item height reaches row 6.
  const QPoint fond(110, 6);  // right of the text
  EXPECT_EQ(peindre(0, false).pixelColor(fond), QColor(Qt::white));
  EXPECT_EQ(peindre(0, true).pixelColor(fond), selection);
  const QImage erreur = peindre(1, true);
  // Row 1 is the error name. Even when chosen, its inside keeps the error red, and only its edge
  // pixels at columns 0 and 119 take the selection colour.
  EXPECT_EQ(erreur.pixelColor(fond), QColor(255, 0, 0));  // still red inside
  EXPECT_EQ(erreur.pixelColor(0, 6), selection);          // framed in the selection colour
  EXPECT_EQ(erreur.pixelColor(119, 6), selection);
}

TEST_F(Desktop, CaretLabelStaysAtTheBottomWhileTheKeyIsHidden) {
  f->show();
  laisserPasser();
  // The label's bottom edge with the key shown is the reference position.
  const int bas = test::enfant<QLabel>(f, QStringLiteral("LC_Final"))->geometry().bottom();
  f->final()->setVisible(false);
  laisserPasser();
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("LC_Final"))->geometry().bottom(), bas);
  // Showing the key again restores the window for the teardown.
  f->final()->setVisible(true);
}

TEST_F(Desktop, TheFontOfAKeyComesWithItsColour) {
  // In test mode, the font dialog takes its answers from the queue instead of opening.
  DialoguePolice::activerModeTest(true);
  QFont police(QStringLiteral("DejaVu Serif"));
  police.setPixelSize(17);
  DialoguePolice::ajouterReponse(ChoixPolice{police, QColor(Qt::darkGreen)});
  f->Police1Click();
  EXPECT_EQ(f->final()->font().pixelSize(), 17);
  EXPECT_EQ(f->final()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkGreen));
  // Cancelled: nothing changes.
  f->PoliceCleClick();
  EXPECT_NE(f->cle()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkGreen));
  DialoguePolice::activerModeTest(false);

  // A real dialog, with test mode off, checks that it holds the chosen colour and updates it.
  DialoguePolice d(police, Qt::blue);
  EXPECT_NE(d.choixPolice(), nullptr);
  EXPECT_NE(d.boutonCouleur(), nullptr);
  EXPECT_EQ(d.choix().couleur, QColor(Qt::blue));
  d.fixerCouleur(Qt::red);
  EXPECT_EQ(d.choix().couleur, QColor(Qt::red));
}

TEST_F(Desktop, MettreCommeCommentaireIsOneUndoStep) {
  f->cle()->fixerLignes({"1 a", "", "Rem b", "2 c"});
  f->cle()->selectAll();
  f->SignalerPositionCle();
  // "1 a" and "2 c" gain "Rem ". The empty line and the line already starting with "Rem" are left
  // as they are.
  f->Mettrecommecommentaire1Click();
  EXPECT_EQ(f->cle()->lignes(), (arbolys::Cle{"Rem 1 a", "", "Rem b", "Rem 2 c"}));
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("LC_cle"))->text(), QStringLiteral("Ligne : 0  à la ligne : 3"));
  // A single undo brings back all four lines, so the whole change is one undo step.
  f->AnnulerClick();
  EXPECT_EQ(f->cle()->lignes(), (arbolys::Cle{"1 a", "", "Rem b", "2 c"}));
}

}  // namespace
}  // namespace arbolys::ui
