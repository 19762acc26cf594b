// "Clé transformée › Renuméroter", "Exporter ..." and "Ouvrir dans le navigateur" in the main
// window driven offscreen, every dialog answered by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>

#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/analysis/TExtraction.h"
#include "ui/common/Conversion.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/TExporter.h"

namespace arbolys::ui {
namespace {

// Each test gets a fresh set of windows, a temporary folder for exported files and a recorder in
// place of the document opener, so no program is started and the paths it would have opened can be
// checked.
class Publication : public ::testing::Test {
 protected:
  void SetUp() override {
    // BoiteMessage is driven through static calls, so its shown texts and queued answers outlive a
    // test; clearing them first keeps earlier messages out of this test's checks.
    BoiteMessage::effacer();
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
    // The opener only records the path and reports success; `ouverts` then tells whether, and
    // what, the question after an HTML export or "Ouvrir dans le navigateur" opened.
    f->fixerOuvreurDocuments([this](const QString& chemin) {
      ouverts << chemin;
      return true;
    });
    ASSERT_TRUE(dossier.isValid());
  }
  // Members are destroyed in reverse order, so without this reset `ouverts` and `dossier` would go
  // before the windows that hold the opener writing into `ouverts`.
  void TearDown() override { fenetres_.reset(); }

  // The pane takes lines converted by versLignesCp1252; final() and journal() convert back with
  // versQStringList so every comparison is between QStrings.
  void fixerFinal(const QStringList& lignes) { f->final()->fixerLignes(versLignesCp1252(lignes)); }
  QStringList final() const { return versQStringList(f->final()->lignes()); }
  QStringList journal() const { return versQStringList(f->rapport().journal.lignes()); }
  // An unreadable or missing file gives an empty array, so a failed export shows up as failed
  // content checks.
  static QByteArray contenu(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
  }
  // The export dialog, made by a first export that the user cancels.
  TExporter* dialogue() {
    // An existing dialog is reused, so options set on it by one export carry into the next.
    if (auto* d = f->findChild<TExporter*>()) return d;
    // Answer 2 is the cancel that this first export needs; the tests queue 1 when the export must
    // go on.
    TExporter::ajouterReponse(2);
    f->Exporter1Click();
    return f->findChild<TExporter*>();
  }

