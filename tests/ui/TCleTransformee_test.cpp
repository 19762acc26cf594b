// The walk window, run offscreen over a fake main window: what the four labels tell for each
// kind of line, chosen by a click or by the keyboard, the colours of the copy of the key, and
// the size bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QCommandLinkButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <ostream>
#include <string>
#include <vector>

#include "AffichageQt.h"
#include "Attente.h"
#include "Enfant.h"
#include "ui/analysis/ModeleLignesCouleur.h"
#include "ui/analysis/VueCleCouleur.h"
#include "ContexteCleFactice.h"
#include "ui/common/Conversion.h"
#include "ui/common/TravailDeFond.h"
#include "core/analysis/InformationLigne.h"
#include "core/text/Cp1252.h"
#include "ui/walk/TCleTransformee.h"

namespace arbolys::ui {
namespace {

using arbolys::cp1252::W;

// The four label texts read back from the window, in the order montre reads them and comparer
// checks them.
struct Attendu {
  QString indice, texte, status, destination;
};

// One parametrised case: nom becomes the suffix of the test's name through the generator lambda of
// the instantiation, and ligne is put as the second line of the key.
struct CasLigne {
  const char* nom;
  std::string ligne;
  Attendu attendu;
};

// Each test gets a fresh fake context and a fresh window; SetUp ties the window to the context
// before any test opens it, so every activation reads the lines the test put in the context.
class Parcours : public ::testing::Test {
 protected:
  void SetUp() override {
    fenetre.fixerContexte(&contexte);
    fenetre.resize(640, 480);
  }
  // The lines must be in the context before FormActivate, since the activation takes the key from
  // the context; processEvents then lets the queued layout and paint events run before the test
  // reads the window.
  void ouvrir(const std::vector<std::string>& utf8) {
    contexte.fixerLignes(utf8);
    fenetre.show();
    fenetre.FormActivate();
    QApplication::processEvents();
  }
  // scrollTo comes first so that the row's visualRect lies inside the viewport; the click on its
  // centre then selects row rang as a user's click would.
  void cliquerLigne(int rang) {
    VueCleCouleur* vue = fenetre.cle();
    const QModelIndex i = vue->modele()->index(rang);
    vue->scrollTo(i);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(i).center());
  }
  // Reads the four labels as they stand now, so a test can compare them with one Attendu.
  Attendu montre() const {
    return {fenetre.indice()->text(), fenetre.texte()->text(), fenetre.Status()->text(), fenetre.Destination()->text()};
  }

