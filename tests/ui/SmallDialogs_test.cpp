// The viewers and small dialogs of the desktop program, run offscreen: fields kept between
// uses, results of the buttons, the history viewer over a large history, the questions of a
// run and the help window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "CouturesUi.h"
#include "ui/actions/TRetourLigne.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/FenetreAide.h"
#include "ui/dialogs/ModeleHistorique.h"
#include "ui/dialogs/TAllerLigne.h"
#include "ui/dialogs/TBChercher.h"
#include "ui/dialogs/TCleBase.h"
#include "ui/dialogs/TErreur.h"
#include "ui/dialogs/THistorique.h"
#include "ui/dialogs/TRemplacerPar.h"
#include "ui/dialogs/Tpropos.h"
#include "core/report/Historique.h"

namespace arbolys::ui {
namespace {

using arbolys::ChoixErreur;
using arbolys::ChoixLigneSansNumero;

// Runs `geste` once the modal dialog has started its own event loop.
void pendantLaBoucle(std::function<void()> geste) { QTimer::singleShot(0, std::move(geste)); }

// --- Input dialogs --------------------------------------------------------------------------

TEST(TRemplacerPar, ButtonsGiveTheirResultAndTextsStayForTheNextUse) {
  // A DialogueReel is held for the whole length of every test that acts inside a running dialog;
  // tests without one get their answer from the queue.
  const test::DialogueReel<TRemplacerPar> reel;
  TRemplacerPar d;
  d.fixerTextes(QStringLiteral("Feuille"), QStringLiteral("Fleur"));
  // The click is posted before executer starts its modal loop and runs inside it; Remplace gives
  // 1, and Annuler or a close by the frame give 2.
  pendantLaBoucle([&] { d.boutonRemplace()->click(); });
  EXPECT_EQ(d.executer(), 1);
  pendantLaBoucle([&] { d.boutonAnnuler()->click(); });
  EXPECT_EQ(d.executer(), 2);
  pendantLaBoucle([&] { d.close(); });
  EXPECT_EQ(d.executer(), 2);
  // Texts set before the three runs are still there after them.
  EXPECT_EQ(d.remplacer(), QStringLiteral("Feuille"));
  EXPECT_EQ(d.par(), QStringLiteral("Fleur"));
  EXPECT_FALSE(d.boutonRemplace()->isDefault());
  EXPECT_FALSE(d.boutonAnnuler()->isDefault());
  // The dialog keeps a fixed size of 255 x 174.
  EXPECT_EQ(d.size(), QSize(255, 174));
}

TEST(TBChercher, EnterConfirmsAndTheTextStays) {
  const test::DialogueReel<TBChercher> reel;
  TBChercher d;
  d.fixerAChercher(QStringLiteral("Rem"));
  // Return in the field accepts with 1 and Escape gives 2, the text staying for the next use.
  pendantLaBoucle([&] { QTest::keyClick(d.champ(), Qt::Key_Return); });
  EXPECT_EQ(d.executer(), 1);
  pendantLaBoucle([&] { QTest::keyClick(d.champ(), Qt::Key_Escape); });
  EXPECT_EQ(d.executer(), 2);
  EXPECT_EQ(d.aChercher(), QStringLiteral("Rem"));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("BChercher"));
}

TEST(SeamDesDialogues, QueuedAnswersComeFirstThenTestModeCancels) {
  const test::DialogueReel<TBChercher> reel;
  TBChercher d;
  // Queued answers are used in order, 1 then 2; once the queue is empty, test mode returns 2
  // without showing the dialog.
  TBChercher::ajouterReponse(1);
  TBChercher::ajouterReponse(2);
  TBChercher::activerModeTest(true);
  EXPECT_EQ(d.executer(), 1);
  EXPECT_EQ(d.executer(), 2);
  EXPECT_EQ(d.executer(), 2);
  EXPECT_FALSE(d.isVisible());
  // Test mode is switched through a static call, so it is set back before the test ends.
  TBChercher::activerModeTest(false);
}

// The maximum given to preparer, the starting line asked for and the line the dialog must hold
// afterwards.
struct CasAllerLigne {
  int maximum;
  int depart;
  int attendu;
};

class TAllerLigneBornes : public ::testing::TestWithParam<CasAllerLigne> {};

TEST_P(TAllerLigneBornes, StartingValueIsKeptWithinZeroAndTheMaximum) {
  TAllerLigne d;
  // The start is clamped into 0..maximum; with a negative maximum the result is 0.
  d.preparer(GetParam().maximum, GetParam().depart);
  EXPECT_EQ(d.ligne(), GetParam().attendu);
  EXPECT_EQ(d.champ()->minimum(), 0);
}

// 37 is kept, 500 drops to 120, -4 rises to 0, and a maximum of 0 or -1 gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, TAllerLigneBornes,
                         ::testing::Values(CasAllerLigne{120, 37, 37}, CasAllerLigne{120, 500, 120},
                                           CasAllerLigne{120, -4, 0}, CasAllerLigne{0, 3, 0}, CasAllerLigne{-1, 3, 0}));

