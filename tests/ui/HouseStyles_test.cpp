// House styles on the desktop: "Transformation › Style de la clé ...", the offer of the detected
// style in the status area after a key is opened, and the preview pane of the actions dialog.
// The keys are small invented ones, typed in the styles of the program's library.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "AffichageQt.h"
#include "Enfant.h"
#include "core/run/Styles.h"
#include "ui/actions/Tactions.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/FenetreStyles.h"
#include "ui/app/Fenetres.h"
#include "ui/app/OffreStyle.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"
#include "ui/dialogs/BoiteMessage.h"

namespace arbolys::ui {
namespace {

using test::enfant;

// Lets the event loop run until `condition` holds (the styles are ranked on a worker thread).
bool attendre(const std::function<bool()>& condition, int millisecondes = 30000) {
  QElapsedTimer chrono;
  chrono.start();
  while (!condition()) {
    if (chrono.elapsed() > millisecondes) return false;
    QTest::qWait(10);
  }
  return true;
}

// A KeyBase table of twelve couplets (25 lines with its header): couplet k leads to k+1 or to
// a name; the last one to two names.
QStringList tableKeyBase() {
  QStringList l{QStringLiteral("from\tstatement\tto")};
  for (int k = 1; k <= 12; ++k) {
    l << QStringLiteral("%1\tFeuilles opposées au rang %1\t%2")
             .arg(k)
             .arg(k < 12 ? QString::number(k + 1) : QStringLiteral("Arbolia %1").arg(k + 1));
    l << QStringLiteral("%1\tFeuilles alternées au rang %1\tArbolia %1").arg(k);
  }
  return l;
}

// The same key in the program's line form.
QStringList tableKeyBaseTransformee() {
  QStringList l;
  for (int k = 1; k <= 12; ++k) {
    l << (k < 12 ? QStringLiteral("%1,%2 $ Feuilles opposées au rang %1").arg(k).arg(k + 1)
                 : QStringLiteral("%1,0 $ Feuilles opposées au rang %1 $ Arbolia %2").arg(k).arg(k + 1));
    l << QStringLiteral("%1,0 $ Feuilles alternées au rang %1 $ Arbolia %1").arg(k);
  }
  return l;
}

// A key as the predefined orders read it.
QStringList cleOrdresPredefinis() {
  return {QStringLiteral("1 Feuilles opposées\t2"), QStringLiteral("1 Feuilles alternées\tArbolia prima"),
          QStringLiteral("2 Fleurs jaunes\tArbolia secunda"), QStringLiteral("2 Fleurs blanches\tArbolia tertia")};
}

QString premieres(const QStringList& l, int n) { return l.mid(0, n).join(QLatin1Char('\n')); }

class StylesDeCle : public ::testing::Test {
 protected:
  void SetUp() override {
    BoiteMessage::effacer();
    bibliotheque = chargerStyles(
        dossierStylesDuProgramme(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
    ASSERT_FALSE(bibliotheque.styles.empty()) << "the build copies the library beside the test programs";
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
    ASSERT_TRUE(dossier.isValid());
  }
  void TearDown() override { fenetres_.reset(); }

  const Style& style(const char* identifiant) const {
    const Style* s = trouverStyle(bibliotheque.styles, identifiant);
    EXPECT_NE(s, nullptr) << identifiant;
    return s ? *s : bibliotheque.styles.front();
  }
  QString ecrire(const QString& nom, const QStringList& lignes) const {
    const QString chemin = dossier.filePath(nom);
    QFile fichier(chemin);
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
    for (const QString& l : lignes) fichier.write(QByteArray::fromStdString(versCp1252(l)) + "\r\n");
    return chemin;
  }
  QStringList journal() const { return versQStringList(f->rapport().journal.lignes()); }

  BibliothequeStyles bibliotheque;
  std::unique_ptr<Fenetres> fenetres_;
  TForm1* f = nullptr;
  QTemporaryDir dossier;
};

// ---- "Style de la clé ..." -----------------------------------------------------------------

class FenetreDesStyles : public StylesDeCle {
 protected:
  // Opens the window from the menu on the source key `lignes` and waits for its ranking.
  FenetreStyles* ouvrir(const QStringList& lignes) {
    f->cle()->fixerLignes(versLignesCp1252(lignes));
    QAction* commande = f->findChild<QAction*>(QStringLiteral("StyleCle"));
    EXPECT_NE(commande, nullptr);
    if (commande == nullptr) return nullptr;
    commande->trigger();
    auto* fenetre = f->findChild<FenetreStyles*>();
    EXPECT_NE(fenetre, nullptr);
    if (fenetre == nullptr) return nullptr;
    table = enfant<QTableWidget>(fenetre, QStringLiteral("classement"));
    etat = enfant<QLabel>(fenetre, QStringLiteral("etat"));
    avant = enfant<QPlainTextEdit>(fenetre, QStringLiteral("avant"));
    apres = enfant<QPlainTextEdit>(fenetre, QStringLiteral("apres"));
    description = enfant<QLabel>(fenetre, QStringLiteral("description"));
    utiliser = enfant<QPushButton>(fenetre, QStringLiteral("utiliser"));
    EXPECT_TRUE(table && etat && avant && apres && description && utiliser);
    EXPECT_TRUE(fenetre->isVisible());
    // The library's styles and the reading of the reader of printed keys.
    const auto n = static_cast<int>(bibliotheque.styles.size()) + 1;
    EXPECT_TRUE(attendre([&] { return table->rowCount() == n; }));
    return fenetre;
  }
  int rangDe(const Style& s) const {
    for (int r = 0; r < table->rowCount(); ++r)
      if (table->item(r, 0)->text() == versQString(s.nom)) return r;
    return -1;
  }
  QStringList compte(int rang) const {
    return {table->item(rang, 1)->text(), table->item(rang, 2)->text(), table->item(rang, 3)->text()};
  }

  QTableWidget* table = nullptr;
  QLabel* etat = nullptr;
  QPlainTextEdit* avant = nullptr;
  QPlainTextEdit* apres = nullptr;
  QLabel* description = nullptr;
  QPushButton* utiliser = nullptr;
};

TEST_F(FenetreDesStyles, RanksTheStylesAndPreviewsTwentyLinesBeforeAndAfter) {
  const QStringList source = tableKeyBase();
  ASSERT_NE(ouvrir(source), nullptr);
  const Style& tableau = style("keybase-tabulations");
  ASSERT_EQ(rangDe(tableau), 0);
  // Syntax errors, names reached, faults.
  EXPECT_EQ(compte(0), (QStringList{"0", "13", "0"}));
  EXPECT_EQ(etat->text(), QStringLiteral("Styles classés pour la clé d'origine : le premier est le plus probable."));
  EXPECT_EQ(table->currentRow(), 0);
  EXPECT_EQ(description->text(), versQString(tableau.description));
  EXPECT_EQ(avant->toPlainText(), premieres(source, 20));
  EXPECT_EQ(apres->toPlainText(), premieres(tableKeyBaseTransformee(), 20));
  EXPECT_TRUE(utiliser->isEnabled());

  // Another style chosen: its description and what it makes of the same twenty lines.
  const Style& predefini = style("predefini");
  const int autre = rangDe(predefini);
  ASSERT_GT(autre, 0);
  table->setCurrentCell(autre, 0);
  EXPECT_EQ(description->text(), versQString(predefini.description));
  EXPECT_EQ(avant->toPlainText(), premieres(source, 20));
  EXPECT_NE(apres->toPlainText(), premieres(tableKeyBaseTransformee(), 20));
}

TEST_F(FenetreDesStyles, UsingAStylePutsItsOrdersInTheOrderList) {
  FenetreStyles* fenetre = ouvrir(tableKeyBase());
  ASSERT_NE(fenetre, nullptr);
  ASSERT_NE(f->ordres(), versQStringList(style("keybase-tabulations").ordres));
  QTest::mouseClick(utiliser, Qt::LeftButton);
  EXPECT_EQ(f->ordres(), versQStringList(style("keybase-tabulations").ordres));
  EXPECT_FALSE(fenetre->isVisible());
  EXPECT_EQ(journal().last(), QStringLiteral("Ordres du style : ") + versQString(style("keybase-tabulations").nom));
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
}

TEST_F(FenetreDesStyles, ADoubleClickOnAStyleUsesIt) {
  FenetreStyles* fenetre = ouvrir(tableKeyBase());
  ASSERT_NE(fenetre, nullptr);
  fenetre->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
  const Style& predefini = style("predefini");
  const int rang = rangDe(predefini);
  ASSERT_GT(rang, 0);
  f->fixerOrdres({});
  const QPoint centre = table->visualItemRect(table->item(rang, 0)).center();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(f->ordres(), versQStringList(predefini.ordres));
  EXPECT_FALSE(fenetre->isVisible());
}

TEST_F(FenetreDesStyles, AKeyThatNoStyleReadsSaysSoAndKeepsTheClosestFirst) {
  const QStringList prose{QStringLiteral("Ceci n'est pas une clé."), QStringLiteral("Deux lignes de prose.")};
  ASSERT_NE(ouvrir(prose), nullptr);
  EXPECT_EQ(etat->text(), QStringLiteral("Aucun style ne lit cette clé sans erreur ; le plus proche est en tête."));
  EXPECT_EQ(avant->toPlainText(), premieres(prose, 20));
}

// An indented key with no labels, which no house style reads: the reader's reading ranks first
// and says in words what it read.
TEST_F(FenetreDesStyles, APrintedKeyIsReadByTheReaderAndSaidInWords) {
  const QStringList cle{QStringLiteral("Trees."),
                        QStringLiteral("  Bark smooth                     Levia"),
                        QStringLiteral("  Bark rough                      Rugosa"),
                        QStringLiteral("Herbs."),
                        QStringLiteral("  Flowers blue                    Caerula"),
                        QStringLiteral("  Flowers white                   Alba")};
  ASSERT_NE(ouvrir(cle), nullptr);
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Lecture de la clé imprimée"));
  EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("4"));
  EXPECT_TRUE(description->text().startsWith(
      QStringLiteral("Lecture : étiquettes aucune (retrait), fin de branche : suite d'espaces")))
      << description->text().toStdString();
  EXPECT_TRUE(apres->toPlainText().startsWith(QStringLiteral("1,2 $ Trees.\n1,3 $ Herbs.\n2,0 $ Bark smooth $ Levia")))
      << apres->toPlainText().toStdString();
}

// A key past the bound in bytes is ranked on its first lines only, and every style says so.
TEST_F(FenetreDesStyles, ALargeKeyIsRankedOnItsFirstLinesAndSaysSo) {
  QStringList source = tableKeyBase();
  source.append(QString(static_cast<qsizetype>(OctetsClassement), QLatin1Char('x')));
  ASSERT_NE(ouvrir(source), nullptr);
  EXPECT_EQ(rangDe(style("keybase-tabulations")), -1);  // its name carries the mark now
  for (int r = 0; r < table->rowCount(); ++r)
    EXPECT_TRUE(table->item(r, 0)->text().endsWith(QStringLiteral(" (premières lignes seulement)")))
        << table->item(r, 0)->text().toStdString();
  EXPECT_EQ(table->item(0, 0)->text(),
            versQString(style("keybase-tabulations").nom) + QStringLiteral(" (premières lignes seulement)"));
  EXPECT_EQ(compte(0), (QStringList{"0", "13", "0"}));
}

// ---- the offer after opening a key ---------------------------------------------------------

class OffreDuStyle : public StylesDeCle {
 protected:
  void SetUp() override {
    StylesDeCle::SetUp();
    if (HasFatalFailure()) return;
    offre = enfant<QWidget>(f, QStringLiteral("offreStyle"));
    message = enfant<QLabel>(f, QStringLiteral("offreStyleMessage"));
    ASSERT_TRUE(offre && message);
    detection = f->findChild<OffreStyle*>();
    ASSERT_NE(detection, nullptr);
  }
  // Opens a key file as "Ouvrir" does and waits until its style is detected.
  void ouvrirCle(const QStringList& lignes) {
    ASSERT_TRUE(f->ouvrirCle(ecrire(QStringLiteral("cle.txt"), lignes)));
    ASSERT_TRUE(attendre([&] {
      QApplication::processEvents();
      return !detection->enCours();
    }));
  }
  bool offerte() const { return offre->isVisibleTo(f); }
  void cliquer(const char* nom) {
    auto* b = enfant<QPushButton>(f, QLatin1String(nom));
    ASSERT_NE(b, nullptr) << nom;
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QTest::mouseClick(b, Qt::LeftButton);
  }

