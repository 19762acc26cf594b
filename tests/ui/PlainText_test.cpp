// Markup in a key, an order list or the settings file is shown as it is written: never read as
// HTML (an <img> would make Qt load a file, an <a> would offer to open one).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>

#include "AffichageQt.h"
#include "ContexteCleFactice.h"
#include "Enfant.h"
#include "ui/analysis/TExtraction.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"
#include "ui/common/TexteBrut.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/TErreur.h"

namespace arbolys::ui {
namespace {

// Markup that would act if read as HTML. The tests expect it back character for character.
const QString Image = QStringLiteral("<img src=\"/dev/zero\">");
const QString Lien = QStringLiteral("<a href=\"file:///etc/passwd\">ici</a>");

// Five rounds of event processing, 10 ms apart, let the window be shown and laid out before it is
// clicked.
void laisserPasser() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(10);
  }
}

// Clicking row 1 of the sub-key list puts the "CS2,0" line's text, image tag included, in `Label5`
// as written. Every label whose text contains "<" must then be plain text.
TEST(TexteBrut, SubKeyHeadingInTheExtractCaption) {
  BoiteMessage::activerModeTest(true);
  ContexteFactice contexte;
  TExtraction fenetre;
  fenetre.fixerContexte(&contexte);
  contexte.fixerLignes({"1,0 $ a $ N", "CS2,0 $ " + Image.toStdString(), "1,2 $ b " + Lien.toStdString(), "1,0 $ c $ N",
                        "2,0 $ d $ N", "2,0 $ e $ N"});
  fenetre.FormActivate();
  fenetre.show();
  laisserPasser();
  const QModelIndex i = fenetre.sousCles()->model()->index(1, 0);
  fenetre.sousCles()->scrollTo(i);
  QTest::mouseClick(fenetre.sousCles()->viewport(), Qt::LeftButton, {}, fenetre.sousCles()->visualRect(i).center());
  EXPECT_EQ(fenetre.Label5()->text(), QStringLiteral("Extrait de la clé : 1] 2 / ") + Image);
  for (const QLabel* l : fenetre.findChildren<QLabel*>()) {
    if (l->text().contains(QLatin1Char('<'))) {
      EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
    }
  }
}

// Fixture with message boxes in test mode. TearDown turns test mode back on, because
// `MessageBoxQuotingAnOrder` turns it off.
class FenetrePrincipaleTexteBrut : public ::testing::Test {
 protected:
  void SetUp() override {
    BoiteMessage::activerModeTest(true);
    BoiteMessage::effacer();
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
  }
  void TearDown() override {
    BoiteMessage::activerModeTest(true);
    fenetres_.reset();
  }
  std::unique_ptr<Fenetres> fenetres_;
  TForm1* f = nullptr;
};

// The order under way, from a .cfg.
TEST_F(FenetrePrincipaleTexteBrut, OrderLabelDuringTheRun) {
  f->cle()->fixerLignes({"1 a 2", "1 b Rosa"});
  // The markup sits in both parameters of the order, and the label must show it unchanged.
  const QString ordre = QStringLiteral("Remplacement simple(%1^%2)").arg(Image, Lien);
  f->fixerOrdres({ordre});
  TErreur::activerModeTest(true);
  f->MiseEnFormeClick();
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("Label21"))->text(), ordre);
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("Label21"))->textFormat(), Qt::PlainText);
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("LC_cle"))->textFormat(), Qt::PlainText);
}

// A parameter of a .cfg quoted by the message of a failed run, in a real message box.
TEST_F(FenetrePrincipaleTexteBrut, MessageBoxQuotingAnOrder) {
  f->cle()->fixerLignes({"1 a", "1 b"});
  f->fixerOrdres({QStringLiteral("Les renvois(... ^%1^1)").arg(Image)});
  // From here a real `QMessageBox` is shown, so its text format can be read.
  BoiteMessage::activerModeTest(false);
  QString texte;
  Qt::TextFormat format = Qt::AutoText;
  bool vue = false;
  QTimer minuterie;
  // The run blocks in the modal box. This timer fires every 20 ms, finds the box, records its text
  // and format, and accepts it so the run can end.
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (boite == nullptr) return;
    vue = true;
    texte = boite->text();
    format = boite->textFormat();
    boite->accept();
  });
  minuterie.start(20);
  f->MiseEnFormeClick();
  minuterie.stop();
  ASSERT_TRUE(vue);
  EXPECT_TRUE(texte.contains(Image)) << texte.toStdString();
  EXPECT_EQ(format, Qt::PlainText);
}

TEST(TexteBrut, TooltipShowsTheMarkupAsWritten) {
  // What QToolTip shows: rich text when the text looks like it, else the text itself.
  const auto montre = [](const QString& bulle) {
    // Text that does not look like rich text is shown as is; otherwise the rendered plain text is
    // what appears.
    if (!Qt::mightBeRichText(bulle)) return bulle;
    QTextDocument rendu;
    rendu.setHtml(bulle);
    return rendu.toPlainText();
  };
  for (const QString& t : {Image, Lien, QStringLiteral("<b>gras</b>\n\tet <i>suite</i> & fin"),
                           QStringLiteral("a < b & c"), QStringLiteral("sans balise")}) {
    // Whatever `bulleTexteBrut` returns must render back to exactly the input, including newlines,
    // tabs and "&".
    EXPECT_EQ(montre(bulleTexteBrut(t)), t);
  }
  // Text with no markup comes back unchanged, and an empty string stays empty.
  EXPECT_EQ(bulleTexteBrut(QStringLiteral("Aide\nAide sur le programme")),
            QStringLiteral("Aide\nAide sur le programme"));
  EXPECT_EQ(bulleTexteBrut(QString()), QString());
}

}  // namespace
}  // namespace arbolys::ui
