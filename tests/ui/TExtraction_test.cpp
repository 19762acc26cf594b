// The extraction window, run offscreen over a fake main window: the names list and its marks,
// the refusal of a key with syntax errors, the table of entries and exits as painted, the tree
// and extract of a sub-key, the coloured full key, and the activations that must or must not
// start the extraction again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>
#include <string>
#include <vector>

#include "AffichageQt.h"
#include "Attente.h"
#include "Enfant.h"
#include "core/analysis/ArbreSousCle.h"
#include "core/analysis/Extraction.h"
#include "ui/analysis/ImagesArbre.h"
#include "ui/analysis/ModeleAnomalies.h"
#include "ui/analysis/ModeleArbre.h"
#include "ui/analysis/ModeleEntreesSorties.h"
#include "ui/analysis/ModeleLignesCouleur.h"
#include "ui/analysis/ModeleNoms.h"
#include "ui/analysis/TExtraction.h"
#include "ui/analysis/VueCleCouleur.h"
#include "ContexteCleFactice.h"
#include "ui/common/Conversion.h"
#include "ui/common/LigneAffichee.h"
#include "ui/common/TravailDeFond.h"
#include "ui/dialogs/BoiteMessage.h"
#include "core/text/Cp1252.h"

namespace arbolys::ui {
namespace {

using arbolys::cp1252::W;

// Display text of column 0 for each top-level row of the model.
QStringList textes(const QAbstractItemModel& m) {
  QStringList t;
  for (int r = 0; r < m.rowCount(); ++r) t.append(m.index(r, 0).data().toString());
  return t;
}

// Colour of the brush in the background role, as the model paints the cell.
QColor fond(const QModelIndex& i) { return i.data(Qt::BackgroundRole).value<QBrush>().color(); }
// Colour of the brush in the foreground role.
QColor encre(const QModelIndex& i) { return i.data(Qt::ForegroundRole).value<QBrush>().color(); }

// Scrolls the row into view before the click, so that its visualRect lies inside the viewport.
void cliquer(QAbstractItemView* vue, const QModelIndex& i) {
  vue->scrollTo(i);
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(i).center());
}

// Lets the queued activations and the window system's events run.
void laisserPasser() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(10);
  }
}

// Message boxes are put in test mode and their record is cleared for each test, so a test can read
// back what would have been shown with textesMontres.
class Fenetre : public ::testing::Test {
 protected:
  void SetUp() override {
    BoiteMessage::activerModeTest(true);
    BoiteMessage::effacer();
    fenetre.fixerContexte(&contexte);
  }
  // Sets the key in the context, then activates the window, which reads it and runs the
  // extraction.
  void extraire(const std::vector<std::string>& utf8) {
    contexte.fixerLignes(utf8);
    fenetre.FormActivate();
  }

  ContexteFactice contexte;
  TExtraction fenetre;
};

// Couplet 4 is reached from no line: the path of Poa is broken. A sub-key follows.
const std::vector<std::string> CleAvecCheminRompu = {"1,2 $ a",           "1,3 $ b",          "2,0 $ c $ Rosa",
                                                     "2,0 $ d $ Rubus",   "3,0 $ e $ Viola",  "4,0 $ f $ Poa",
                                                     "CS2,0 $ Graminées", "1,0 $ g $ Festuca"};

// --- Layout -----------------------------------------------------------------------------------

