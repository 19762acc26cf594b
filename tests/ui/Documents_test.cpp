// The keys as documents in the main window: undo and redo from the menu and the keyboard, a
// saved transformed key reopened, the name "Enregistrer sous" proposes, the question before a
// command discards unsaved work, and the extraction window over a key that changed.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "Enfant.h"
#include "FenetrePrincipaleTest.h"
#include "ui/analysis/TExtraction.h"
#include "ui/app/EditeurCle.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/TErreur.h"

namespace arbolys::ui {
namespace {

const QString Question = QStringLiteral("Enregistrer les modifications ?");
const QByteArray Source =
    "1 Feuilles opposees\t2\r\n1 Feuilles alternes\tRosa\r\n2 Fleurs bleues\tViola\r\n"
    "2 Fleurs jaunes\tBellis\r\n";
const arbolys::Cle Transformee{"1,2 $ Feuilles opposees", "1,0 $ Feuilles alternes $ Rosa",
                               "2,0 $ Fleurs bleues $ Viola", "2,0 $ Fleurs jaunes $ Bellis"};
const QByteArray CleEnregistree =
    "1,2 $ Feuilles opposees\r\n1,0 $ Feuilles alternes $ Rosa\r\n"
    "2,0 $ Fleurs bleues $ Viola\r\n2,0 $ Fleurs jaunes $ Bellis\r\n";

class Documents : public test::FenetrePrincipaleTest {
 protected:
  void SetUp() override {
    test::FenetrePrincipaleTest::SetUp();
    TErreur::activerModeTest(true);
    DialogueFichier::activerModeTest(true);
  }
  // Opens `nom` as the source key and runs the predefined orders.
  void ouvrirEtLancer(const QString& nom) {
    ASSERT_TRUE(f->ouvrirCle(ecrire(nom, Source)));
    f->MiseEnFormeClick();
    ASSERT_EQ(f->final()->lignes(), Transformee);
  }
};

TEST_F(Documents, CtrlZAndCtrlYUndoAndRedoTypingAndTheRunFromTheKeyViews) {
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  ouvrirEtLancer(QStringLiteral("a.txt"));

  f->cle()->setFocus();
  f->cle()->moveCursor(QTextCursor::End);
  QTest::keyClicks(f->cle(), QStringLiteral("Rem"));
  EXPECT_EQ(f->atelier().source().lignes().back(), "2 Fleurs jaunes\tBellisRem");
  EXPECT_TRUE(f->atelier().source().modifie());

  QTest::keyClick(f->cle(), Qt::Key_Z, Qt::ControlModifier);  // the typing, one step
  EXPECT_EQ(f->cle()->lignes().back(), "2 Fleurs jaunes\tBellis");
  EXPECT_FALSE(f->atelier().source().modifie());
  QTest::keyClick(f->cle(), Qt::Key_Z, Qt::ControlModifier);  // the run
  EXPECT_TRUE(f->final()->lignes().empty());
  QTest::keyClick(f->final(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f->final()->lignes(), Transformee);
  EXPECT_EQ(f->atelier().transformee().lignes(), Transformee);
  EXPECT_TRUE(f->findChild<QAction*>(QStringLiteral("Annuler"))->isEnabled());
}

TEST_F(Documents, ASavedKeyReopensInTheTransformedPaneReadyForItsChecks) {
  ASSERT_TRUE(f->ouvrirCle(ecrire(QStringLiteral("a.txt"), Source)));
  const QString cle = ecrire(QStringLiteral("b.cle"), CleEnregistree);

  // "Clé transformée › Ouvrir ...", and a .cle given at start, open it in the transformed pane.
  DialogueFichier::ajouterReponse(cle);
  f->Ouvrir2Click();
  EXPECT_EQ(f->final()->lignes(), Transformee);
  EXPECT_EQ(f->atelier().source().nomFichier(), dossier.filePath(QStringLiteral("a.txt")));
  EXPECT_EQ(f->cle()->nombreLignes(), 4);
  EXPECT_FALSE(f->atelier().transformee().modifie());
  EXPECT_TRUE(sec().extraction->isVisible());
  EXPECT_FALSE(sec().extraction->estPerimee());
  EXPECT_EQ(f->nomProposePourTransformee(), cle);

  f->Effacetout1Click();
  ASSERT_TRUE(f->ouvrirFichierDonne(cle));
  EXPECT_EQ(f->atelier().transformee().lignes(), Transformee);
  EXPECT_TRUE(f->atelier().source().estVide());
}

TEST_F(Documents, OuvreOffersKeysAndAllFilesAndAsksWhatASavedKeyIsMeantFor) {
  const QStringList filtres = f->dialogueOpen().filtresQt();
  ASSERT_EQ(filtres.size(), 2);
  EXPECT_TRUE(filtres[0].contains(QStringLiteral("*.txt *.cle")));
  EXPECT_TRUE(filtres[1].endsWith(QStringLiteral("(*)")));

  const QString cle = ecrire(QStringLiteral("b.cle"), CleEnregistree);
  struct Cas {
    BoiteMessage::Reponse reponse;
    bool transformee;  // opened in the transformed pane
    bool source;       // opened as the source key
  };
  for (const Cas& c : {Cas{BoiteMessage::Oui, true, false}, Cas{BoiteMessage::Non, false, true},
                       Cas{BoiteMessage::Annuler, false, false}}) {
    f->atelier().effacerTout();
    BoiteMessage::effacer();
    DialogueFichier::ajouterReponse(cle);
    BoiteMessage::ajouterReponse(c.reponse);
    f->Ouvre1Click();
    EXPECT_EQ(BoiteMessage::textesMontres().size(), 1);
    EXPECT_EQ(f->atelier().transformee().lignes() == Transformee, c.transformee) << c.reponse;
    EXPECT_EQ(f->atelier().source().nombreLignes() == 4, c.source) << c.reponse;
  }
}

TEST_F(Documents, EnregistrerSousProposesTheOpenSourceKeysName) {
  ouvrirEtLancer(QStringLiteral("premiere.txt"));
  const QString premiere = dossier.filePath(QStringLiteral("premiere.cle"));
  DialogueFichier::ajouterReponse(premiere);
  f->Sauvesous1Click();
  ASSERT_EQ(contenu(premiere), CleEnregistree);

  // A second key proposes its own name, never the first key's file.
  ouvrirEtLancer(QStringLiteral("seconde.txt"));
  DialogueFichier::ajouterReponse(QString());  // cancelled
  f->Sauvesous1Click();
  EXPECT_EQ(f->dialogueSave().nomFichier(), dossier.filePath(QStringLiteral("seconde.cle")));
  EXPECT_EQ(contenu(premiere), CleEnregistree);
}

TEST_F(Documents, CommandsThatDiscardUnsavedWorkAskFirst) {
  ouvrirEtLancer(QStringLiteral("a.txt"));
  const QString autre = ecrire(QStringLiteral("b.txt"), "1 autre\tPoa\r\n");

  // Annuler: nothing happens.
  BoiteMessage::ajouterReponse(BoiteMessage::Annuler);
  f->Effacetout1Click();
  DialogueFichier::ajouterReponse(autre);
  BoiteMessage::ajouterReponse(BoiteMessage::Annuler);
  f->Ouvre1Click();
  EXPECT_EQ(BoiteMessage::textesMontres(), QStringList({Question, Question}));
  EXPECT_EQ(f->final()->lignes(), Transformee);
  EXPECT_EQ(f->cle()->nombreLignes(), 4);

  // Non: the command goes on, and can still be undone.
  BoiteMessage::ajouterReponse(BoiteMessage::Non);
  f->Effacetout1Click();
  EXPECT_TRUE(f->final()->lignes().empty());
  EXPECT_TRUE(f->cle()->lignes().empty());
  f->AnnulerClick();
  EXPECT_EQ(f->final()->lignes(), Transformee);

  // Nothing unsaved: no question.
  f->atelier().effacerTout();
  BoiteMessage::effacer();
  DialogueFichier::ajouterReponse(autre);
  f->Ouvre1Click();
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
  EXPECT_EQ(f->cle()->lignes(), arbolys::Cle{"1 autre\tPoa"});
}

TEST_F(Documents, TheExtractionWindowSaysWhenItsAnalysisIsOutOfDate) {
  ouvrirEtLancer(QStringLiteral("a.txt"));
  TExtraction& extraction = *sec().extraction;
  ASSERT_TRUE(extraction.isVisible());
  auto* bandeau = test::enfant<QLabel>(&extraction, QStringLiteral("bandeauPerime"));
  EXPECT_TRUE(bandeau->isHidden());

  // A new syntax error typed into the transformed key.
  f->final()->moveCursor(QTextCursor::End);
  f->final()->insertPlainText(QStringLiteral("\nsans numero"));
  EXPECT_TRUE(extraction.estPerimee());
  EXPECT_FALSE(bandeau->isHidden());
  EXPECT_TRUE(extraction.windowTitle().contains(QStringLiteral("périmée")));

  f->AnnulerClick();
  extraction.MisejourClick();
  EXPECT_FALSE(extraction.estPerimee());
  EXPECT_TRUE(bandeau->isHidden());
  EXPECT_FALSE(extraction.windowTitle().contains(QStringLiteral("périmée")));

  // "Efface tout" leaves nothing it could still describe.
  BoiteMessage::ajouterReponse(BoiteMessage::Non);
  f->Effacetout1Click();
  EXPECT_TRUE(extraction.estPerimee());
}

}  // namespace
}  // namespace arbolys::ui