  ContexteFactice contexte;
  TCleTransformee fenetre;
};

// Four separate checks, so a failing case reports every label that differs and not only the first
// one.
void comparer(const Attendu& vu, const Attendu& attendu) {
  EXPECT_EQ(vu.indice, attendu.indice);
  EXPECT_EQ(vu.texte, attendu.texte);
  EXPECT_EQ(vu.status, attendu.status);
  EXPECT_EQ(vu.destination, attendu.destination);
}

class Statuts : public Parcours, public ::testing::WithParamInterface<CasLigne> {};

// The first line "Rem haut" takes row 0, so the case's own line is row 1, which is the one
// clicked.
TEST_P(Statuts, AClickOnTheLineTellsItsCoupletTextStatusAndDestination) {
  ouvrir({"Rem haut", GetParam().ligne});
  cliquerLigne(1);
  comparer(montre(), GetParam().attendu);
}

// Expected status for a line that leads to a couplet; the cases below also expect it for a comment
// and for a line with no dollar sign.
const QString DoitAller = QStringLiteral("Doit aller au n°...");

// Worked case: "12,7 $ Feuilles opposées" gives indice 12, the text after the dollar sign with its
// leading space, DoitAller and destination 7. A line ending on a name keeps the space before its
// second dollar sign in texte and the space after it in destination. A heading with no comma
// leaves indice empty, and a line with no dollar sign puts all of it in texte.
INSTANTIATE_TEST_SUITE_P(
    Cases, Statuts,
    ::testing::Values(CasLigne{"ToACouplet", "12,7 $ Feuilles opposées", {"12", " Feuilles opposées", DoitAller, "7"}},
                      CasLigne{"ToASubKey",
                               "5,CS 3 $ Graminées",
                               {"5", " Graminées", QStringLiteral("Renvois à une clé secondaire"), "CS 3"}},
                      CasLigne{"SubKeyHeading",
                               "CS3,0 $ Poacées",
                               {"CS3", " Poacées", QStringLiteral("Début de clé secondaire"), "--"}},
                      CasLigne{"HeadingWithoutName",
                               "CS4 $ Cypéracées",
                               {"", " Cypéracées", QStringLiteral("Début de clé secondaire"), "--"}},
                      CasLigne{"EndsOnAName",
                               "8,0 $ Fleurs bleues $ Veronica",
                               {"8", " Fleurs bleues ", QStringLiteral("Détermination terminée"), " Veronica"}},
                      CasLigne{"EndsOnANameWithoutDescription",
                               "8,0 $ Veronica",
                               {"8", "", QStringLiteral("Détermination terminée"), " Veronica"}},
                      CasLigne{"CommentWithoutComma", "Rem voir $ plus bas", {"", " plus bas", DoitAller, "Rem voir"}},
                      CasLigne{"NoDollar", "Rem voir plus bas", {"", "Rem voir plus bas", DoitAller, ""}}),
    [](const ::testing::TestParamInfo<CasLigne>& i) { return std::string(i.param.nom); });

// Row 0 leads to couplet 2, so its status is DoitAller; Key_Down moves the caret to row 1, which
// ends on Rosa, and the labels follow with no click.
TEST_F(Parcours, TheKeyboardMovesTheCaretAndTheLabelsFollow) {
  ouvrir({"1,2 $ a", "1,0 $ b $ Rosa"});
  cliquerLigne(0);
  EXPECT_EQ(fenetre.Status()->text(), DoitAller);
  QTest::keyClick(fenetre.cle(), Qt::Key_Down);
  comparer(montre(), {"1", " b ", QStringLiteral("Détermination terminée"), " Rosa"});
}

// The line shown tells the structural faults that concern it, and only those.
TEST_F(Parcours, TheLineShownTellsItsAnomalies) {
  ouvrir({"1,2 $ a", "1,7 $ b", "2,0 $ c $ Rosa", "2,0 $ d $ Viola"});
  auto* anomalies = fenetre.findChild<QLabel*>(QStringLiteral("anomalies"));
  ASSERT_NE(anomalies, nullptr);
  // Plain text, so the anomaly message is shown as written and is never read as rich text.
  EXPECT_EQ(anomalies->textFormat(), Qt::PlainText);
  cliquerLigne(1);
  EXPECT_EQ(anomalies->text(), QStringLiteral("La ligne 1 (couplet 1) renvoie au couplet 7, qui n'existe pas dans la "
                                              "clé principale."));
  cliquerLigne(2);
  EXPECT_EQ(anomalies->text(), QString());
}

// A lead of megabytes (a key of one huge line) is shown cut with its length, as in the key
// views; laying it out whole froze the window.
TEST_F(Parcours, ALeadTooLongToShowIsShownCut) {
  // A lead of three million characters: the label must start with the lead, carry the cut notice
  // and stay under 10,100 characters, while the destination after the second dollar sign still
  // reads Rosa.
  const std::string texte(3'000'000, 'f');
  ouvrir({"1,0 $ " + texte + " $ Rosa", "1,0 $ b $ Viola"});
  cliquerLigne(0);
  const QString montre = fenetre.texte()->text();
  EXPECT_TRUE(montre.startsWith(QStringLiteral(" ffff")));
  EXPECT_TRUE(montre.contains(QStringLiteral("coupée à l'affichage"))) << montre.right(80).toStdString();
  EXPECT_LT(montre.size(), 10'100);
  EXPECT_EQ(fenetre.Destination()->text(), QStringLiteral(" Rosa"));
}

// The key is read and analysed on a worker: the work only goes on once the window's clock has
// ticked, so with the work on the window's thread it would never end. The copy is filled when
// FormActivate returns, and an activation during the work starts nothing over it.
TEST_F(Parcours, TheKeyIsAnalysedOnAWorkerWhileTheWindowsEventsRun) {
  // aTique tells whether the window's clock has ticked since this object was made.
  const test::HorlogeFenetre horloge;
  QThread* filDuTravail = nullptr;
  bool evenementsVus = false;
  // A value of -1 means the hook has not run yet; the guard at the top of the hook relies on it.
  int lectures = -1;
  // The hook runs in the middle of the conversion. It records the thread it runs on, whether the
  // window's events have run, and how many reads were made so far, then asks the window's thread
  // for a second activation.
  contexte.pendantLaConversion = [&] {
    if (lectures >= 0) return;  // a second fill, if the activation below started one
    filDuTravail = QThread::currentThread();
    evenementsVus = horloge.aTique();
    lectures = contexte.lectures;
    // The activation is run on the window's thread while the work is still going on; the check on
    // lectures after ouvrir shows that it read nothing more.
    executerSurFilFenetre([&] { fenetre.FormActivate(); });
  };
  ouvrir({"1,2 $ a", "1,7 $ b", "2,0 $ c $ Rosa", "2,0 $ d $ Viola"});
  EXPECT_NE(filDuTravail, QApplication::instance()->thread());
  EXPECT_TRUE(evenementsVus);
  EXPECT_EQ(contexte.lectures, lectures);  // the activation during the work read nothing
  // Four rows already there when ouvrir returns: the copy is filled by the time FormActivate
  // returns.
  EXPECT_EQ(fenetre.cle()->modele()->rowCount(), 4);
  // Cleared so that no later fill runs the hook again.
  contexte.pendantLaConversion = nullptr;
  cliquerLigne(1);
  auto* anomalies = fenetre.findChild<QLabel*>(QStringLiteral("anomalies"));
  ASSERT_NE(anomalies, nullptr);
  EXPECT_FALSE(anomalies->text().isEmpty());
}

TEST_F(Parcours, AnEmptyKeyShowsItsOnlyEmptyLine) {
  // With no lines, the indice label keeps only its caption, and a click near the top-left corner
  // lands on the one empty line.
  ouvrir({});
  EXPECT_EQ(fenetre.indice()->text(), QStringLiteral("Indice : "));
  QTest::mouseClick(fenetre.cle()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  comparer(montre(), {"", "", DoitAller, ""});
}

TEST_F(Parcours, TheCopyIsColouredByKindWithTheWalksOwnHeadingRule) {
  // The sub-key colour is set in the context's choices, so the check on row 2 shows that the copy
  // takes it from there.
  contexte.choix.sousCle = QColor(Qt::darkRed);
  // In order: a comment, a line ending on a name, a heading without a comma (kept by the walk's
  // own heading rule), a line to a sub-key and a line to a couplet.
  ouvrir({"Rem 1,0 $ x", "1,0 $ a $ Rosa", "CS2 Titre", "1,CS2 $ b", "1,2 $ c"});
  const ModeleLignesCouleur& m = *fenetre.cle()->modele();
  const std::vector<QColor> attendues = {QColor(0, 255, 0), QColor(0, 0, 255), QColor(Qt::darkRed), QColor(128, 0, 128),
                                         QColor(0, 0, 0)};
  ASSERT_EQ(m.rowCount(), 5);
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(m.index(r).data(Qt::ForegroundRole).value<QBrush>().color(), attendues[static_cast<std::size_t>(r)]) << r;
  }
}

TEST_F(Parcours, TheSizeBarSetsTheFontAndRefillsTheCopyButLeavesTheLabels) {
  ouvrir({"1,2 $ a"});
  // The bar runs from 7 to 30 and starts at 10, the same as the copy's point size.
  EXPECT_EQ(fenetre.TrackBar1()->minimum(), 7);
  EXPECT_EQ(fenetre.TrackBar1()->maximum(), 30);
  EXPECT_EQ(fenetre.TrackBar1()->value(), 10);
  EXPECT_EQ(fenetre.cle()->font().pointSize(), 10);
  cliquerLigne(0);
  // The key is changed in the context with no activation; moving the bar refills the copy to two
  // rows, yet the destination still reads 2 from the earlier click on row 0.
  contexte.fixerLignes({"1,2 $ a", "2,0 $ b $ Rosa"});
  fenetre.TrackBar1()->setValue(30);
  EXPECT_EQ(fenetre.cle()->font().pointSize(), 30);
  EXPECT_EQ(fenetre.cle()->modele()->rowCount(), 2);
  EXPECT_EQ(fenetre.Destination()->text(), QStringLiteral("2"));
}

TEST_F(Parcours, ActivationTakesTheKeyAsItStandsAndKeepsTheCaretLine) {
  ouvrir({"1,2 $ a", "1,3 $ b", "2,0 $ c $ N"});
  cliquerLigne(2);
  contexte.fixerLignes({"1,2 $ a", "1,3 $ b", "2,0 $ c $ Rosa", "3,0 $ d $ Poa"});
  fenetre.FormActivate();
  EXPECT_EQ(fenetre.cle()->modele()->rowCount(), 4);
  EXPECT_EQ(fenetre.cle()->ligneDuCurseur(), 2);
}

// --- The walk ---------------------------------------------------------------------------------

QStringList elements(const QListWidget& liste) {
  // Texts of every item of the list, top to bottom.
  QStringList t;
  for (int i = 0; i < liste.count(); ++i) t.append(liste.item(i)->text());
  return t;
}

// Couplet 1 of the main key leads to couplet 2 or to sub-key 3; couplet 2 ends on Viola or Bellis,
// and couplet 1 of sub-key 3 ends on Festuca or Poa.
const std::vector<std::string> CleAParcourir = {"1,2 $ Feuilles opposées",     "1,CS 3 $ Feuilles alternes",
                                                "2,0 $ Fleurs bleues $ Viola", "2,0 $ Fleurs jaunes $ Bellis",
                                                "CS3,0 $ Graminées",           "1,0 $ Épis $ Festuca",
                                                "1,0 $ Panicules $ Poa"};

TEST_F(Parcours, TheLeadsStandSideBySideAndAClickGoesWhereTheLeadLeads) {
  ouvrir(CleAParcourir);
  auto* etape = test::enfant<QLabel>(&fenetre, "etapeParcours");
  EXPECT_TRUE(etape->text().startsWith(QStringLiteral("Couplet 1 : choisir une branche")))
      << etape->text().toStdString();
  auto* b1 = test::enfant<QCommandLinkButton>(&fenetre, "branche1");
  auto* b2 = test::enfant<QCommandLinkButton>(&fenetre, "branche2");
  EXPECT_EQ(b1->text(), QStringLiteral("1. vers le couplet 2"));
  EXPECT_EQ(b1->description(), QStringLiteral("Feuilles opposées"));
  EXPECT_EQ(b2->text(), QStringLiteral("2. vers la sous-clé 3"));
  // Side by side: one row (once the new buttons are laid out).
  for (int i = 0; i < 10 && b1->geometry().left() == b2->geometry().left(); ++i) QTest::qWait(20);
  EXPECT_EQ(b1->geometry().top(), b2->geometry().top());
  EXPECT_LT(b1->geometry().left(), b2->geometry().left());
  auto* noms = test::enfant<QListWidget>(&fenetre, "nomsPossibles");
  // From couplet 1 all four names of the key can still be reached.
  EXPECT_EQ(elements(*noms), (QStringList{"Viola", "Bellis", "Festuca", "Poa"}));
  EXPECT_EQ(test::enfant<QLabel>(&fenetre, "compteNomsPossibles")->text(),
            QStringLiteral("4 nom(s) encore possible(s)"));

  // The first branch leads to couplet 2: only its two names stay possible, and the path holds the
  // chosen line, numbered 1.
  QTest::mouseClick(b1, Qt::LeftButton);
  EXPECT_TRUE(etape->text().startsWith(QStringLiteral("Couplet 2 :")));
  EXPECT_EQ(elements(*noms), (QStringList{"Viola", "Bellis"}));
  EXPECT_EQ(elements(*test::enfant<QListWidget>(&fenetre, "cheminParcours")),
            QStringList{QStringLiteral("1. 1,2 $ Feuilles opposées")});
  // The key view stands on the couplet reached, its description below it.
  EXPECT_EQ(fenetre.cle()->ligneDuCurseur(), 2);
  EXPECT_EQ(fenetre.indice()->text(), QStringLiteral("2"));

  // The second branch of couplet 2 ends on Bellis after two choices, and no branch button remains.
  QTest::mouseClick(test::enfant<QCommandLinkButton>(&fenetre, "branche2"), Qt::LeftButton);
  EXPECT_EQ(etape->text(), QStringLiteral("Nom atteint : Bellis (2 choix)"));
  EXPECT_EQ(
      elements(*test::enfant<QListWidget>(&fenetre, "cheminParcours")),
      (QStringList{QStringLiteral("1. 1,2 $ Feuilles opposées"), QStringLiteral("2. 2,0 $ Fleurs jaunes $ Bellis")}));
  EXPECT_EQ(fenetre.findChild<QCommandLinkButton*>(QStringLiteral("branche1")), nullptr);

  auto* retour = test::enfant<QPushButton>(&fenetre, "retourParcours");
  // Two steps back return to couplet 1, where there is nothing left to undo, so the button is
  // disabled.
  QTest::mouseClick(retour, Qt::LeftButton);
  QTest::mouseClick(retour, Qt::LeftButton);
  EXPECT_TRUE(etape->text().startsWith(QStringLiteral("Couplet 1 :")));
  EXPECT_FALSE(retour->isEnabled());
}

TEST_F(Parcours, TheKeyboardChoosesByNumberOrEnterAndGoesBackWithBackspace) {
  ouvrir(CleAParcourir);
  auto* etape = test::enfant<QLabel>(&fenetre, "etapeParcours");
  // Key 2 chooses the second branch of couplet 1, the one that leads to sub-key 3.
  QTest::keyClick(&fenetre, Qt::Key_2);
  EXPECT_TRUE(etape->text().startsWith(QStringLiteral("Couplet 1 de la sous-clé 3 :"))) << etape->text().toStdString();
  auto* b2 = test::enfant<QCommandLinkButton>(&fenetre, "branche2");
  b2->setFocus();
  // Return on a focused branch button chooses that branch, here Poa's lead.
  QTest::keyClick(b2, Qt::Key_Return);
  EXPECT_EQ(etape->text(), QStringLiteral("Nom atteint : Poa (2 choix)"));
  // Backspace undoes only the last choice, so the walk is back on the sub-key's couplet.
  QTest::keyClick(&fenetre, Qt::Key_Backspace);
  EXPECT_TRUE(etape->text().startsWith(QStringLiteral("Couplet 1 de la sous-clé 3 :")));
}

TEST_F(Parcours, ARefillKeepsTheWalkAsFarAsTheKeyStillHoldsIt) {
  ouvrir(CleAParcourir);
  fenetre.choisirBranche(0);
  std::vector<std::string> changee = CleAParcourir;
  changee[2] = "2,0 $ Fleurs bleues $ Viola odorata";
  contexte.fixerLignes(changee);
  fenetre.FormActivate();
  EXPECT_TRUE(test::enfant<QLabel>(&fenetre, "etapeParcours")->text().startsWith(QStringLiteral("Couplet 2 :")));
  EXPECT_EQ(elements(*test::enfant<QListWidget>(&fenetre, "nomsPossibles")), (QStringList{"Viola odorata", "Bellis"}));
}

TEST_F(Parcours, EscapeClosesTheWindow) {
  ouvrir(CleAParcourir);
  ASSERT_TRUE(fenetre.isVisible());
  // Escape hides the window; the test only checks that it is no longer visible.
  QTest::keyClick(&fenetre, Qt::Key_Escape);
  EXPECT_FALSE(fenetre.isVisible());
}

}  // namespace
}  // namespace arbolys::ui