TEST_F(Fenetre, IsLaidOutAsCreated) {
  // The window's size, title, tabs and starting tabs as it is built, before any extraction.
  EXPECT_EQ(fenetre.size(), QSize(722, 538));
  EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Extraction de arbolys"));
  // A tool window of the main window: above it, never above the rest of the desktop.
  EXPECT_EQ(fenetre.windowType(), Qt::Tool);
  EXPECT_FALSE(fenetre.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(fenetre.Misejour1()->text(), QStringLiteral("Mise à jour"));
  QStringList onglets;
  for (int i = 0; i < fenetre.PageControl1()->count(); ++i) onglets.append(fenetre.PageControl1()->tabText(i));
  EXPECT_EQ(onglets,
            (QStringList{QStringLiteral("Chronologie"), QStringLiteral("Arbre"), QStringLiteral("entrées / sorties"),
                         QStringLiteral("Anomalies"), QStringLiteral("Statistiques")}));
  // The table of entries and exits, tab 2, is the one shown at first.
  EXPECT_EQ(fenetre.PageControl1()->currentIndex(), 2);
  EXPECT_EQ(fenetre.PageControlBas()->tabText(0), QStringLiteral("Clé complète"));
  EXPECT_EQ(fenetre.PageControlBas()->tabText(1), QStringLiteral("Extrait de la clé"));
  EXPECT_EQ(fenetre.PageControlBas()->currentIndex(), 0);
  EXPECT_EQ(fenetre.erreurs()->text(), QStringLiteral("erreurs"));
  // The grid of entries and exits starts with five rows.
  EXPECT_EQ(fenetre.modeleEntreesSorties()->nombreLignesGrille(), 5u);
}

// --- Anomalies -------------------------------------------------------------------------------

// Couplet 4 of CleAvecCheminRompu hangs from nothing, couplet 3 has one lead; sub-key 2 is
// reached by no lead.
TEST_F(Fenetre, AnomaliesTabListsTheFaultsAndAClickSelectsTheFirstLine) {
  extraire(CleAvecCheminRompu);
  auto* liste = fenetre.findChild<QListView*>(QStringLiteral("anomalies"));
  auto* compteur = fenetre.findChild<QLabel*>(QStringLiteral("compteurAnomalies"));
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(compteur, nullptr);
  // One message per fault, in the order of their lines: 4, 5, 5, 6 and 7.
  EXPECT_EQ(textes(*liste->model()),
            (QStringList{QStringLiteral("Le couplet 3 n'a qu'un seul choix (ligne 4)."),
                         QStringLiteral("Le couplet 4 n'a qu'un seul choix (ligne 5)."),
                         QStringLiteral("Aucune branche ne mène au couplet 4 (ligne 5) : ce qui en dépend ne peut pas "
                                        "être atteint depuis le début de la clé principale."),
                         QStringLiteral("Aucune branche de la clé ne renvoie à la sous-clé 2 (ligne 6) : elle ne peut "
                                        "être atteinte qu'en l'ouvrant directement."),
                         QStringLiteral("Le couplet 1 n'a qu'un seul choix (ligne 7).")}));
  // Five anomalies, four of them errors; the counter's style sheet turns red because at least one
  // error is present.
  EXPECT_EQ(compteur->text(), QStringLiteral("5 anomalie(s), dont 4 erreur(s)"));
  EXPECT_NE(compteur->styleSheet().indexOf(QStringLiteral("rgb(255, 0, 0)")), -1);
  // Row 0 is drawn in the error ink and row 3, the unreached sub-key, in the warning ink.
  EXPECT_EQ(encre(liste->model()->index(0, 0)), ModeleAnomalies::encre(arbolys::Gravite::Erreur));
  EXPECT_EQ(encre(liste->model()->index(3, 0)), ModeleAnomalies::encre(arbolys::Gravite::Avertissement));

  fenetre.PageControl1()->setCurrentIndex(3);
  fenetre.show();
  contexte.lignesSelectionnees.clear();
  fenetre.PageControlBas()->setCurrentIndex(1);
  cliquer(liste, liste->model()->index(2, 0));
  EXPECT_EQ(contexte.lignesSelectionnees, std::vector<std::size_t>{5});
  // The window's own key shows that line too.
  EXPECT_EQ(fenetre.PageControlBas()->currentIndex(), 0);
  EXPECT_EQ(fenetre.cle()->currentIndex().row(), 5);
  fenetre.hide();

  // A sound key: no anomaly, and the counter is not red.
  extraire({"1,2 $ a", "1,0 $ b $ Rosa", "2,0 $ c $ Viola", "2,0 $ d $ Poa"});
  EXPECT_EQ(liste->model()->rowCount(), 0);
  EXPECT_EQ(compteur->text(), QStringLiteral("Aucune anomalie"));
  EXPECT_EQ(compteur->styleSheet().indexOf(QStringLiteral("rgb(255, 0, 0)")), -1);
}

// --- Names, sub-keys and chronology -----------------------------------------------------------

TEST_F(Fenetre, NamesListMarksTheBrokenPathAndColoursEveryKindOfItem) {
  extraire(CleAvecCheminRompu);
  const ModeleNoms& noms = *fenetre.modeleNoms();
  // Each entry is its line number, a bracket and the name; Poa's broken path is marked ERREUR, and
  // the sub-key heading is listed among the names.
  EXPECT_EQ(textes(noms), (QStringList{QStringLiteral("2]  Rosa"), QStringLiteral("3]  Rubus"),
                                       QStringLiteral("4]  Viola"), QStringLiteral("5] --> ERREUR   Poa"),
                                       QStringLiteral("6] SOUS CLE : 2 / Graminées"), QStringLiteral("7]  Festuca")}));
  struct Couleurs {
    int rang;
    QColor fond, encre;
  };
  // A plain name is black on white, the broken one yellow on red, and the sub-key heading blue on
  // yellow.
  for (const Couleurs& c : {Couleurs{0, Qt::white, Qt::black}, Couleurs{3, QColor(255, 0, 0), QColor(255, 255, 0)},
                            Couleurs{4, QColor(255, 255, 0), QColor(0, 0, 255)}}) {
    EXPECT_EQ(fond(noms.index(c.rang)), c.fond) << c.rang;
    EXPECT_EQ(encre(noms.index(c.rang)), c.encre) << c.rang;
  }
  EXPECT_EQ(textes(*fenetre.sousCles()->model()),
            (QStringList{QStringLiteral("0] Début de la clé"), QStringLiteral("6] 2 / Graminées")}));
  // The counter shows how many names are in error, here one, and is visible.
  EXPECT_EQ(fenetre.erreurs()->text(), QStringLiteral("1 erreurs"));
  EXPECT_FALSE(fenetre.erreurs()->isHidden());
  // The marking pass ends on the last name: the chronology holds its path.
  EXPECT_EQ(fenetre.lesfins()->currentIndex().row(), 5);
  EXPECT_EQ(textes(*fenetre.Determination()->model()), QStringList{QStringLiteral("1,0 $ g $ Festuca")});
}

TEST_F(Fenetre, ANameWhoseOwnTextSaysErreurIsPaintedAsAnError) {
  // The first name's path is sound, yet it is painted red because its own text holds ERREUR; the
  // second name with the same path stays white.
  extraire({"1,0 $ a $ Carex ERREUR", "1,0 $ b $ Carex"});
  EXPECT_EQ(fond(fenetre.modeleNoms()->index(0)), QColor(255, 0, 0));
  EXPECT_EQ(fond(fenetre.modeleNoms()->index(1)), QColor(Qt::white));
}

TEST_F(Fenetre, AKeyWithoutNamesShowsOnlyTheMainKeyAndNoCounter) {
  // Neither line ends on a name, so the names list is empty, only the main key is offered, and the
  // error counter is hidden.
  extraire({"1,2 $ a", "1,3 $ b"});
  EXPECT_EQ(fenetre.modeleNoms()->rowCount(), 0);
  EXPECT_EQ(textes(*fenetre.sousCles()->model()), QStringList{QStringLiteral("0] Début de la clé")});
  EXPECT_TRUE(fenetre.erreurs()->isHidden());
}

TEST_F(Fenetre, ClickOnANameShowsItsPathSelectsItsLineAndRestartsTheCounter) {
  extraire(CleAvecCheminRompu);
  fenetre.show();
  laisserPasser();
  contexte.lignesSelectionnees.clear();
  cliquer(fenetre.lesfins(), fenetre.modeleNoms()->index(1));
  EXPECT_EQ(fenetre.PageControl1()->currentIndex(), 0);
  EXPECT_EQ(textes(*fenetre.Determination()->model()),
            (QStringList{QStringLiteral("1,2 $ a"), QStringLiteral("2,0 $ d $ Rubus")}));
  EXPECT_EQ(contexte.lignesSelectionnees, std::vector<std::size_t>{3});
  EXPECT_TRUE(fenetre.erreurs()->isHidden());
  EXPECT_EQ(fenetre.modeleNoms()->index(3).data().toString(), QStringLiteral("5] --> ERREUR   Poa"));

  // A click on a line of the chronology quotes that line in Label2.
  cliquer(fenetre.Determination(), fenetre.Determination()->model()->index(0, 0));
  EXPECT_EQ(fenetre.Label2()->text(), QStringLiteral("1,2 $ a"));

  // The arrow keys choose the next name as a click would.
  contexte.lignesSelectionnees.clear();
  QTest::keyClick(fenetre.lesfins(), Qt::Key_Down);
  EXPECT_EQ(contexte.lignesSelectionnees, std::vector<std::size_t>{4});
  EXPECT_EQ(textes(*fenetre.Determination()->model()),
            (QStringList{QStringLiteral("1,3 $ b"), QStringLiteral("3,0 $ e $ Viola")}));
}

TEST_F(Fenetre, SyntaxErrorsGiveOneMessageEachThenTheRefusalAndCloseKeepingTheLists) {
  extraire(CleAvecCheminRompu);
  fenetre.show();
  laisserPasser();
  BoiteMessage::effacer();
  // Two bad lines, "1 2 $ b" and the empty line, each give their own message, then the refusal
  // follows; the window closes but keeps the six names and eight lines from the last good
  // extraction.
  contexte.fixerLignes({"1,2 $ a", "1 2 $ b", "", "2,0 $ c $ Rosa"});
  fenetre.MisejourClick();
  EXPECT_EQ(BoiteMessage::textesMontres(),
            (QStringList{QStringLiteral("erreur de syntaxe : \n1 2 $ b"), QStringLiteral("erreur de syntaxe : \n"),
                         QStringLiteral("Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de "
                                        "dialogue")}));
  EXPECT_FALSE(fenetre.isVisible());
  EXPECT_EQ(fenetre.modeleNoms()->rowCount(), 6);
  EXPECT_EQ(fenetre.cle()->modele()->rowCount(), 8);
}

// --- Activation -------------------------------------------------------------------------------

TEST_F(Fenetre, ComingBackFromItsOwnMessageDoesNotExtractAgainButAnotherWindowDoes) {
  // Showing and activating the window is enough to read the key once.
  contexte.fixerLignes(CleAvecCheminRompu);
  fenetre.show();
  fenetre.activateWindow();
  laisserPasser();
  ASSERT_GE(contexte.lectures, 1);

  const int avant = contexte.lectures;
  {
    // A dialog owned by the window: returning from it to the window must not read the key again.
    QDialog message(&fenetre);
    message.show();
    message.activateWindow();
    laisserPasser();
  }
  fenetre.activateWindow();
  laisserPasser();
  EXPECT_EQ(contexte.lectures, avant);

  // Another top-level window: returning from it must read the key exactly once more.
  QWidget autre;
  autre.show();
  autre.activateWindow();
  laisserPasser();
  fenetre.activateWindow();
  laisserPasser();
  EXPECT_EQ(contexte.lectures, avant + 1);
}

TEST_F(Fenetre, MiseAJourReadsTheKeyAgain) {
  extraire({"1,0 $ a $ Rosa"});
  contexte.fixerLignes({"1,0 $ a $ Rosa", "1,0 $ b $ Rubus"});
  // Misejour1 is an action, so trigger stands for the menu choice and reads the new two-name key.
  fenetre.Misejour1()->trigger();
  EXPECT_EQ(fenetre.modeleNoms()->rowCount(), 2);
}

// --- Work off the window's thread -------------------------------------------------------------

TEST_F(Fenetre, TheKeyIsAnalysedOnAWorkerWhileTheWindowsEventsRunThenTheWindowIsFilled) {
  // As in the walk window's test, the conversion on the worker only goes on once the window's
  // clock has ticked.
  const test::HorlogeFenetre horloge;
  QThread* filDuTravail = nullptr;
  bool evenementsVus = false;
  // The lines are turned into bytes by the work, which then only goes on once the window's
  // clock has ticked: with the work on the window's thread, it would never go on.
  contexte.pendantLaConversion = [&] {
    filDuTravail = QThread::currentThread();
    evenementsVus = horloge.aTique();
  };
  extraire(CleAvecCheminRompu);
  EXPECT_NE(filDuTravail, QApplication::instance()->thread());
  EXPECT_TRUE(evenementsVus);
  // Filled when FormActivate returns, as before.
  ASSERT_NE(fenetre.extraction(), nullptr);
  EXPECT_EQ(fenetre.modeleNoms()->rowCount(), 6);
  EXPECT_EQ(fenetre.sousCles()->model()->rowCount(), 2);
  EXPECT_EQ(fenetre.cle()->modele()->rowCount(), 8);
  EXPECT_GT(fenetre.modeleArbre()->nombreNoeuds(), 0u);
  EXPECT_EQ(fenetre.SousCle()->modele()->rowCount(), 6);
  EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Extraction de arbolys"));
}

// An update and a choice of sub-key 2, both sent to the window's thread during the work, must
// start nothing: the key is read only once more, and both the names and the copy hold the new
// key's two lines.
TEST_F(Fenetre, AnUpdateOrASubKeyAskedForDuringTheWorkStartsNothingOverIt) {
  extraire(CleAvecCheminRompu);
  const int lectures = contexte.lectures;
  bool demande = false;
  contexte.pendantLaConversion = [&] {
    // What the window's events may do while the work runs: another activation, a sub-key.
    executerSurFilFenetre([&] {
      fenetre.MisejourClick();
      fenetre.sousCles()->setCurrentIndex(fenetre.sousCles()->model()->index(1, 0));
      fenetre.sousClesClick();
      demande = true;
    });
  };
  contexte.fixerLignes({"1,0 $ a $ Rosa", "1,0 $ b $ Rubus"});
  fenetre.MisejourClick();
  EXPECT_TRUE(demande);
  EXPECT_EQ(contexte.lectures, lectures + 1);
  EXPECT_EQ(fenetre.modeleNoms()->rowCount(), 2);
  EXPECT_EQ(fenetre.cle()->modele()->rowCount(), 2);
  // The tree is the main key's, built once the work was done.
  EXPECT_EQ(fenetre.sousCles()->currentIndex().row(), 0);
  EXPECT_EQ(fenetre.SousCle()->modele()->rowCount(), 2);
}

TEST_F(Fenetre, ALineTooLongToLayOutIsListedCutAndKeptWhole) {
  // A line three times LongueurAffichee long: the chronology lists it cut with the notice, Label2
  // quotes it cut at LongueurDansMessage, and the coloured copy and the extraction keep the whole
  // line.
  const std::string longue = "1,0 $ " + std::string(3 * LongueurAffichee, 'a') + " $ Rosa";
  extraire({longue});
  const QStringList chronologie = textes(*fenetre.Determination()->model());
  ASSERT_EQ(chronologie.size(), 1);
  EXPECT_EQ(chronologie.front(), ligneAffichee(longue));
  EXPECT_TRUE(chronologie.front().endsWith(QStringLiteral("coupée à l'affichage)")));
  // Chosen, it is quoted below the list as a message quotes a line.
  fenetre.Determination()->setCurrentIndex(fenetre.Determination()->model()->index(0, 0));
  fenetre.DeterminationClick();
  EXPECT_EQ(fenetre.Label2()->text(), ligneAffichee(longue, LongueurDansMessage));
  EXPECT_TRUE(fenetre.cle()->modele()->ligne(0) == longue);
  EXPECT_TRUE(fenetre.extraction()->cle().front() == longue);
}

// A text of the key too long to lay out is shown cut in every list and caption of the window.
TEST_F(Fenetre, TextsTooLongToLayOutAreShownCut) {
  // The same long text sits in a lead to a sub-key, in a name and in a sub-key heading, so that
  // every list, header and caption is met by it.
  const std::string longTexte(3 * LongueurAffichee, 'a');
  extraire({"1,CS2 $ " + longTexte, "1,0 $ b $ Rosa" + longTexte, "CS2,0 $ Titre" + longTexte, "1,0 $ c $ Poa"});
  const auto borne = [](const QStringList& textes) {
    qsizetype plusLong = 0;
    for (const QString& t : textes) plusLong = std::max(plusLong, t.size());
    return plusLong;
  };
  // The displayed length plus 100 leaves room for the prefixes and the cut notice that the lists
  // add.
  const qsizetype limite = static_cast<qsizetype>(LongueurAffichee) + 100;
  const QStringList noms = textes(*fenetre.modeleNoms());
  EXPECT_LE(borne(noms), limite);
  EXPECT_LE(borne(textes(*fenetre.sousCles()->model())), limite);
  const ModeleEntreesSorties& table = *fenetre.modeleEntreesSorties();
  QStringList titres;
  for (int c = 0; c < table.columnCount(); ++c)
    titres.append(table.headerData(c, Qt::Horizontal, ModeleEntreesSorties::RoleTitre).toString());
  EXPECT_LE(borne(titres), limite);
  const QAbstractItemModel& listeAnomalies = *fenetre.findChild<QListView*>(QStringLiteral("anomalies"))->model();
  ASSERT_GT(listeAnomalies.rowCount(), 0);
  QStringList anomalies = textes(listeAnomalies);
  for (int r = 0; r < listeAnomalies.rowCount(); ++r)
    anomalies.append(listeAnomalies.index(r, 0).data(Qt::ToolTipRole).toString());
  // The anomaly texts and their tooltips are held to three times the limit.
  EXPECT_LE(borne(anomalies), 3 * limite);
  fenetre.Titrecomplet()->setChecked(true);
  // Element 0 is the main key and element 1 sub-key 2; with full titles on, each tree node, its
  // tooltip and Label5 must stay under the limit.
  for (int element = 0; element < 2; ++element) {
    fenetre.sousCles()->setCurrentIndex(fenetre.sousCles()->model()->index(element, 0));
    fenetre.sousClesClick();
    const ModeleArbre& m = *fenetre.modeleArbre();
    QStringList noeuds;
    for (int r = 0; r < m.rowCount(); ++r) noeuds.append(m.index(r, 0).data().toString());
    for (int r = 0; r < m.rowCount(); ++r) noeuds.append(m.index(r, 0).data(Qt::ToolTipRole).toString());
    EXPECT_LE(borne(noeuds), limite) << element;
    EXPECT_LE(fenetre.Label5()->text().size(), limite) << element;
  }
}

// --- Coloured views ---------------------------------------------------------------------------

TEST_F(Fenetre, FullKeyShowsEveryKindInItsColourReadAtEachFill) {
  // The defaults for the five kinds are green, blue, red, purple and black; after new colours are
  // chosen in the context, an update repaints the name and plain lines in them, so the colours are
  // read at each fill.
  const std::vector<std::string> cle = {"Rem note 1,0 $ x", "1,0 $ a $ Rosa", "CS2,0 $ Titre", "1,CS2 $ b", "1,2 $ c"};
  extraire(cle);
  const ModeleLignesCouleur& m = *fenetre.cle()->modele();
  const std::vector<QColor> parDefaut = {QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 0, 0), QColor(128, 0, 128),
                                         QColor(0, 0, 0)};
  ASSERT_EQ(m.rowCount(), 5);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(encre(m.index(r)), parDefaut[static_cast<std::size_t>(r)]) << r;

  contexte.choix.nom = QColor(Qt::darkGreen);
  contexte.choix.ligne = QColor(Qt::gray);
  fenetre.MisejourClick();
  EXPECT_EQ(encre(m.index(1)), QColor(Qt::darkGreen));
  EXPECT_EQ(encre(m.index(4)), QColor(Qt::gray));
}

