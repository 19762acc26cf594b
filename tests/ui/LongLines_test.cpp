// Lines too long to lay out (a key of one line of many megabytes): the key views show them cut
// with a marker, keep every byte for the run and the saves, refuse hand edits inside them and
// copy them whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>
#include <string>

#include "AffichageQt.h"
#include "core/text/Texte.h"
#include "core/analysis/Extraction.h"
#include "ui/analysis/ModeleNoms.h"
#include "ui/analysis/TExtraction.h"
#include "ui/analysis/VueCleCouleur.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/OffreStyle.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/TErreur.h"

namespace arbolys::ui {
namespace {

// The part of the cut marker that these tests look for.
const QString Marque = QStringLiteral("coupée à l'affichage");

// 1.5 MB of Windows-1252 text with accented bytes and a tab.
std::string longTexte() {
  std::string t;
  t.reserve(1'500'000);
  // Each pass adds 19 bytes, so the loop stops between 1,500,000 and 1,500,018 bytes, and the
  // reserve avoids regrowth. The literal is split after each \xE9 because a hex escape would
  // otherwise also take the following c or e as hex digits.
  while (t.size() < 1'500'000)
    t += "feuilles d\xE9"
         "coup\xE9"
         "es\t";
  return t;
}

constexpr auto lire = &test::lireOctets;
constexpr auto ecrire = &test::ecrireOctets;

class LignesLongues : public ::testing::Test {
 protected:
  // Writes a four-line key with CR LF endings, the long line second, and opens it in the main
  // window; every test starts from that state.
  void SetUp() override {
    ASSERT_TRUE(dossier.isValid());
    BoiteMessage::effacer();
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
    longue = "1,0 $ " + longTexte() + " $ Rosa";
    source =
        "1,2 $ feuilles opposees\r\n" + longue + "\r\n2,0 $ corolle jaune $ Viola\r\n2,0 $ corolle rouge $ Bellis\r\n";
    chemin = dossier.filePath("cle.txt");
    ecrire(chemin, QByteArray::fromStdString(source));
    ASSERT_TRUE(f->ouvrirCle(chemin));
  }
  void TearDown() override { fenetres_.reset(); }

  // Queues the target for the file dialog, then runs Save As on the source key.
  QString enregistrerCle(const QString& nom) {
    const QString cible = dossier.filePath(nom);
    DialogueFichier::ajouterReponse(cible);
    f->Sauvesous2Click();
    return cible;
  }
  // Puts the cursor colonne characters into the shown text of line ligne and sends a single key
  // press straight to the editor, with no release.
  void touche(EditeurCle* e, int ligne, int colonne, Qt::Key k, const QString& texte = {}) {
    QTextCursor c(e->document()->findBlockByNumber(ligne));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, colonne);
    e->setTextCursor(c);
    QKeyEvent appui(QEvent::KeyPress, k, Qt::NoModifier, texte);
    QApplication::sendEvent(e, &appui);
  }