TEST(TAllerLigne, TypedNumberAboveTheMaximumIsRefused) {
  const test::DialogueReel<TAllerLigne> reel;
  TAllerLigne d;
  d.preparer(40, 0);
  // With a maximum of 40, the 7 is accepted and the 5 refused because 75 would exceed it, so the
  // line read back is 7.
  pendantLaBoucle([&] {
    d.champ()->selectAll();
    QTest::keyClicks(d.champ(), QStringLiteral("75"));  // the 5 would go past 40
    QTest::keyClick(d.champ(), Qt::Key_Return);
  });
  EXPECT_EQ(d.executer(), 1);
  EXPECT_EQ(d.ligne(), 7);
  // A new preparer sets the value afresh: 3 lies within 0..10.
  d.preparer(10, 3);
  EXPECT_EQ(d.ligne(), 3);
}

// --- Viewers --------------------------------------------------------------------------------

TEST(TCleBase, ShowingTheKeyTwiceShowsItOnceInWindows1252) {
  TCleBase v;
  // The lines are bytes read as Windows-1252, and the expected text below shows their non-ASCII
  // bytes as characters.
  const std::vector<std::string> cle = {"1 Feuilles \x80 rondes", "\t2 Tiges", "Rem \xe9t\xe9"};
  v.afficherLignes(cle);
  // The second call replaces the text instead of appending, so there are still three blocks.
  v.afficherLignes(cle);
  EXPECT_EQ(v.texte()->blockCount(), 3);
  EXPECT_EQ(v.texte()->toPlainText(), QStringLiteral("1 Feuilles € rondes\n\t2 Tiges\nRem été"));
  EXPECT_TRUE(v.texte()->isReadOnly());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Clé de base"));
}

TEST(TCleBase, SliderSetsTheFontSizeWhichANewCopyKeeps) {
  TCleBase v;
  EXPECT_EQ(v.curseurPolice()->minimum(), 7);
  EXPECT_EQ(v.curseurPolice()->maximum(), 30);
  EXPECT_EQ(v.curseurPolice()->value(), 10);
  // The size set on the slider before the lines are shown is the size their text takes: 24 points,
  // within the range 7..30.
  v.curseurPolice()->setValue(24);
  v.afficherLignes({"1 a"});
  EXPECT_EQ(v.texte()->font().pointSize(), 24);
}

arbolys::Historique historiqueDe(int lignes) {
  arbolys::Historique h;
  // Odd-numbered lines end with a non-ASCII byte, which the viewer must show as "é", as the checks
  // below expect.
  for (int i = 0; i < lignes; ++i) h.ajouter("ligne " + std::to_string(i) + (i % 2 ? " \xe9" : ""));
  return h;
}

TEST(THistorique, ShowsEveryLineOfTheHistoryAndFollowsItsGrowth) {
  const test::DialogueReel<THistorique> reel;
  arbolys::Historique h = historiqueDe(200000);
  THistorique v;
  // The model reads the history it is given, whose 200000 lines must all appear as rows.
  v.fixerHistorique(&h);
  EXPECT_EQ(v.modele()->rowCount(), 200000);
  EXPECT_EQ(v.modele()->index(199999).data().toString(), QStringLiteral("ligne 199999 é"));
  h.ajouter("-------- fin");
  THistorique::activerModeTest(true);
  // Test mode returns 2 without showing the window, yet opening still brings the model up to the
  // added line.
  EXPECT_EQ(v.executer(), 2);  // the window takes the new size each time it is opened
  THistorique::activerModeTest(false);
  EXPECT_EQ(v.modele()->rowCount(), 200001);
  h.vider();
  // rafraichir takes the emptied history into account: no rows.
  v.rafraichir();
  EXPECT_EQ(v.modele()->rowCount(), 0);
}