// --- Table of entries and exits ---------------------------------------------------------------

struct CasColonne {
  const char* nom;
  std::vector<std::string> cle;
  int colonne;
  QStringList valeurs;
  std::vector<bool> erreurs;
  int compte;
};

class TableEntreesSorties : public Fenetre, public ::testing::WithParamInterface<CasColonne> {};

// Empty cells are skipped, so valeurs only lists the filled cells; error cells must also be
// painted yellow on red.
TEST_P(TableEntreesSorties, ColumnValuesCountAndErrorCells) {
  const CasColonne& cas = GetParam();
  extraire(cas.cle);
  const ModeleEntreesSorties& m = *fenetre.modeleEntreesSorties();
  QStringList valeurs;
  for (int r = 0; r < m.rowCount(); ++r) {
    const QString v = m.index(r, cas.colonne).data().toString();
    if (!v.isEmpty()) valeurs.append(v);
  }
  EXPECT_EQ(valeurs, cas.valeurs);
  for (std::size_t r = 0; r < cas.erreurs.size(); ++r) {
    const QModelIndex i = m.index(static_cast<int>(r), cas.colonne);
    EXPECT_EQ(i.data(ModeleEntreesSorties::RoleErreur).toBool(), cas.erreurs[r]) << r;
    if (cas.erreurs[r]) {
      EXPECT_EQ(fond(i), QColor(255, 0, 0)) << r;
      EXPECT_EQ(encre(i), QColor(255, 255, 0)) << r;
    }
  }
  EXPECT_EQ(m.headerData(cas.colonne, Qt::Horizontal, ModeleEntreesSorties::RoleCompte).toInt(), cas.compte);
}

