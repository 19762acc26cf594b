// Closing the main window with a key changed since it was opened or saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

#include "FenetrePrincipaleTest.h"
#include "ui/common/Conversion.h"
#include "ui/common/DossierFichiers.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/TErreur.h"

namespace arbolys::ui {
namespace {

// The exact text the message box must show when the key has changed.
const QString Question = QStringLiteral("Enregistrer les modifications ?");

class Closing : public test::FenetrePrincipaleTest {
 protected:
  // Writes the bytes as source.txt in the test's folder and returns its path.
  QString ecrireSource(const QByteArray& octets) { return ecrire(QStringLiteral("source.txt"), octets); }
};

// A key opened and not edited matches its file, so closing asks nothing.
TEST_F(Closing, AnOpenedUntouchedKeyClosesWithoutAQuestion) {
  ASSERT_TRUE(f->ouvrirCle(ecrireSource("1 Feuilles\t2\r\n")));
  EXPECT_TRUE(f->enregistrerAvantFermeture());
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
}

TEST_F(Closing, AnEmptyWindowClosesWithoutAQuestion) {
  EXPECT_TRUE(f->enregistrerAvantFermeture());
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
}

// appendPlainText edits the key so that it counts as changed; the queued Annuler makes closing
// return false, after exactly one question.
TEST_F(Closing, CancelKeepsTheWindowOpen) {
  ASSERT_TRUE(f->ouvrirCle(ecrireSource("1 Feuilles\t2\r\n")));
  f->cle()->appendPlainText(QStringLiteral("2 Tiges\t3"));
  BoiteMessage::ajouterReponse(BoiteMessage::Annuler);
  EXPECT_FALSE(f->enregistrerAvantFermeture());
  EXPECT_EQ(BoiteMessage::textesMontres(), QStringList{Question});
}

// Non closes the window and leaves the source file's bytes as they were on disk.
TEST_F(Closing, NoClosesWithoutWritingAnything) {
  const QString source = ecrireSource("1 Feuilles\t2\r\n");
  ASSERT_TRUE(f->ouvrirCle(source));
  f->cle()->appendPlainText(QStringLiteral("2 Tiges\t3"));
  BoiteMessage::ajouterReponse(BoiteMessage::Non);
  EXPECT_TRUE(f->enregistrerAvantFermeture());
  EXPECT_EQ(contenu(source), QByteArray("1 Feuilles\t2\r\n"));
}

// MiseEnFormeClick runs the transformation with the error dialog's seam on, so nothing waits. Oui
// then takes the queued file name; each saved line ends with '\n', so splitting gives one more
// piece than there are lines.
TEST_F(Closing, YesSavesTheTransformedKeyAfterARun) {
  f->cle()->fixerLignes(
      {"1 Feuilles opposées\t2", "1 Feuilles alternes\tRosa", "2 Fleurs bleues\tViola", "2 Fleurs jaunes\tBellis"});
  TErreur::activerModeTest(true);
  f->MiseEnFormeClick();
  ASSERT_TRUE(f->final()->document()->isModified());
  const QString cible = dossier.filePath("cle.cle");
  BoiteMessage::ajouterReponse(BoiteMessage::Oui);
  DialogueFichier::ajouterReponse(cible);
  EXPECT_TRUE(f->enregistrerAvantFermeture());
  EXPECT_EQ(contenu(cible).split('\n').size() - 1, f->final()->nombreLignes());
  EXPECT_FALSE(f->final()->document()->isModified());
}

// With no name queued, the file dialog gives its cancel answer, and closing is refused.
TEST_F(Closing, ACancelledSaveKeepsTheWindowOpen) {
  ASSERT_TRUE(f->ouvrirCle(ecrireSource("1 Feuilles\t2\r\n")));
  f->cle()->appendPlainText(QStringLiteral("2 Tiges\t3"));
  BoiteMessage::ajouterReponse(BoiteMessage::Oui);
  // no file name queued: the save dialog is cancelled
  EXPECT_FALSE(f->enregistrerAvantFermeture());
}

}  // namespace
}  // namespace arbolys::ui