  QWidget* offre = nullptr;
  QLabel* message = nullptr;
  OffreStyle* detection = nullptr;
};

TEST_F(OffreDuStyle, AKeyInAnotherStyleIsOfferedItsStyleInTheStatusArea) {
  const QStringList predefinis = f->ordres();
  ouvrirCle(tableKeyBase());
  ASSERT_TRUE(offerte());
  const Style& tableau = style("keybase-tabulations");
  EXPECT_TRUE(message->text().contains(versQString(tableau.nom))) << message->text().toStdString();
  // No modal box, nothing changed until the user says so.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
  EXPECT_EQ(f->ordres(), predefinis);
  // The status tips of the menus pass over it without taking it away.
  f->statusBar()->showMessage(QStringLiteral("Une bulle de menu"));
  f->statusBar()->clearMessage();
  EXPECT_TRUE(offerte());

  cliquer("offreStyleUtiliser");
  EXPECT_EQ(f->ordres(), versQStringList(tableau.ordres));
  EXPECT_FALSE(offerte());
  EXPECT_EQ(journal().last(), QStringLiteral("Ordres du style : ") + versQString(tableau.nom));
  // Offered once: it does not come back by itself.
  QTest::qWait(300);
  EXPECT_FALSE(offerte());

  // The same kind of key again: the orders are already its style's.
  ouvrirCle(tableKeyBase());
  EXPECT_FALSE(offerte());
}

TEST_F(OffreDuStyle, AKeyInTheStyleOfTheOrdersIsOfferedNothing) {
  ouvrirCle(cleOrdresPredefinis());
  EXPECT_FALSE(offerte());
  EXPECT_EQ(f->ordres(), versQStringList(style("predefini").ordres));
}

TEST_F(OffreDuStyle, NoStyleIsOfferedThatReadsTheKeyNoBetterThanALoadedOrderList) {
  // A list of the user's own, in no library, that reads a KeyBase table as its style does.
  QStringList propres = versQStringList(style("keybase-tabulations").ordres);
  propres.append(QStringLiteral("Supprimer(#ZZ#)"));
  f->fixerOrdres(propres);
  ouvrirCle(tableKeyBase());
  EXPECT_FALSE(offerte()) << message->text().toStdString();
  EXPECT_EQ(f->ordres(), propres);
}

TEST_F(OffreDuStyle, GoesWhenDismissedWhenAnotherKeyOpensOrAStyleIsChosen) {
  const QStringList predefinis = f->ordres();
  ouvrirCle(tableKeyBase());
  ASSERT_TRUE(offerte());
  cliquer("offreStyleIgnorer");
  EXPECT_FALSE(offerte());
  EXPECT_EQ(f->ordres(), predefinis);

  ouvrirCle(tableKeyBase());
  ASSERT_TRUE(offerte());
  ouvrirCle(cleOrdresPredefinis());
  EXPECT_FALSE(offerte());

  // A style chosen in "Style de la clé ..." answers the offer too.
  ouvrirCle(tableKeyBase());
  ASSERT_TRUE(offerte());
  f->findChild<QAction*>(QStringLiteral("StyleCle"))->trigger();
  auto* fenetre = f->findChild<FenetreStyles*>();
  ASSERT_NE(fenetre, nullptr);
  auto* table = enfant<QTableWidget>(fenetre, QStringLiteral("classement"));
  ASSERT_TRUE(attendre([&] { return table->rowCount() > 0; }));
  enfant<QPushButton>(fenetre, QStringLiteral("utiliser"))->click();
  EXPECT_EQ(f->ordres(), versQStringList(style("keybase-tabulations").ordres));
  EXPECT_FALSE(offerte());
}

// ---- the preview pane of the actions dialog ------------------------------------------------

class ApercuDesOrdres : public StylesDeCle {
 protected:
  void SetUp() override {
    StylesDeCle::SetUp();
    if (HasFatalFailure()) return;
    dlg = fenetres_->secondaires().actions;
    ASSERT_NE(dlg, nullptr);
    f->cle()->fixerLignes(versLignesCp1252(
        {"#1 Feuilles opposées", "#Feuilles alternées", "2 Fleurs jaunes", "Fleurs blanches", "3 Tiges velues"}));
    dlg->fixerMode(Tactions::Mode::Ajout);
    dlg->fixerListePrincipale(
        {QStringLiteral("Supprimer(#)"), QStringLiteral("Remplacement simple(Feuilles^Folioles)")}, -1);
    Tactions::ajouterReponse(2);
    ASSERT_EQ(dlg->executer(), 2);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    avant = enfant<QPlainTextEdit>(dlg, QStringLiteral("apercuAvant"));
    apres = enfant<QPlainTextEdit>(dlg, QStringLiteral("apercuApres"));
    bouton = enfant<QPushButton>(dlg, QStringLiteral("boutonApercu"));
    liste = enfant<QListWidget>(dlg, QStringLiteral("ordres"));
    ASSERT_TRUE(avant && apres && bouton && liste);
  }
  void TearDown() override {
    if (dlg) dlg->hide();
    StylesDeCle::TearDown();
  }
  void cliquerOrdre(int ligne) {
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
  }
  // The lines of the "after" view shown as changed.
  QList<int> marquees() const {
    QList<int> l;
    for (const QTextEdit::ExtraSelection& s : apres->extraSelections()) l.append(s.cursor.blockNumber());
    return l;
  }
  // Waits for the preview of `lignesAvant` then `lignesApres` (first lines of the source key).
  bool attendreApercu(const QString& lignesAvant, const QString& lignesApres) {
    return attendre([&] { return avant->toPlainText() == lignesAvant && apres->toPlainText() == lignesApres; }, 5000);
  }