// MissingCouplet: couplet 1 leads to 4 with no couplet 3, and only row 3, the last row of couplet
// 2 before the gap, is flagged, with a count of 1. AboveMaxiCountsTwice flags both rows and counts
// 2. CommentsCloseUp: the comment line leaves no empty row between couplets 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableEntreesSorties,
    ::testing::Values(
        CasColonne{"CoupletsOneToFourLien",
                   {"1,2 $ a", "1,3 $ b", "2,4 $ c", "2,0 $ d $ N", "3,0 $ e $ N", "3,0 $ f $ N", "4,0 $ g $ N",
                    "4,0 $ h $ N"},
                   0,
                   {"1", "1", "2", "2", "3", "3", "4", "4"},
                   std::vector<bool>(8, false),
                   0},
        CasColonne{"CoupletsOneToFourVers",
                   {"1,2 $ a", "1,3 $ b", "2,4 $ c", "2,0 $ d $ N", "3,0 $ e $ N", "3,0 $ f $ N", "4,0 $ g $ N",
                    "4,0 $ h $ N"},
                   1,
                   {"2", "3", "4"},
                   {false, false, false},
                   0},
        CasColonne{"MissingCouplet",
                   {"1,2 $ a", "1,4 $ b", "2,0 $ c $ N", "2,0 $ d $ N", "4,0 $ e $ N", "4,0 $ f $ N"},
                   0,
                   {"1", "1", "2", "2", "4", "4"},
                   {false, false, false, true, false, false},
                   1},
        CasColonne{"AboveMaxiCountsTwice", {"5,0 $ a $ N", "150,0 $ b $ N"}, 0, {"5", "150"}, {true, true}, 2},
        CasColonne{"CommentsCloseUp", {"1,2 $ a", "Rem milieu", "2,0 $ b $ N"}, 0, {"1", "2"}, {false, false}, 0}),
    [](const ::testing::TestParamInfo<CasColonne>& i) { return std::string(i.param.nom); });