  // Declared first, so the temporary folder outlives every other member; TearDown drops the
  // windows explicitly before that.
  QTemporaryDir dossier;
  std::unique_ptr<Fenetres> fenetres_;
  TForm1* f = nullptr;
  std::string longue;
  std::string source;
  QString chemin;
};

TEST_F(LignesLongues, TheViewShowsTheLongLineCutAndKeepsEveryByte) {
  EditeurCle* cle = f->cle();
  ASSERT_EQ(cle->nombreLignes(), 4);
  EXPECT_TRUE(cle->ligneCoupee(1));
  EXPECT_EQ(cle->nombreLignesCoupees(), 1);
  const QString montree = cle->document()->findBlockByNumber(1).text();
  EXPECT_LT(montree.size(), static_cast<qsizetype>(LongueurAffichee) + 100);
  EXPECT_TRUE(montree.startsWith(versQString(std::string_view(longue).substr(0, LongueurAffichee))));
  EXPECT_TRUE(montree.contains(Marque)) << montree.right(80).toStdString();
  EXPECT_TRUE(cle->ligneCp1252(1) == longue);
  EXPECT_TRUE(cle->lignes()[1] == longue);
  EXPECT_TRUE(cle->lignes(1, 1) == Cle{longue});
  EXPECT_EQ(cle->ligne(1).size(), static_cast<qsizetype>(longue.size()));
}

TEST_F(LignesLongues, SavingTheKeyWritesEveryByteBack) {
  // Byte for byte, with the CR LF endings and the 0xE9 bytes included.
  EXPECT_TRUE(lire(enregistrerCle("copie.txt")) == QByteArray::fromStdString(source));
}

TEST_F(LignesLongues, HandEditOfAShortLineKeepsTheLongLineWhole) {
  EditeurCle* cle = f->cle();
  touche(cle, 0, 0, Qt::Key_X, QStringLiteral("X"));
  touche(cle, 2, 0, Qt::Key_Y, QStringLiteral("Y"));
  EXPECT_TRUE(lire(enregistrerCle("modifiee.txt")) ==
              QByteArray::fromStdString("X1,2 $ feuilles opposees\r\n" + longue +
                                        "\r\nY2,0 $ corolle jaune $ Viola\r\n2,0 $ corolle rouge $ Bellis\r\n"));
}

// One refused key press: where the cursor is put and what key and text are sent.
struct CasRefus {
  const char* nom;
  int ligne;
  int colonne;  // -1: end of the line as shown
  Qt::Key touche;
  const char* texte;
};

// Reuses the LignesLongues setup for each CasRefus.
class EditionRefusee : public LignesLongues, public testing::WithParamInterface<CasRefus> {};

TEST_P(EditionRefusee, EditsThatWouldChangeTheCutLineAreRefused) {
  const CasRefus& c = GetParam();
  EditeurCle* cle = f->cle();
  QSignalSpy refus(cle, &EditeurCle::modificationRefusee);
  // QTextBlock::length counts the block separator, so length minus one is the column after the
  // last shown character.
  const int colonne = c.colonne >= 0 ? c.colonne : cle->document()->findBlockByNumber(c.ligne).length() - 1;
  const QString avant = cle->document()->toPlainText();
  touche(cle, c.ligne, colonne, c.touche, QString::fromLatin1(c.texte));
  // Exactly one refusal, the shown text unchanged and the stored line intact.
  EXPECT_EQ(refus.count(), 1);
  EXPECT_EQ(cle->document()->toPlainText(), avant);
  EXPECT_TRUE(cle->ligneCp1252(1) == longue);
}

INSTANTIATE_TEST_SUITE_P(Touches, EditionRefusee,
                         testing::Values(CasRefus{"TypingInside", 1, 3, Qt::Key_A, "a"},
                                         CasRefus{"TypingAtItsEnd", 1, -1, Qt::Key_A, "a"},
                                         CasRefus{"ReturnInside", 1, 5, Qt::Key_Return, "\r"},
                                         CasRefus{"BackspaceFromTheNextLine", 2, 0, Qt::Key_Backspace, ""},
                                         CasRefus{"DeleteFromThePreviousLine", 0, -1, Qt::Key_Delete, ""}),
                         [](const testing::TestParamInfo<CasRefus>& i) { return std::string(i.param.nom); });

TEST_F(LignesLongues, EditsBesideTheCutLineAreAllowed) {
  EditeurCle* cle = f->cle();
  QSignalSpy refus(cle, &EditeurCle::modificationRefusee);
  touche(cle, 2, 0, Qt::Key_Z, QStringLiteral("Z"));  // start of the line after it
  touche(cle, 0, 0, Qt::Key_Delete);                  // inside the line before it
  EXPECT_EQ(refus.count(), 0);
  EXPECT_EQ(cle->ligneCp1252(0), ",2 $ feuilles opposees");
  EXPECT_EQ(cle->ligneCp1252(2), "Z2,0 $ corolle jaune $ Viola");
  EXPECT_TRUE(cle->ligneCp1252(1) == longue);
}

TEST_F(LignesLongues, CopyingASelectionGivesTheCutLineWhole) {
  EditeurCle* cle = f->cle();
  cle->selectAll();
  cle->copy();
  EXPECT_TRUE(versCp1252(QApplication::clipboard()->text()) ==
              "1,2 $ feuilles opposees\n" + longue + "\n2,0 $ corolle jaune $ Viola\n2,0 $ corolle rouge $ Bellis");
}

TEST_F(LignesLongues, CommandsChangeTheWholeLine) {
  EditeurCle* cle = f->cle();
  // A quote is put before the stored line, which stays cut; the change leaves the document with no
  // undo step.
  cle->prefixerLignes({1}, QStringLiteral("'"));
  EXPECT_TRUE(cle->ligneCp1252(1) == "'" + longue);
  EXPECT_TRUE(cle->ligneCoupee(1));
  EXPECT_FALSE(cle->document()->isUndoAvailable());

  // Replacing by a short text shows it whole; a short line made long is cut.
  cle->remplacerLignes({{1, QStringLiteral("1,0 $ courte $ Rosa")}, {2, versQString(longue)}});
  EXPECT_FALSE(cle->ligneCoupee(1));
  EXPECT_EQ(cle->ligneCp1252(1), "1,0 $ courte $ Rosa");
  EXPECT_TRUE(cle->ligneCoupee(2));
  EXPECT_TRUE(cle->ligneCp1252(2) == longue);
  // One line is cut before the replacement and one after it, so the count stays 1.
  EXPECT_EQ(cle->nombreLignesCoupees(), 1);
}

TEST_F(LignesLongues, TheRunGivesTheWholeLineToTheTransformedKey) {
  // The run drops every "$" of the source key; the order changes the first line.
  const auto sansDollars = [](std::string l) {
    std::erase(l, '$');
    return l;
  };
  f->fixerOrdres({QStringLiteral("Remplacement simple(opposees^alternes)")});
  f->MiseEnFormeClick();
  EditeurCle* final = f->final();
  ASSERT_EQ(final->nombreLignes(), 4);
  // "1,2 $ feuilles opposees" loses its "$" but keeps both spaces around it, then the order swaps
  // the word, giving "1,2  feuilles alternes".
  EXPECT_EQ(final->ligneCp1252(0), "1,2  feuilles alternes");
  EXPECT_TRUE(final->ligneCp1252(1) == sansDollars(longue));
  EXPECT_TRUE(final->ligneCoupee(1));
  // The history shares the long line between its snapshots instead of copying it at each step.
  EXPECT_LT(f->rapport().historique.tailleOctets(), 2 * longue.size());

  const QString cible = dossier.filePath("transformee.cle");
  DialogueFichier::ajouterReponse(cible);
  // Queues the target and saves the transformed key, in which every "$" is gone from every line.
  f->Sauvesous1Click();
  EXPECT_TRUE(lire(cible) ==
              QByteArray::fromStdString("1,2  feuilles alternes\r\n" + sansDollars(longue) +
                                        "\r\n2,0  corolle jaune  Viola\r\n2,0  corolle rouge  Bellis\r\n"));
}

TEST_F(LignesLongues, TheExtractionWindowReadsTheCutLineWholeAndListsItCut) {
  const arbolys::Cle lignes = {"1,2 $ feuilles opposees", longue, "2,0 $ corolle jaune $ Viola",
                               "2,0 $ corolle rouge $ Bellis"};
  f->final()->fixerLignes(lignes);
  ASSERT_TRUE(f->final()->ligneCoupee(1));
  f->Extraction1Click();
  TExtraction& extraction = *fenetres_->secondaires().extraction;
  ASSERT_NE(extraction.extraction(), nullptr);
  // The extraction reads the stored lines with the long one whole, and its key view's model holds
  // it whole too.
  EXPECT_TRUE(extraction.extraction()->cle() == lignes);
  EXPECT_TRUE(extraction.cle()->modele()->ligne(1) == longue);
  // The path of Rosa is the long line, listed cut.
  const ModeleNoms& noms = *extraction.modeleNoms();
  int rosa = -1;
  // Looks for the row that shows Rosa; if several did, the last one would be taken.
  for (int r = 0; r < noms.rowCount(); ++r)
    if (noms.index(r).data().toString().contains(QStringLiteral("Rosa"))) rosa = r;
  ASSERT_GE(rosa, 0);
  extraction.lesfins()->setCurrentIndex(noms.index(rosa));
  // Double-clicking the name fills the chronology with its path: one row, holding the long line in
  // its cut form.
  extraction.lesfinsDblClick();
  const QAbstractItemModel& chronologie = *extraction.Determination()->model();
  ASSERT_EQ(chronologie.rowCount(), 1);
  EXPECT_EQ(chronologie.index(0, 0).data().toString(), ligneAffichee(longue));

  // Without a cut line the key is read another way (in pieces, on the window's thread): the
  // extraction gets the same lines as the view.
  f->final()->remplacerLignes({{1, QStringLiteral("1,0 $ courte $ Rosa")}});
  ASSERT_EQ(f->final()->nombreLignesCoupees(), 0);
  extraction.MisejourClick();
  EXPECT_EQ(extraction.extraction()->cle(), f->final()->lignes());
  EXPECT_EQ(extraction.extraction()->cle()[1], "1,0 $ courte $ Rosa");
}

// The suspicious-line dialog on a line of megabytes: it shows and edits the line's head (where
// its numbers are) with the marker after it, and the correction keeps the rest of the line.
TEST_F(LignesLongues, ASuspiciousLongLineIsCorrectedByItsHeadAndKeepsTheRest) {
  // The line that the file's first line becomes once each X is replaced by "$".
  const std::string ligne = "1,1 $ " + longTexte() + " $ Rosa";
  const QString autre = dossier.filePath("suspecte.txt");
  ecrire(autre, QByteArray::fromStdString("1,1 X " + longTexte() + " X Rosa\r\n1,0 X corolle jaune X Viola\r\n"));
  ASSERT_TRUE(f->ouvrirCle(autre));
  f->fixerOrdres({QStringLiteral("Remplacement simple(X^$)")});
  // The queued answer makes the dialog's choice Corriger with this corrected head, so the run
  // neither stops nor asks.
  TErreur::ajouterReponse(arbolys::ChoixErreur::Corriger, QStringLiteral("1,0 $ corrigée"));
  f->MiseEnFormeClick();

  const TErreur& dialogue = *f->fenetres().erreur;
  const QString correction = dialogue.labelCorrection()->text();
  EXPECT_TRUE(correction.startsWith(QStringLiteral("1,0 $ corrigée")));
  EXPECT_TRUE(correction.contains(Marque)) << correction.right(80).toStdString();
  // The label holds the head and the marker only, well under 1000 characters.
  EXPECT_LT(correction.size(), 1000);
  EXPECT_EQ(dialogue.labelApres()->text(), QStringLiteral("1,0 $ corolle jaune $ Viola"));
  // The corrected head, in Windows-1252, replaces the first LongueurDansMessage bytes of the line,
  // and the rest is kept as it was.
  const std::string attendue =
      "1,0 $ corrig\xE9"
      "e" +
      ligne.substr(LongueurDansMessage);
  EXPECT_TRUE(f->final()->ligneCp1252(0) == attendue);
  EXPECT_EQ(f->final()->ligneCp1252(1), "1,0 $ corolle jaune $ Viola");
}

TEST_F(LignesLongues, PastingIntoACutLineIsRefused) {
  EditeurCle* cle = f->cle();
  QSignalSpy refus(cle, &EditeurCle::modificationRefusee);
  QApplication::clipboard()->setText(QStringLiteral("colle"));
  // With the cursor at the start of the cut line, pasting is refused and the line keeps its bytes.
  cle->setTextCursor(QTextCursor(cle->document()->findBlockByNumber(1)));
  f->Coller1Click();
  EXPECT_EQ(refus.count(), 1);
  EXPECT_TRUE(cle->ligneCp1252(1) == longue);
  cle->setTextCursor(QTextCursor(cle->document()->findBlockByNumber(2)));
  f->Coller1Click();
  EXPECT_EQ(refus.count(), 1);
  EXPECT_EQ(cle->ligneCp1252(2), "colle2,0 $ corolle jaune $ Viola");
}

TEST(OffreDeStyle, ReadsOnlyTheFirstMegabytesOfTheKey) {
  // Every style is tried on the lines at once: a key whose first line alone passes 8 MB is
  // not tried at all, a small one is.
  QTemporaryDir dossier;
  Fenetres fenetres;
  TForm1& f = fenetres.principale();
  auto* offre = f.findChild<OffreStyle*>();
  ASSERT_NE(offre, nullptr);
  const QString petite = dossier.filePath("petite.txt");
  ecrire(petite, "1 feuilles opposees\t2\r\n1 feuilles alternes\tRosa\r\n");
  ASSERT_TRUE(f.ouvrirCle(petite));
  // The small key starts a style offer.
  EXPECT_TRUE(offre->enCours());

  const QString enorme = dossier.filePath("enorme.txt");
  // 9 << 20 is 9,437,184 bytes on the first line, past 8 MB (8,388,608 bytes), so no style is
  // tried and no offer is running.
  ecrire(enorme, "1 " + QByteArray(9 << 20, 'x') + "\t2\r\n1 feuilles alternes\tRosa\r\n");
  ASSERT_TRUE(f.ouvrirCle(enorme));
  EXPECT_FALSE(offre->enCours());
}

struct CasAffichage {
  const char* nom;
  std::size_t longueur;
  bool coupee;
};

class Affichage : public testing::TestWithParam<CasAffichage> {};

// A line of exactly LongueurAffichee characters is shown as it is; one character more and it is
// cut to LongueurAffichee characters, followed by its length and the marker.
TEST_P(Affichage, LinesOverTheBoundAreShownCutWithTheirLength) {
  const std::string ligne(GetParam().longueur, 'a');
  const QString montree = ligneAffichee(ligne);
  if (GetParam().coupee) {
    EXPECT_TRUE(montree.startsWith(QString(static_cast<qsizetype>(LongueurAffichee), QLatin1Char('a')) +
                                   QStringLiteral(" … (ligne de ")));
    EXPECT_TRUE(montree.endsWith(QStringLiteral(" caractères coupée à l'affichage)")));
  } else {
    // Within the bound, the empty line included, the shown text is the whole line.
    EXPECT_EQ(montree, versQString(ligne));
  }
}

INSTANTIATE_TEST_SUITE_P(Longueurs, Affichage,
                         testing::Values(CasAffichage{"Empty", 0, false},
                                         CasAffichage{"AtTheBound", LongueurAffichee, false},
                                         CasAffichage{"JustOver", LongueurAffichee + 1, true},
                                         CasAffichage{"Megabytes", 3'000'000, true}),
                         [](const testing::TestParamInfo<CasAffichage>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace arbolys::ui