TEST(THistorique, CopiesTheSelectedLinesInOrder) {
  arbolys::Historique h = historiqueDe(10);
  THistorique v;
  v.fixerHistorique(&h);
  v.show();
  auto* selection = v.vue()->selectionModel();
  selection->select(v.modele()->index(5), QItemSelectionModel::Select);
  // Rows are selected out of order, 5 then 2, but Ctrl+C copies them in row order joined by "\n".
  selection->select(v.modele()->index(2), QItemSelectionModel::Select);
  v.vue()->setFocus();
  QTest::keyClick(v.vue(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ligne 2\nligne 5 é"));
}

// --- "Que faire ?" --------------------------------------------------------------------------

arbolys::QuestionLigneSansNumero question(std::size_t index) {
  // Index 0 has no line before and does not allow moving up; the tags in the line check that it is
  // shown as plain text.
  arbolys::QuestionLigneSansNumero q;
  q.avant = index == 0 ? "" : "12 Feuilles";
  q.ligne = "rondes <b>\xe9troites</b>";
  q.apres = "13 Tiges";
  q.index = index;
  q.remonterPermis = index > 0;
  return q;
}

TEST(TRetourLigne, OnTheFirstLineOnlyDeleteAndRemarkAreOffered) {
  TRetourLigne d;
  // The queued answer makes demander return at once, so the buttons can be read without a running
  // loop.
  TRetourLigne::ajouterReponse(ChoixLigneSansNumero::Supprimer);
  d.demander(question(0));
  EXPECT_TRUE(d.ligneAvant()->text().isEmpty());
  EXPECT_EQ(d.ligne()->text(), QStringLiteral("rondes <b>étroites</b>"));
  EXPECT_EQ(d.ligne()->textFormat(), Qt::PlainText);
  EXPECT_EQ(d.ligneApres()->text(), QStringLiteral("13 Tiges"));
  // On the first line neither "Remonter" nor "MemeNb" can be chosen; "Remarque" is the default.
  EXPECT_FALSE(d.boutonRemonter()->isEnabled());
  EXPECT_FALSE(d.boutonMemeNb()->isEnabled());
  EXPECT_TRUE(d.boutonSupprimer()->isEnabled());
  EXPECT_TRUE(d.boutonRemarque()->isEnabled());
  EXPECT_TRUE(d.boutonRemarque()->isDefault());
  EXPECT_EQ(d.tag(), 0);
}

struct CasBouton {
  const char* nom;
  ChoixLigneSansNumero attendu;
};

class TRetourLigneBoutons : public ::testing::TestWithParam<CasBouton> {};

TEST_P(TRetourLigneBoutons, TheButtonPressedIsTheAnswer) {
  const test::DialogueReel<TRetourLigne> reel;
  TRetourLigne d;
  // Each button is found by its object name and its click ends demander with the matching choice.
  pendantLaBoucle([&] { d.findChild<QPushButton*>(QString::fromLatin1(GetParam().nom))->click(); });
  // With index 4 moving up is allowed, the line before is shown and the tag holds the index.
  EXPECT_EQ(d.demander(question(4)), GetParam().attendu);
  EXPECT_TRUE(d.boutonRemonter()->isEnabled());
  EXPECT_EQ(d.ligneAvant()->text(), QStringLiteral("12 Feuilles"));
  EXPECT_EQ(d.tag(), 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, TRetourLigneBoutons,
                         ::testing::Values(CasBouton{"Supprimer", ChoixLigneSansNumero::Supprimer},
                                           CasBouton{"Remonter", ChoixLigneSansNumero::Remonter},
                                           CasBouton{"MemeNb", ChoixLigneSansNumero::MemeNumero},
                                           CasBouton{"Remarque", ChoixLigneSansNumero::Remarque}));

TEST(TRetourLigne, ClosingByTheFrameOrEnterOrTestMode) {
  const test::DialogueReel<TRetourLigne> reel;
  TRetourLigne d;
  pendantLaBoucle([&] { d.close(); });
  // A close by the frame gives Fermer, Return gives the default Remarque, and test mode gives
  // Fermer without a loop.
  EXPECT_EQ(d.demander(question(3)), ChoixLigneSansNumero::Fermer);
  pendantLaBoucle([&] { QTest::keyClick(&d, Qt::Key_Return); });
  EXPECT_EQ(d.demander(question(3)), ChoixLigneSansNumero::Remarque);
  TRetourLigne::activerModeTest(true);
  EXPECT_EQ(d.demander(question(3)), ChoixLigneSansNumero::Fermer);
  TRetourLigne::activerModeTest(false);
  d.conserver()->setChecked(true);
  // decocherConserver unchecks the box that a user left checked.
  d.decocherConserver();
  EXPECT_FALSE(d.conserver()->isChecked());
}

// --- "Erreur probable sur ligne ..." --------------------------------------------------------

TEST(TErreur, CorrectionEchoesThePhraseAsItIsTyped) {
  TErreur d;
  TErreur::ajouterReponse(ChoixErreur::Abandonner);
  QString phrase = QStringLiteral("12,12 $ Fleurs");
  // The correction label starts from the phrase passed in and follows each change typed in the
  // phrase field.
  d.demander(QStringLiteral("11,12 $ Feuilles"), phrase, QStringLiteral("12,13 $ Tiges"));
  EXPECT_EQ(d.labelCorrection()->text(), QStringLiteral("12,12 $ Fleurs"));
  d.champPhrase()->setText(QStringLiteral("12,14 $ Fleurs"));
  EXPECT_EQ(d.labelCorrection()->text(), QStringLiteral("12,14 $ Fleurs"));
  EXPECT_EQ(d.labelAvant()->text(), QStringLiteral("11,12 $ Feuilles"));
  EXPECT_EQ(d.labelApres()->text(), QStringLiteral("12,13 $ Tiges"));
  // The dialog stays above other windows and "Corriger" is its default button.
  EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(d.boutonCorriger()->isDefault());
}

struct CasErreur {
  const char* bouton;  // empty: closed by the frame
  ChoixErreur attendu;
  const char* phraseSortie;
};

class TErreurBoutons : public ::testing::TestWithParam<CasErreur> {};

TEST_P(TErreurBoutons, OnlyCorrigerHandsBackTheEditedLine) {
  const test::DialogueReel<TErreur> reel;
  TErreur d;
  pendantLaBoucle([&] {
    d.champPhrase()->setText(QStringLiteral("12,14 $ Fleurs"));
    // A name whose first character is zero is the empty one, meaning a close by the frame.
    if (*GetParam().bouton) d.findChild<QPushButton*>(QString::fromLatin1(GetParam().bouton))->click();
    else d.close();
  });
  QString phrase = QStringLiteral("12,12 $ Fleurs");
  // Only "Corriger" copies the edited field into `phrase`; every other way out leaves it as passed
  // in.
  EXPECT_EQ(d.demander(QString(), phrase, QString()), GetParam().attendu);
  EXPECT_EQ(phrase, QString::fromLatin1(GetParam().phraseSortie));
}

INSTANTIATE_TEST_SUITE_P(Cases, TErreurBoutons,
                         ::testing::Values(CasErreur{"Corriger", ChoixErreur::Corriger, "12,14 $ Fleurs"},
                                           CasErreur{"Abandonner", ChoixErreur::Abandonner, "12,12 $ Fleurs"},
                                           CasErreur{"Abandon", ChoixErreur::AbandonTotal, "12,12 $ Fleurs"},
                                           CasErreur{"", ChoixErreur::Abandonner, "12,12 $ Fleurs"}));

TEST(TErreur, QueuedCorrectionActsAsTypedAndTestModeAbandons) {
  const test::DialogueReel<TErreur> reel;
  TErreur d;
  // The queued correction text replaces the phrase as if typed, and the label shows it too.
  TErreur::ajouterReponse(ChoixErreur::Corriger, QStringLiteral("12,0 $ Fleurs $ Rosa"));
  QString phrase = QStringLiteral("12,12 $ Fleurs");
  EXPECT_EQ(d.demander(QString(), phrase, QString()), ChoixErreur::Corriger);
  EXPECT_EQ(phrase, QStringLiteral("12,0 $ Fleurs $ Rosa"));
  EXPECT_EQ(d.labelCorrection()->text(), phrase);
  TErreur::activerModeTest(true);
  QString autre = QStringLiteral("3,3 $ x");
  // In test mode the answer is Abandonner and the phrase is left unchanged.
  EXPECT_EQ(d.demander(QString(), autre, QString()), ChoixErreur::Abandonner);
  EXPECT_EQ(autre, QStringLiteral("3,3 $ x"));
  TErreur::activerModeTest(false);
}

// --- About box ------------------------------------------------------------------------------

TEST(Tpropos, ShowsTheVersionAndTheLabelFollowsThePointer) {
  Tpropos d;
  d.fixerVersion(QStringLiteral("Version 1.03.06   (2007)"));
  // The queued answer lets executer return 1 at once, without a modal loop.
  Tpropos::ajouterReponse(1);
  EXPECT_EQ(d.executer(), 1);
  EXPECT_EQ(d.laVersion()->text(), QStringLiteral("Version 1.03.06   (2007)"));
  EXPECT_EQ(d.image()->toolTip(), Tpropos::motImage());
  EXPECT_EQ(d.etiquetteMobile()->text(), Tpropos::motImage());
  d.show();
  QTest::mouseMove(d.image(), QPoint(250, 200));
  QApplication::processEvents();
  const QRect etiquette = d.etiquetteMobile()->geometry();
  // QRect::right() is the last pixel column, so right()+1 is the edge: for a pointer at x 250 the
  // label ends 5 pixels to its left, at 245, and likewise 5 pixels above.
  EXPECT_EQ(etiquette.right() + 1, 250 - 5);
  EXPECT_EQ(etiquette.bottom() + 1, 200 - 5);
}

// --- Help -----------------------------------------------------------------------------------

class Aide : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test mode keeps message boxes from waiting, their texts being recorded for the checks.
    BoiteMessage::activerModeTest(true);
    BoiteMessage::effacer();
  }
  // Setting the help folder back to an empty QString keeps a folder fixed by one test from
  // reaching the next.
  void TearDown() override { FenetreAide::fixerDossierAide(QString()); }
};

TEST_F(Aide, TheHelpFileCarriesEveryContextAnchor) {
  QFile fichier(FenetreAide::fichierAide());
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << fichier.fileName().toStdString();
  const QString html = QString::fromUtf8(fichier.readAll());
  // Contexts 1 to 8 must each have an element whose id is "contexte-" followed by the number.
  for (int contexte = 1; contexte <= 8; ++contexte)
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"contexte-%1\"").arg(contexte))) << contexte;
}