TEST_F(Fenetre, TableHeadingsCountsAndFinishedCells) {
  // Four columns, a Lien and Vers pair for the main key and one for sub-key 2; the first two
  // headers both carry the main key's title.
  extraire({"00,1 $ z", "1,0 $ a $ N", "CS2,0 $ Deux", "1,0 $ b $ N"});
  const ModeleEntreesSorties& m = *fenetre.modeleEntreesSorties();
  ASSERT_EQ(m.columnCount(), 4);
  EXPECT_EQ(m.headerData(0, Qt::Horizontal, ModeleEntreesSorties::RoleTitre).toString(),
            QStringLiteral("0] Début de la clé"));
  EXPECT_EQ(m.headerData(1, Qt::Horizontal, ModeleEntreesSorties::RoleTitre).toString(),
            QStringLiteral("0] Début de la clé"));
  EXPECT_EQ(m.headerData(2, Qt::Horizontal, ModeleEntreesSorties::RoleTitre).toString(), QStringLiteral("2] 2 / Deux"));
  EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Lien"));
  EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vers"));
  // "00" is sorted as 0: it reads "Terminé" on the colour of the lines ending on a name.
  const QModelIndex termine = m.index(0, 0);
  EXPECT_EQ(termine.data().toString(), QStringLiteral("Terminé"));
  EXPECT_EQ(fond(termine), QColor(0, 0, 255));
  EXPECT_EQ(encre(termine), QColor(Qt::black));
}