  std::unique_ptr<Fenetres> fenetres_;
  TForm1* f = nullptr;
  QTemporaryDir dossier;
  QStringList ouverts;
};

// Couplet 1 sends its first branch to 3 and its second to 2, so the couplets stand out of the
// order in which the key reaches them.
const QStringList CleDesordre{"Rem titre",     "1,3 $ Feuilles opposées", "1,2 $ Feuilles alternes", "2,0 $ a $ Rosa",
                              "2,0 $ b $ Poa", "3,0 $ c $ Viola",         "3,0 $ d $ Rosa"};

// The couplet targets become 2 then 3 and couplet 3's lines move up as the new couplet 2, while
// the remark stays first.
TEST_F(Publication, RenumberRewritesTheKeyAndExtractsAgain) {
  fixerFinal(CleDesordre);
  // Clearing the flag first makes the later isModified check prove that renumbering marked the
  // document changed.
  f->final()->document()->setModified(false);
  f->Renumeroter1Click();
  EXPECT_EQ(final(), QStringList({"Rem titre", "1,2 $ Feuilles opposées", "1,3 $ Feuilles alternes", "2,0 $ c $ Viola",
                                  "2,0 $ d $ Rosa", "3,0 $ a $ Rosa", "3,0 $ b $ Poa"}));
  EXPECT_TRUE(f->final()->document()->isModified());
  EXPECT_TRUE(fenetres_->secondaires().extraction->isVisible());
  // mid(size - 2) keeps only the last two journal lines, so entries written before the command do
  // not matter.
  EXPECT_EQ(journal().mid(journal().size() - 2),
            QStringList({"Renumérotation des couplets", "Renumérotation réussie"}));
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
}

// "abc" carries no couplet number: the key is left untouched and two messages are shown, the
// faulty line and then the refusal.
TEST_F(Publication, RenumberRefusesAKeyWithSyntaxErrors) {
  fixerFinal({"1,3 $ a", "abc"});
  f->Renumeroter1Click();
  EXPECT_EQ(final(), QStringList({"1,3 $ a", "abc"}));
  EXPECT_EQ(BoiteMessage::textesMontres(),
            QStringList({"erreur de syntaxe : \nabc",
                         "Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue"}));
}

TEST_F(Publication, ExportWritesTheChosenFormatInUtf8) {
  fixerFinal(CleDesordre);
  TExporter* d = dialogue();
  ASSERT_NE(d, nullptr);
  d->findChild<QComboBox*>("format")->setCurrentIndex(0);    // bracketed
  d->findChild<QComboBox*>("branches")->setCurrentIndex(2);  // primes
  d->findChild<QCheckBox*>("renvois")->setChecked(true);
  d->findChild<QLineEdit*>("titre")->setText(QStringLiteral("Essai"));
  const QString chemin = dossier.filePath("cle.txt");
  // Answer 1 lets the export dialog go on; the save dialog then takes the queued path instead of
  // asking.
  TExporter::ajouterReponse(1);
  DialogueFichier::ajouterReponse(chemin);
  f->Exporter1Click();
  const QString texte = QString::fromUtf8(contenu(chemin));
  // Each check is on a fragment: the typed title, CRLF line ends, the prime numbering of the
  // second branch and the bracketed form of couplet 3; on failure the whole text is printed.
  EXPECT_TRUE(texte.startsWith("Essai\r\n\r\ntitre\r\n1.    Feuilles opposées ...")) << texte.toStdString();
  EXPECT_TRUE(texte.contains("1'.   Feuilles alternes ...")) << texte.toStdString();
  EXPECT_TRUE(texte.contains("3(1). c ...")) << texte.toStdString();
  EXPECT_EQ(journal().last(), "Exportation réussie");
  EXPECT_FALSE(f->action("OuvrirNavigateur1")->isEnabled());  // not a page
  EXPECT_TRUE(ouverts.isEmpty());
}

TEST_F(Publication, AfterAnHtmlPageOpenInTheBrowser) {
  fixerFinal(CleDesordre);
  // dialogue() builds the dialog by a cancelled export; index 3 is the HTML format, as the
  // extension check confirms.
  dialogue()->findChild<QComboBox*>("format")->setCurrentIndex(3);
  EXPECT_EQ(dialogue()->extension(), "html");
  const QString chemin = dossier.filePath("cle.html");
  TExporter::ajouterReponse(1);
  DialogueFichier::ajouterReponse(chemin);
  // This answers the question asked once the page is written; Non leaves it unopened.
  BoiteMessage::ajouterReponse(BoiteMessage::Non);
  f->Exporter1Click();
  EXPECT_TRUE(contenu(chemin).contains("<h2 id=\"titre-interactif\">Clé interactive</h2>"));
  EXPECT_TRUE(ouverts.isEmpty());  // the user said no
  ASSERT_TRUE(f->action("OuvrirNavigateur1")->isEnabled());
  // The command opens the last page written, through the recording opener.
  f->action("OuvrirNavigateur1")->trigger();
  EXPECT_EQ(ouverts, QStringList({chemin}));

  // Saying yes opens the new page at once.
  const QString autre = dossier.filePath("autre.html");
  TExporter::ajouterReponse(1);
  DialogueFichier::ajouterReponse(autre);
  BoiteMessage::ajouterReponse(BoiteMessage::Oui);
  f->Exporter1Click();
  EXPECT_EQ(ouverts, QStringList({chemin, autre}));
}

// The words around the key in the language chosen, the text forms at the width chosen.
TEST_F(Publication, ExportInTheChosenLanguageAndWidth) {
  fixerFinal(CleDesordre);
  dialogue()->findChild<QComboBox*>("format")->setCurrentIndex(3);
  dialogue()->findChild<QComboBox*>("langue")->setCurrentIndex(2);  // English
  const QString page = dossier.filePath("cle.html");
  TExporter::ajouterReponse(1);
  DialogueFichier::ajouterReponse(page);
  BoiteMessage::ajouterReponse(BoiteMessage::Non);
  f->Exporter1Click();
  EXPECT_TRUE(contenu(page).contains("<html lang=\"en\">"));
  // The language changes only the words around the key, never the key's own lines.
  EXPECT_TRUE(contenu(page).contains("Feuilles opposées"));  // the key's own text as written
  // The dialog is reused, so format and language must be set back before the text export; the
  // width then applies to that text.
  dialogue()->findChild<QComboBox*>("format")->setCurrentIndex(0);
  dialogue()->findChild<QComboBox*>("langue")->setCurrentIndex(0);  // the key's
  dialogue()->findChild<QSpinBox*>("largeur")->setValue(30);
  const QString texte = dossier.filePath("cle.txt");
  TExporter::ajouterReponse(1);
  DialogueFichier::ajouterReponse(texte);
  f->Exporter1Click();
  const QString ecrit = QString::fromUtf8(contenu(texte));
  EXPECT_TRUE(ecrit.startsWith("titre\r\n1. Feuilles opposées ...")) << ecrit.toStdString();
  // Splitting on CRLF also yields an empty last piece after a final line end, which passes
  // trivially.
  for (const QString& ligne : ecrit.split("\r\n")) EXPECT_LE(ligne.size(), 30) << ligne.toStdString();
}

TEST_F(Publication, CancelledOrFailedExportWritesNothing) {
  fixerFinal(CleDesordre);
  dialogue();
  TExporter::ajouterReponse(1);
  // An empty path stands for a cancelled save dialog: nothing is written and no message is shown.
  DialogueFichier::ajouterReponse(QString());  // the save dialog cancelled
  f->Exporter1Click();
  TExporter::ajouterReponse(1);
  // The folder "absent" does not exist, so this write fails and its message must name the path.
  DialogueFichier::ajouterReponse(dossier.filePath("absent/cle.html"));
  f->Exporter1Click();
  // A count of one proves that the cancelled export above showed nothing.
  EXPECT_EQ(BoiteMessage::textesMontres().size(), 1);  // the reason of the failed write
  EXPECT_TRUE(BoiteMessage::textesMontres().value(0).contains("absent/cle.html"));
  EXPECT_FALSE(journal().contains("Exportation réussie"));
  EXPECT_TRUE(ouverts.isEmpty());

  fixerFinal({"1,3 $ a", "abc"});
  // Messages are cleared so that only the two syntax-error texts are compared.
  BoiteMessage::effacer();
  f->Exporter1Click();
  EXPECT_EQ(BoiteMessage::textesMontres(),
            QStringList({"erreur de syntaxe : \nabc", "Corrigez les erreurs de syntaxe avant d'exporter la clé."}));
}

TEST_F(Publication, CommandsOfTheTransformedKeyMenu) {
  // Each command must exist, carry -1 in its "image" property and show its French text.
  for (const char* nom : {"Renumeroter1", "Exporter1", "OuvrirNavigateur1"}) {
    QAction* a = f->action(nom);
    ASSERT_NE(a, nullptr) << nom;
    EXPECT_EQ(a->property("image").toInt(), -1);
  }
  EXPECT_EQ(f->action("Renumeroter1")->text(), "Renuméroter");
  EXPECT_EQ(f->action("Exporter1")->text(), "Exporter ...");
  EXPECT_EQ(f->action("OuvrirNavigateur1")->text(), "Ouvrir dans le navigateur");
}

}  // namespace
}  // namespace arbolys::ui