TEST_F(Aide, OpensAtTheAnchorOfTheContext) {
  FenetreAide aide;
  // Opening at context 6 shows the window at that anchor, scrolled more than 100 pixels down.
  aide.ouvrir(6);
  QApplication::processEvents();
  EXPECT_TRUE(aide.isVisible());
  EXPECT_EQ(aide.navigateur()->source().fragment(), QStringLiteral("contexte-6"));
  const int hauteurContexte6 = aide.navigateur()->verticalScrollBar()->value();
  EXPECT_GT(hauteurContexte6, 100);  // scrolled down to the anchor
  EXPECT_TRUE(aide.navigateur()->toPlainText().contains(QStringLiteral("Devient")));
  // An unknown context such as 42 falls back to "contexte-1", near the top, without any message.
  aide.ouvrir(42);
  QApplication::processEvents();
  EXPECT_EQ(aide.navigateur()->source().fragment(), QStringLiteral("contexte-1"));
  EXPECT_LT(aide.navigateur()->verticalScrollBar()->value(), 20);  // back at the title
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
}

TEST_F(Aide, MissingHelpFileIsReportedAndNothingOpens) {
  // A folder that does not exist gives a single message naming it with "/index.html", and the
  // window stays hidden.
  FenetreAide::fixerDossierAide(QStringLiteral("/nulle/part"));
  FenetreAide aide;
  aide.ouvrir(1);
  EXPECT_FALSE(aide.isVisible());
  ASSERT_EQ(BoiteMessage::textesMontres().size(), 1);
  EXPECT_EQ(BoiteMessage::textesMontres().front(),
            QStringLiteral("Le fichier d'aide est introuvable : /nulle/part/index.html"));
}

}  // namespace
}  // namespace arbolys::ui