// Thirty couplets grow the grid to at least 33 rows; a smaller key keeps that many rows but
// empties their cells.
TEST_F(Fenetre, TableKeepsItsRowsAfterASmallerKey) {
  std::vector<std::string> grande;
  for (int i = 1; i <= 30; ++i) grande.push_back(std::to_string(i) + ",0 $ a $ N");
  extraire(grande);
  const std::size_t lignes = fenetre.modeleEntreesSorties()->nombreLignesGrille();
  EXPECT_GE(lignes, 33u);
  extraire({"1,0 $ a $ N"});
  EXPECT_EQ(fenetre.modeleEntreesSorties()->nombreLignesGrille(), lignes);
  EXPECT_EQ(fenetre.modeleEntreesSorties()->index(1, 0).data().toString(), QString());
}

// --- Tree and extract -------------------------------------------------------------------------

const std::vector<std::string> SixLignes = {"1,2 $ a",      "1,3 $ b",      "2,0 $ c $ N1",
                                            "2,0 $ d $ N2", "3,0 $ e $ N3", "3,0 $ f $ N4"};

// Texts of the children of parent in the given role, by default the line index each node stands
// for.
QStringList enfantsDe(const QAbstractItemModel& m, const QModelIndex& parent, int role = ModeleArbre::RoleLigne) {
  QStringList t;
  for (int r = 0; r < m.rowCount(parent); ++r) t.append(m.index(r, 0, parent).data(role).toString());
  return t;
}