  Tactions* dlg = nullptr;
  QPlainTextEdit* avant = nullptr;
  QPlainTextEdit* apres = nullptr;
  QPushButton* bouton = nullptr;
  QListWidget* liste = nullptr;
};

TEST_F(ApercuDesOrdres, ShowsTheKeyBeforeAndAfterTheSelectedOrderWithItsChangesMarked) {
  EXPECT_FALSE(avant->isVisibleTo(dlg));
  EXPECT_EQ(dlg->width(), 797);
  QTest::mouseClick(bouton, Qt::LeftButton);
  ASSERT_TRUE(avant->isVisible());
  EXPECT_GT(dlg->width(), 797);
  EXPECT_EQ(bouton->text(), QStringLiteral("Aperçu <<"));

  // The second order chosen: the key after the first one, then after the second one too.
  const QString sansMarques =
      "1 Feuilles opposées\nFeuilles alternées\n2 Fleurs jaunes\nFleurs blanches\n3 Tiges velues";
  cliquerOrdre(1);
  ASSERT_TRUE(attendreApercu(
      sansMarques, "1 Folioles opposées\nFolioles alternées\n2 Fleurs jaunes\nFleurs blanches\n3 Tiges velues"));
  EXPECT_EQ(marquees(), (QList<int>{0, 1}));

  // A parameter changed on the page: the preview follows.
  QLineEdit* par = enfant<QLineEdit>(dlg, QStringLiteral("Par2"));
  ASSERT_NE(par, nullptr);
  par->setText(QStringLiteral("Pennes"));
  ASSERT_TRUE(attendreApercu(sansMarques,
                             "1 Pennes opposées\nPennes alternées\n2 Fleurs jaunes\nFleurs blanches\n3 Tiges velues"));
  QLineEdit* remplacer = enfant<QLineEdit>(dlg, QStringLiteral("Remplacer2"));
  ASSERT_NE(remplacer, nullptr);
  remplacer->setText(QStringLiteral("Fleurs"));
  ASSERT_TRUE(attendreApercu(
      sansMarques, "1 Feuilles opposées\nFeuilles alternées\n2 Pennes jaunes\nPennes blanches\n3 Tiges velues"));
  EXPECT_EQ(marquees(), (QList<int>{2, 3}));

  // The first order chosen: the source key as it is, then without its marks.
  cliquerOrdre(0);
  ASSERT_TRUE(attendreApercu(
      "#1 Feuilles opposées\n#Feuilles alternées\n2 Fleurs jaunes\nFleurs blanches\n3 Tiges velues", sansMarques));
  EXPECT_EQ(marquees(), (QList<int>{0, 1}));

  // No order chosen: the key after the whole list, and the order the page composes.
  liste->setCurrentRow(-1);
  ASSERT_TRUE(
      attendreApercu("1 Folioles opposées\nFolioles alternées\n2 Fleurs jaunes\nFleurs blanches\n3 Tiges velues",
                     "1 Folioles opposées\nFolioles alternées\n2 Fleurs jaunes\nFleurs blanches\n3 Tiges velues"));
  EXPECT_TRUE(marquees().isEmpty());

  // Hidden again, the dialog takes back its size.
  QTest::mouseClick(bouton, Qt::LeftButton);
  EXPECT_FALSE(avant->isVisible());
  EXPECT_EQ(dlg->width(), 797);
  EXPECT_EQ(bouton->text(), QStringLiteral("Aperçu >>"));
}

}  // namespace
}  // namespace arbolys::ui
