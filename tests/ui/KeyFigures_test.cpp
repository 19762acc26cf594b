// The figures of a key in the extraction window ("Statistiques": the steps histogram, the text
// per key and sub-key, the coverage of a list of names) and "Exporter l'arbre ..." in the main
// window, run offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "ContexteCleFactice.h"
#include "ui/analysis/PageStatistiques.h"
#include "ui/analysis/TExtraction.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"

namespace arbolys::ui {
namespace {

// The main key has couplets 1 and 2, two lines each, hence the four branches expected below; the
// line "2,CS2" leads into sub-key 2, headed "Graminées", whose own couplet 1 ends at Festuca and
// Poa annua.
const std::vector<std::string> Cle = {
    "1,2 $ a",           "1,0 $ b $ Rosa canina L.", "2,0 $ c $ Rubus",    "2,CS2 $ d",
    "CS2,0 $ Graminées", "1,0 $ e $ Festuca",        "1,0 $ f $ Poa annua"};

// Builds the extraction window over a fake context that holds Cle, and finds its statistics page
// by object name.
class FiguresDeLaCle : public ::testing::Test {
 protected:
  // Message boxes are put in test mode and emptied first, so each test starts with none recorded;
  // the context is attached and filled before FormActivate, and the page is looked up only after
  // that call.
  void SetUp() override {
    BoiteMessage::activerModeTest(true);
    BoiteMessage::effacer();
    ASSERT_TRUE(dossier.isValid());
    fenetre.fixerContexte(&contexte);
    contexte.fixerLignes(Cle);
    fenetre.FormActivate();
    page = fenetre.findChild<PageStatistiques*>(QStringLiteral("statistiques"));
    ASSERT_NE(page, nullptr);
  }
  // Looks the text box up by object name on each call; a wrong name gives a null pointer, not a
  // failed check.
  QString texte(const char* nom) const { return page->findChild<QPlainTextEdit*>(nom)->toPlainText(); }
  // Writes the bytes into the temporary folder and returns the full path; the file is closed, and
  // so flushed, when f goes out of scope after the return value is taken.
  QString ecrire(const QString& nom, const QByteArray& octets) {
    QFile f(dossier.filePath(nom));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    return f.fileName();
  }

  // Declared before contexte and fenetre, so it is destroyed after them; fenetre, declared after
  // contexte, is destroyed first and never outlives the context it points to.
  QTemporaryDir dossier;
  ContexteFactice contexte;
  TExtraction fenetre;
  // A child of fenetre in the widget tree, so it is never deleted here.
  PageStatistiques* page = nullptr;
};

TEST_F(FiguresDeLaCle, EachKeyAndSubKeyHasItsFiguresAndHistogram) {
  auto* sections = page->findChild<QComboBox*>(QStringLiteral("sectionsStatistiques"));
  ASSERT_EQ(sections->count(), 2);
  EXPECT_EQ(sections->itemText(0), QStringLiteral("Clé principale"));
  EXPECT_EQ(sections->itemText(1), QStringLiteral("Sous-clé 2"));
  auto* histogramme = page->findChild<HistogrammeEtapes*>(QStringLiteral("histogrammeEtapes"));
  // Rosa canina L. is one step from the root and Rubus two, which fits one name each at indexes 1
  // and 2; after the switch, Festuca and Poa annua are both one step into the sub-key, giving {0,
  // 2}.
  EXPECT_EQ(histogramme->valeurs(), (std::vector<std::uint64_t>{0, 1, 1}));
  EXPECT_TRUE(texte("texteStatistiques").contains(QStringLiteral("couplets : 2\n  branches : 4\n")))
      << texte("texteStatistiques").toStdString();
  // Changing the selected section alone must refresh both the histogram and the text.
  sections->setCurrentIndex(1);
  EXPECT_EQ(histogramme->valeurs(), (std::vector<std::uint64_t>{0, 2}));
  EXPECT_TRUE(texte("texteStatistiques").startsWith(QStringLiteral("Sous-clé 2 : Graminées\n")));
}

TEST_F(FiguresDeLaCle, ANamesListIsComparedWithTheNamesReached) {
  const QString liste = ecrire("flore.txt", "Rosa canina\nRubus\nFestuca\nPoa annua\nPoa pratensis\n");
  // Queued before the click, so the file dialog returns this path instead of asking.
  DialogueFichier::ajouterReponse(liste);
  page->findChild<QPushButton*>(QStringLiteral("listeDeNoms"))->click();
  const QString t = texte("couvertureNoms");
  EXPECT_TRUE(t.startsWith(QStringLiteral("Couverture incomplète : 3 noms de la liste atteints."))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Noms de la liste que la clé n'atteint pas (1) :\n  Poa pratensis\n")));
  // Rosa canina from the list is paired with the key's Rosa canina L. apart from its author, and
  // Poa pratensis is the only list name reported as unreached.
  EXPECT_TRUE(t.contains(QStringLiteral("Rosa canina ~ Rosa canina L. (avec ou sans auteur)")));
  // A missing file makes comparerListe return false and puts an error in place of the coverage
  // text.
  EXPECT_FALSE(page->comparerListe(dossier.filePath("absente.txt")));
  EXPECT_TRUE(texte("couvertureNoms").startsWith(QStringLiteral("Impossible de lire la liste de noms")));
}

// Each export's format comes from the chosen extension; each path is queued just before its own
// click, so the first click gets the SVG path and the second the Newick one.
TEST(ExporterArbre, WritesSvgOrNewickByTheFilesExtension) {
  BoiteMessage::activerModeTest(true);
  BoiteMessage::effacer();
  QTemporaryDir dossier;
  Fenetres fenetres;
  TForm1& f = fenetres.principale();
  f.final()->fixerLignes(versLignesCp1252({"1,0 $ a $ Rosa", "1,0 $ b $ Poa annua"}));
  const QString svg = dossier.filePath("arbre.svg"), nwk = dossier.filePath("arbre.nwk");
  DialogueFichier::ajouterReponse(svg);
  f.ExporterArbre1Click();
  DialogueFichier::ajouterReponse(nwk);
  f.ExporterArbre1Click();
  QFile a(svg), b(nwk);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  EXPECT_TRUE(a.readAll().contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  // The name with a space is single-quoted, the plain one is not, and the line ends with CR LF.
  EXPECT_EQ(b.readAll(), QByteArray("(Rosa,'Poa annua')1;\r\n"));
  // Neither export showed any message.
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
}

}  // namespace
}  // namespace arbolys::ui