TEST_F(Fenetre, TreeOfTheSixLineExampleStandsInTheShownOrder) {
  extraire(SixLignes);
  const ModeleArbre& m = *fenetre.modeleArbre();
  EXPECT_EQ(fenetre.PageControl1()->currentIndex(), 1);
  EXPECT_EQ(enfantsDe(m, {}), (QStringList{"1", "0"}));
  EXPECT_EQ(enfantsDe(m, m.index(1, 0)), (QStringList{"3", "2"}));
  EXPECT_EQ(enfantsDe(m, m.index(0, 0)), (QStringList{"5", "4"}));
  EXPECT_EQ(enfantsDe(m, {}, Qt::DisplayRole), (QStringList{"1", "1"}));
  EXPECT_EQ(m.nombreNoeuds(), 6u);
  EXPECT_TRUE(fenetre.Tree()->isExpanded(m.index(0, 0)));
  EXPECT_EQ(fenetre.lignes()->text(), QStringLiteral("Lignes prises en compte : 6 / 6"));
  EXPECT_EQ(fenetre.Commentaires()->text(), QStringLiteral("Commentaires : 0"));
  EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Extraction de arbolys"));
  EXPECT_EQ(fenetre.SousCle()->modele()->rowCount(), 6);
}

TEST_F(Fenetre, TitreCompletRebuildsTheTreeWithWholeLines) {
  extraire(SixLignes);
  // With full titles on, the roots show their whole lines instead of their indice.
  fenetre.Titrecomplet()->click();
  EXPECT_EQ(enfantsDe(*fenetre.modeleArbre(), {}, Qt::DisplayRole), (QStringList{"1,3 $ b", "1,2 $ a"}));
}

TEST_F(Fenetre, NodesShowPictureZeroAndTheirKindWhenSelected) {
  extraire({"1,2 $ a", "1,CS2 $ b", "2,0 $ c $ N", "2,0 $ d $ N", "CS2,0 $ Deux", "1,0 $ e $ N"});
  const ModeleArbre& m = *fenetre.modeleArbre();
  // Roots: line 1 (to a sub-key), line 0 (to couplet 2); under line 0 the two names.
  EXPECT_EQ(enfantsDe(m, {}, ModeleArbre::RoleImage), (QStringList{"1", "0"}));
  EXPECT_EQ(enfantsDe(m, m.index(1, 0), ModeleArbre::RoleImage), (QStringList{"2", "2"}));
  // Every icon shows picture 0 in the normal state and its own picture only when selected.
  for (int image = 0; image < ImagesArbre::Nombre; ++image) {
    const QIcon& icone = ImagesArbre::icone(image);
    EXPECT_EQ(icone.pixmap(16, QIcon::Normal).toImage(), ImagesArbre::image(0).toImage()) << image;
    EXPECT_EQ(icone.pixmap(16, QIcon::Selected).toImage(), ImagesArbre::image(image).toImage()) << image;
  }
}

TEST_F(Fenetre, ClickOnASubKeyShowsItsTreeAndExtract) {
  extraire({"1,0 $ a $ N", "CS2,0 $ Deux", "Rem voir", "1,2 $ b", "1,0 $ c $ N", "2,0 $ d $ N", "2,0 $ e $ N"});
  fenetre.show();
  laisserPasser();
  cliquer(fenetre.sousCles(), fenetre.sousCles()->model()->index(1, 0));
  EXPECT_EQ(fenetre.lignes()->text(), QStringLiteral("Lignes prises en compte : 4 / 4"));
  EXPECT_EQ(fenetre.Commentaires()->text(), QStringLiteral("Commentaires : 1"));
  EXPECT_EQ(fenetre.Label5()->text(), QStringLiteral("Extrait de la clé : 1] 2 / Deux"));
  EXPECT_EQ(fenetre.SousCle()->modele()->index(0).data().toString(), QStringLiteral("1,2 $ b"));
}

TEST_F(Fenetre, IndiceAboveMaxiSaysWhyTheTreeIsEmptyInTheWindowAndOffersToRaiseTheMaximum) {
  // The maximum is set to 99 and the key uses couplet 100, so the tree stays empty and the reason
  // is shown in the window rather than in a message box, even after an update and a new
  // activation.
  contexte.params.Maxi = 99;
  extraire({"1,100 $ a", "1,0 $ c $ M", "100,0 $ b $ N", "100,0 $ d $ O"});
  fenetre.show();
  laisserPasser();
  // Activations and updates again and again: never a message box.
  fenetre.MisejourClick();
  fenetre.FormActivate();
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty()) << BoiteMessage::textesMontres().join('|').toStdString();
  EXPECT_EQ(fenetre.modeleArbre()->rowCount(), 0);
  EXPECT_EQ(fenetre.SousCle()->modele()->rowCount(), 4);
  EXPECT_EQ(fenetre.lignes()->text(), QStringLiteral("Lignes prises en compte : 0 / 4"));
  EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Extraction de arbolys"));
  EXPECT_EQ(fenetre.PageControl1()->currentIndex(), 1);
  ASSERT_TRUE(fenetre.avisArbre()->isVisible());
  EXPECT_EQ(test::enfant<QLabel>(&fenetre, "texteAvisArbre")->text(),
            QStringLiteral("Attention erreur sur les renvois, supérieur au maximum à la valeur que vous avez annoncé\n"
                           "L'arbre est vide : le plus grand numéro de cette sous-clé (100) dépasse le maximum de "
                           "l'ordre « Les renvois » (99)."));
  auto* porter = test::enfant<QPushButton>(&fenetre, "porterMaxi");
  EXPECT_EQ(porter->text(), QStringLiteral("Porter le maximum à 100"));

  // Accepting the offer raises the context's maximum to 100, hides the notice and fills the tree,
  // still without a message box.
  porter->click();
  EXPECT_EQ(contexte.params.Maxi, 100);
  EXPECT_FALSE(fenetre.avisArbre()->isVisible());
  EXPECT_GT(fenetre.modeleArbre()->rowCount(), 0);
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
  fenetre.hide();
}

TEST_F(Fenetre, ANumberBeyondWhatTheMaximumCanTakeIsSaidWithoutTheOffer) {
  contexte.params.Maxi = 99;
  // Couplet 12000 is past the highest maximum the notice allows, 9999, so the notice says so and
  // the button to raise the maximum stays hidden.
  extraire({"1,12000 $ a", "1,0 $ c $ M", "12000,0 $ b $ N", "12000,0 $ d $ O"});
  fenetre.show();
  laisserPasser();
  ASSERT_TRUE(fenetre.avisArbre()->isVisible());
  EXPECT_TRUE(
      test::enfant<QLabel>(&fenetre, "texteAvisArbre")->text().endsWith(QStringLiteral("qui ne peut dépasser 9999.")));
  EXPECT_FALSE(test::enfant<QPushButton>(&fenetre, "porterMaxi")->isVisible());
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
  fenetre.hide();
}

}  // namespace
}  // namespace arbolys::ui
