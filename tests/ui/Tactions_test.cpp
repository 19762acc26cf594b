// The actions dialog, run offscreen: the catalogue, the pages bound to the engine's values,
// the working order list and the two modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "Enfant.h"
#include "core/actions/CatalogueActions.h"
#include "core/actions/EtatActions.h"
#include "ui/actions/PagesActions.h"
#include "ui/actions/Tactions.h"
#include "ui/common/Conversion.h"
#include "ui/dialogs/BoiteMessage.h"

using arbolys::EtatActions;
using arbolys::ui::BoiteMessage;
using arbolys::ui::PagesActions;
using arbolys::ui::Tactions;
using arbolys::ui::versCp1252;
using arbolys::ui::test::enfant;

namespace {

// Each test gets its own engine state and a dialog bound to it. `etat` must stay declared before
// `dlg`, because members are built in declaration order and `dlg{etat}` would otherwise take a
// reference to a state not yet constructed.
class TactionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the recorded messages so `textesMontres()` in a test holds only what that test
    // caused.
    BoiteMessage::effacer();
    // Test mode is what lets `ouvrir` work without blocking: it queues answer 2 and expects
    // `executer()` to return it at once. Only the correction test turns it off, to run a real
    // modal loop.
    Tactions::activerModeTest(true);
  }

  // Prepares the dialog as the main window opens it, then shows it without waiting.
  void ouvrir(const QString& mode, const QStringList& liste, int selection) {
    // Any mode text other than "Correction", such as "Ajouter", opens the dialog in add mode.
    dlg.fixerMode(mode == QStringLiteral("Correction") ? Tactions::Mode::Correction : Tactions::Mode::Ajout);
    // A selection of -1 means no row of the working list is chosen; `ouvrir(..., 0)` later reads
    // back `selectionOrdres() == 0`.
    dlg.fixerListePrincipale(liste, selection);
    Tactions::ajouterReponse(2);
    // The queued 2 comes straight back, so the dialog is prepared but not yet shown.
    ASSERT_EQ(dlg.executer(), 2);
    // It is shown explicitly and waited for, because the mouse helpers need real geometry:
    // `visualItemRect` is meaningless on a window never exposed.
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  }

  // Returns nullptr when no button has that object name; `cliquer` turns that into a failure that
  // names the missing button.
  QPushButton* bouton(const char* nom) const { return dlg.findChild<QPushButton*>(QLatin1String(nom)); }
  void cliquer(const char* nom) {
    QPushButton* b = bouton(nom);
    // An ASSERT inside a void helper ends only the helper, but the failure is still recorded
    // against the test.
    ASSERT_NE(b, nullptr) << nom;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The widgets as the dialog names them.
  QTreeWidget* arbre() const { return enfant<QTreeWidget>(&dlg, QStringLiteral("TreeView1")); }
  // The working order list whose contents `dlg.ordres()` reports.
  QListWidget* listeOrdres() const { return enfant<QListWidget>(&dlg, QStringLiteral("ordres")); }
  // One page per action; `pageVisible()` reports its object name, such as "P6".
  QStackedWidget* onglets() const { return enfant<QStackedWidget>(&dlg, QStringLiteral("Onglets")); }
  // The "Rien" label is shown in place of a page when no action is chosen, for example after
  // clicking a group node.
  QLabel* rien() const { return enfant<QLabel>(&dlg, QStringLiteral("Rien")); }
  // Clicking this label parses the text given to `fixerACorriger`, as
  // `AParseRefreshesTheFieldsAndThePage` does.
  QLabel* labelACorriger() const { return enfant<QLabel>(&dlg, QStringLiteral("a_corriger")); }
  QSpinBox* nombre(const char* nom) const { return enfant<QSpinBox>(&dlg, QLatin1String(nom)); }
  QButtonGroup* choix(const char* nom) const { return dlg.findChild<QButtonGroup*>(QLatin1String(nom)); }
  // The tree node at a depth-first index.
  QTreeWidgetItem* noeud(int index) const {
    // `QTreeWidgetItemIterator` walks in pre-order and includes collapsed children, so an index is
    // stable whatever is expanded. For example, `noeud(0)` is "Corrections" and its third child is
    // `noeud(14)`. Past the last node the helper returns nullptr.
    int i = 0;
    for (QTreeWidgetItemIterator it(arbre()); *it; ++it)
      if (i++ == index) return *it;
    return nullptr;
  }

  void cliquerItem(QTreeWidgetItem* item) {
    QTreeWidget* a = arbre();
    // Scrolls first so the item lies inside the viewport; a click at the centre of an off-screen
    // rectangle would miss it.
    a->scrollToItem(item);
    // `visualItemRect` is in viewport coordinates, so the click is sent to the viewport, not the
    // tree widget itself.
    QTest::mouseClick(a->viewport(), Qt::LeftButton, {}, a->visualItemRect(item).center());
  }
  void cliquerNoeud(int index) { cliquerItem(noeud(index)); }
  void cliquerOrdre(int ligne) {
    QListWidget* liste = listeOrdres();
    // No scrolling here: the working lists in these tests have only a few rows.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
  }
  QLineEdit* texte(const char* nom) const { return enfant<QLineEdit>(&dlg, QLatin1String(nom)); }
  QString pageVisible() const { return onglets()->currentWidget()->objectName(); }
  // `isVisibleTo(&dlg)` asks whether the label would be visible with the dialog shown, so it also
  // answers before `show()`.
  bool rienVisible() const { return rien()->isVisibleTo(&dlg); }

  EtatActions etat;
  Tactions dlg{etat};
};

// --- Structure ---

// The eighteen first actions in their groups (nodes 0..22), then a group "Clés publiées" with a
// leaf for every action added after them, in the table's order: one leaf per action.
TEST_F(TactionsTest, FixedSizeWindowWithOneLeafPerAction) {
  namespace cat = arbolys::catalogue;
  // The first eighteen actions sit in fixed groups; every action numbered 18 or more goes under
  // "Clés publiées".
  constexpr int Premieres = 18;
  EXPECT_EQ(dlg.size(), QSize(797, 621));
  int noeuds = 0;
  // One counter per action, so both a missing leaf and a duplicated leaf show up as a count other
  // than 1.
  QList<int> feuilles(cat::NombreActions, 0);
  for (QTreeWidgetItemIterator it(arbre()); *it; ++it) {
    ++noeuds;
    // Leaves carry their action number in `UserRole`; group nodes carry a negative value and are
    // only counted as nodes.
    const int action = (*it)->data(0, Qt::UserRole).toInt();
    if (action >= 0) {
      ASSERT_LT(action, cat::NombreActions);
      ++feuilles[action];
      EXPECT_EQ((*it)->text(0), arbolys::ui::versQString(cat::libelleCatalogue(action))) << action;
    }
  }
  // The node count is 23 for the first actions and their groups, plus 1 for "Clés publiées", plus
  // one leaf per later action. Nodes 24 and 25 exist, so with exactly two later actions the total
  // would be 23 + 1 + 2 = 26.
  EXPECT_EQ(noeuds, 23 + 1 + (cat::NombreActions - Premieres));
  for (int action = 0; action < cat::NombreActions; ++action) EXPECT_EQ(feuilles[action], 1) << action;
  EXPECT_EQ(noeud(0)->text(0), QStringLiteral("Corrections"));
  // Node 14 is the third child of node 0, so the first two children with their subtrees fill nodes
  // 1 to 13.
  EXPECT_EQ(noeud(0)->child(2), noeud(14));
  EXPECT_EQ(noeud(15)->text(0), QStringLiteral("Numérotation & paramètres"));
  EXPECT_EQ(noeud(12)->text(0), QStringLiteral("Si avant le n° caractère de la ligne"));
  EXPECT_EQ(noeud(22)->parent(), noeud(19));
  EXPECT_EQ(noeud(23)->text(0), QStringLiteral("Clés publiées"));
  EXPECT_EQ(noeud(23)->parent(), nullptr);
  EXPECT_EQ(noeud(23)->childCount(), cat::NombreActions - Premieres);
  EXPECT_EQ(noeud(24)->text(0), QStringLiteral("Tableau de couplets"));
  EXPECT_EQ(noeud(25)->text(0), QStringLiteral("Couplets en texte"));
  // Group nodes need an icon as well as leaves.
  for (int i = 0; i < noeuds; ++i) EXPECT_FALSE(noeud(i)->icon(0).isNull()) << i;
  for (const char* nom :
       {"Ajoute", "inserrer", "corrige", "va_debut", "Haut", "Efface", "Bas", "va_fin", "Ok", "Annuler"})
    EXPECT_NE(bouton(nom), nullptr) << nom;
  EXPECT_EQ(bouton("Ajoute")->text(), QStringLiteral("Ajoute cette action"));
  // As the default button, "Ajoute" is what Enter triggers.
  EXPECT_TRUE(bouton("Ajoute")->isDefault());
  EXPECT_EQ(rien()->text(), QStringLiteral("Le choix n'est pas valide"));
}

TEST_F(TactionsTest, PagesWithoutParametersAndInertChecks) {
  // Page 16 carries no fields, only the "Pas d'option" label.
  QWidget* p16 = onglets()->widget(16);
  bool pasDOption = false;
  for (QLabel* l : p16->findChildren<QLabel*>())
    pasDOption |= l->text() == QStringLiteral("Pas d'option pour cette action");
  EXPECT_TRUE(pasDOption);
  // On pages 0 and 17 every check box is disabled and serves only as display. All are checked
  // except the one labelled "Action" on page 17.
  for (int page : {0, 17}) {
    for (QCheckBox* c : onglets()->widget(page)->findChildren<QCheckBox*>()) {
      EXPECT_FALSE(c->isEnabled());
      EXPECT_EQ(c->isChecked(), !(page == 17 && c->text() == QStringLiteral("Action"))) << page;
    }
  }
}

// --- Add mode ---

TEST_F(TactionsTest, OpeningToAddWithoutACurrentAction) {
  // Selection 0 on a one-line list, checked below to be kept as is.
  ouvrir(QStringLiteral("Ajouter"), {QStringLiteral("Supprimer(#)")}, 0);
  EXPECT_TRUE(rienVisible());
  // Opening without a click leaves no current action (-1), so no page, no result and the "Rien"
  // label.
  EXPECT_EQ(etat.actionCourante, -1);
  EXPECT_TRUE(dlg.resultat().isEmpty());
  EXPECT_TRUE(noeud(9)->isExpanded());
  EXPECT_EQ(dlg.ordres(), QStringList{QStringLiteral("Supprimer(#)")});
  EXPECT_EQ(dlg.selectionOrdres(), 0);
  EXPECT_TRUE(bouton("Ok")->isVisibleTo(&dlg));
}

// One case: a depth-first tree index and the order that clicking it then "Ajoute" must produce.
struct CasAjout {
  int noeud;
  const char* ordre;
};

// Inherits the fixture's helpers and adds a `CasAjout` parameter.
class AjoutApresUneFeuille : public TactionsTest, public ::testing::WithParamInterface<CasAjout> {};

TEST_P(AjoutApresUneFeuille, AddsTheOrderComposedWithTheCurrentValues) {
  // With no selection, "Ajoute" appends after the existing "A".
  ouvrir(QStringLiteral("Ajouter"), {QStringLiteral("A")}, -1);
  cliquerNoeud(GetParam().noeud);
  EXPECT_FALSE(rienVisible());
  cliquer("Ajoute");
  // The order is the action name with its parameters in parentheses, taken from the engine's
  // starting values. For example node 10 gives "Remplacement simple(1^ - zorel - )".
  EXPECT_EQ(dlg.ordres(), (QStringList{QStringLiteral("A"), QString::fromUtf8(GetParam().ordre)}));
}

INSTANTIATE_TEST_SUITE_P(Leaves, AjoutApresUneFeuille,
                         ::testing::Values(CasAjout{8, "Supprime les lignes vides()"},
                                           CasAjout{10, "Remplacement simple(1^ - zorel - )"},
                                           CasAjout{13, "Remplace si en fin de ligne(1^ - zorel - ^0)"},
                                           CasAjout{17, "Les renvois(... ^99^1)"}));

// The actions added after the eighteen: their leaf opens their page and adds their order.
TEST_F(TactionsTest, LeavesOfTheLaterActionsOpenTheirPageAndAddTheirOrder) {
  namespace cat = arbolys::catalogue;
  ouvrir(QStringLiteral("Ajouter"), {QStringLiteral("A")}, -1);
  QStringList attendu{QStringLiteral("A")};
  for (QTreeWidgetItemIterator it(arbre()); *it; ++it) {
    const int action = (*it)->data(0, Qt::UserRole).toInt();
    // Skips the groups (negative values) and the eighteen first actions, leaving only the leaves
    // under "Clés publiées".
    if (action < 18) continue;
    cliquerItem(*it);
    EXPECT_FALSE(rienVisible()) << action;
    // Each later action has its own page named "P" followed by its number, such as "P18".
    EXPECT_EQ(pageVisible(), QStringLiteral("P%1").arg(action));
    EXPECT_EQ(dlg.resultat(), arbolys::ui::versQString(cat::nomOrdre(action)));
    cliquer("Ajoute");
    // Whatever `ordreCompose()` returns is what "Ajoute" must have appended. The check below only
    // constrains its prefix, and the final comparison its position in the list.
    attendu.append(dlg.ordreCompose());
    EXPECT_TRUE(attendu.back().startsWith(dlg.resultat() + QLatin1Char('('))) << attendu.back().toStdString();
  }
  EXPECT_EQ(dlg.ordres(), attendu);
  // With the values the program starts with.
  EXPECT_EQ(attendu[1], QStringLiteral("Tableau de couplets(\t^\")"));
  EXPECT_EQ(attendu[2], QStringLiteral("Couplets en texte(0^0)"));
}

TEST_F(TactionsTest, AChosenGroupMakesTheThreeButtonsInert) {
  const QStringList liste{QStringLiteral("A"), QStringLiteral("B")};
  ouvrir(QStringLiteral("Ajouter"), liste, 1);
  // Node 1 is a group inside "Corrections"; node 15 is the group "Numérotation & paramètres".
  for (int groupe : {1, 15}) {
    cliquerNoeud(groupe);
    // None of the three buttons may change the list while a group is chosen.
    for (const char* nom : {"Ajoute", "inserrer", "corrige"}) cliquer(nom);
    EXPECT_EQ(dlg.ordres(), liste) << groupe;
    EXPECT_TRUE(rienVisible());
    EXPECT_TRUE(dlg.resultat().isEmpty());
  }
}

TEST_F(TactionsTest, InsertsBeforeTheSelectionOrAtTheEndWithoutOne) {
  ouvrir(QStringLiteral("Ajouter"), {QStringLiteral("A"), QStringLiteral("B")}, -1);
  cliquerNoeud(8);
  // No row is selected, so insertion falls back to appending at the end.
  cliquer("inserrer");
  EXPECT_EQ(dlg.ordres(), (QStringList{"A", "B", "Supprime les lignes vides()"}));
  // Row 1 ("B") is selected, so the next insertion lands before it, at index 1.
  listeOrdres()->setCurrentRow(1);
  cliquerNoeud(2);
  cliquer("inserrer");
  EXPECT_EQ(dlg.ordres(), (QStringList{"A", "Supprime les espaces()", "B", "Supprime les lignes vides()"}));
}

TEST_F(TactionsTest, CorrigeReplacesTheChosenOrder) {
  ouvrir(QStringLiteral("Ajouter"), {QStringLiteral("A"), QStringLiteral("Supprimer(#)")}, -1);
  // Clicking an order parses it: "Supprimer(#)" opens page P5 and puts "#" in the Supprime field.
  // It also selects row 1, which "corrige" then overwrites.
  cliquerOrdre(1);
  EXPECT_EQ(pageVisible(), QStringLiteral("P5"));
  EXPECT_EQ(texte("Supprime")->text(), QStringLiteral("#"));
  texte("Supprime")->setText(QStringLiteral("%"));
  cliquer("corrige");
  EXPECT_EQ(dlg.ordres(), (QStringList{"A", "Supprimer(%)"}));
  EXPECT_TRUE(dlg.isVisible());  // add mode: the dialog stays open
}

// One list-button case: the button name, the selection on opening, the expected list and the
// selection expected afterwards.
struct CasListe {
  const char* bouton;
  int selection;
  QStringList attendu;
  int selectionAttendue;
};

class BoutonsDeLaListe : public TactionsTest, public ::testing::WithParamInterface<CasListe> {};

TEST_P(BoutonsDeLaListe, MoveOrDeleteTheChosenOrder) {
  const CasListe& cas = GetParam();
  ouvrir(QStringLiteral("Ajouter"), {"a", "b", "c"}, cas.selection);
  cliquer(cas.bouton);
  EXPECT_EQ(dlg.ordres(), cas.attendu);
  EXPECT_EQ(dlg.selectionOrdres(), cas.selectionAttendue);
  // After every button, including those that change nothing, focus goes back to the list.
  EXPECT_TRUE(listeOrdres()->hasFocus());
}

// Edge cases traced in the cases below. "Haut" on row 0 changes nothing and clears the selection
// (-1). "Haut" with no selection selects the last row (2). "Bas" with no selection selects row 0.
// "Efface" on the last row leaves the new last row (1) selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoutonsDeLaListe,
    ::testing::Values(CasListe{"va_debut", -1, {"a", "b", "c"}, 0}, CasListe{"va_debut", 2, {"c", "a", "b"}, 0},
                      CasListe{"Haut", 0, {"a", "b", "c"}, -1}, CasListe{"Haut", 2, {"a", "c", "b"}, 1},
                      CasListe{"Haut", -1, {"a", "b", "c"}, 2}, CasListe{"Bas", -1, {"a", "b", "c"}, 0},
                      CasListe{"Bas", 0, {"b", "a", "c"}, 1}, CasListe{"Bas", 2, {"a", "b", "c"}, 2},
                      CasListe{"va_fin", -1, {"a", "b", "c"}, 2}, CasListe{"va_fin", 0, {"b", "c", "a"}, 2},
                      CasListe{"Efface", 1, {"a", "c"}, 1}, CasListe{"Efface", 2, {"a", "b"}, 1},
                      CasListe{"Efface", -1, {"a", "b", "c"}, -1}));

// --- Correction mode ---

TEST_F(TactionsTest, CorrectionModeWritesTheOrderAndClosesWithOne) {
  const QStringList liste{QStringLiteral("Supprimer(#)"), QStringLiteral("Numérotation(0^.)")};
  // The order to correct is parsed before the mode is set; `a_corrigerClick` reports whether the
  // parse succeeded, as the bad-number test shows by reading false.
  dlg.fixerACorriger(liste[1]);
  ASSERT_TRUE(dlg.a_corrigerClick());
  dlg.fixerMode(Tactions::Mode::Correction);
  // Row 1 is the order that "corrige" will overwrite.
  dlg.fixerListePrincipale(liste, 1);

  // With test mode off, `executer()` runs a real modal loop. The zero-delay timer below fires
  // inside that loop, while the dialog is modal.
  Tactions::activerModeTest(false);
  bool verifie = false;
  // The checks must run inside the loop, because in correction mode the dialog locks the tree, the
  // list and the list buttons only while it runs.
  QTimer::singleShot(0, &dlg, [&] {
    EXPECT_FALSE(arbre()->isEnabled());
    EXPECT_FALSE(listeOrdres()->isEnabled());
    for (const char* nom : {"va_debut", "Haut", "Efface", "Bas", "va_fin", "Ajoute", "inserrer"})
      EXPECT_FALSE(bouton(nom)->isEnabled()) << nom;
    EXPECT_FALSE(bouton("Ok")->isVisible());
    EXPECT_FALSE(noeud(15)->isExpanded());
    EXPECT_EQ(pageVisible(), QStringLiteral("P6"));
    texte("Separateur")->setText(QStringLiteral("-"));
    verifie = true;
    // In correction mode "corrige" writes the order and closes the dialog with result 1, which
    // ends `executer()`.
    QTest::mouseClick(bouton("corrige"), Qt::LeftButton);
  });
  const int resultat = dlg.executer();
  // Restored as soon as the loop returns, before any assertion can end the test.
  Tactions::activerModeTest(true);

  // Guards against the loop ending before the timer fired, which would silently skip every check
  // inside the lambda.
  EXPECT_TRUE(verifie);
  EXPECT_EQ(resultat, 1);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.ordres()[1], QStringLiteral("Numérotation(0^-)"));
  // `resultat()` holds the action name and `parametres()` the text between the parentheses.
  EXPECT_EQ(dlg.resultat() + "(" + dlg.parametres() + ")", QStringLiteral("Numérotation(0^-)"));
}

// --- Fields and parameters ---

TEST_F(TactionsTest, AFieldChangedThenCancelKeepsItsValue) {
  ouvrir(QStringLiteral("Ajouter"), {}, -1);
  // Node 10 is "Remplacement simple", whose page holds the Par2 field.
  cliquerNoeud(10);
  QLineEdit* par = texte("Par2");
  par->selectAll();
  par->insert(QStringLiteral("œ"));  // the test keyboard only types ASCII
  QTest::keyClicks(par, QStringLiteral("uf"));
  // Fields write to the engine state as they are edited, converted with `versCp1252`, without
  // waiting for Ok.
  EXPECT_EQ(etat.parametres.Par2, versCp1252(QStringLiteral("œuf")));
  // This row exists only in the dialog's list; the reopening below passes an empty list and
  // expects an empty one.
  listeOrdres()->addItem(QStringLiteral("perdu"));
  cliquer("Annuler");
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  // Cancel does not roll back the engine: the edited value stays.
  EXPECT_EQ(etat.parametres.Par2, versCp1252(QStringLiteral("œuf")));

  // The next run composes with it, and the next showing displays it.
  etat.actionCourante = 0;
  // Composes the parameter text for action 0 from the current values; "1^œuf" shows the edited
  // Par2 taken into it.
  etat.V_parametresClick();
  EXPECT_EQ(etat.parametresTexte, versCp1252(QStringLiteral("1^œuf")));
  ouvrir(QStringLiteral("Ajouter"), {}, -1);
  EXPECT_EQ(texte("Par2")->text(), QStringLiteral("œuf"));
  EXPECT_TRUE(dlg.ordres().isEmpty());
}

TEST_F(TactionsTest, NumberFieldsAndChoicesWriteBoundedValues) {
  // Number fields are bound before the dialog is ever shown; no `ouvrir` is needed.
  QSpinBox* maxi = nombre("Maxi");
  EXPECT_EQ(maxi->minimum(), 1);
  EXPECT_EQ(maxi->maximum(), 9999);
  // The spin box clamps to its range 1..9999, so 20000 reaches the engine as 9999.
  maxi->setValue(20000);
  EXPECT_EQ(etat.parametres.Maxi, 9999);
  // DebutNbCar accepts negative values such as -3.
  nombre("DebutNbCar")->setValue(-3);
  EXPECT_EQ(etat.parametres.DebutNbCar, -3);
  // The button's id in the group is the value written, here 4.
  choix("Formatindice")->button(4)->click();
  EXPECT_EQ(etat.parametres.Formatindice, 4);
}

TEST_F(TactionsTest, AParseRefreshesTheFieldsAndThePage) {
  ouvrir(QStringLiteral("Ajouter"), {}, -1);
  dlg.fixerACorriger(QStringLiteral("Pas de numéro au début(-1^*)"));
  // A mouse click on the label does the same as `a_corrigerClick`. "(-1^*)" selects node 22, shows
  // P1 and puts "*" in debut, and -1 leaves no SiPasNb button checked.
  QTest::mouseClick(labelACorriger(), Qt::LeftButton);
  EXPECT_EQ(pageVisible(), QStringLiteral("P1"));
  EXPECT_FALSE(rienVisible());
  EXPECT_EQ(arbre()->currentItem(), noeud(22));
  EXPECT_EQ(texte("debut")->text(), QStringLiteral("*"));
  EXPECT_EQ(choix("SiPasNb")->checkedButton(), nullptr);

  // A run parses orders between two showings; the fields follow.
  etat.analyser(versCp1252(QStringLiteral("Sous clé(Intitulé^SC)")));
  ouvrir(QStringLiteral("Ajouter"), {}, -1);
  EXPECT_EQ(texte("Est")->text(), QStringLiteral("Intitulé"));
  EXPECT_EQ(texte("Devient")->text(), QStringLiteral("SC"));
}

TEST_F(TactionsTest, ABadWholeNumberShowsTheMessageAndLosesNothing) {
  // Known values set beforehand so the test can show that a failed parse leaves them untouched.
  etat.parametres.fixerFormatindice(2);
  etat.parametres.Separateur = "/";
  dlg.fixerACorriger(QStringLiteral("Numérotation(x^.)"));
  // "x" is not a whole number: the parse fails and shows one message naming the bad text.
  EXPECT_FALSE(dlg.a_corrigerClick());
  EXPECT_EQ(BoiteMessage::textesMontres(), QStringList{QStringLiteral("'x' n'est pas une valeur entière correcte")});
  // The page still switches to P6, but its fields keep the earlier values.
  EXPECT_EQ(pageVisible(), QStringLiteral("P6"));
  EXPECT_EQ(choix("Formatindice")->checkedId(), 2);
  EXPECT_EQ(texte("Separateur")->text(), QStringLiteral("/"));
  EXPECT_EQ(etat.parametres.Formatindice, 2);

  // The same order clicked in the working list: one message, nothing changed.
  BoiteMessage::effacer();
  ouvrir(QStringLiteral("Ajouter"), {QStringLiteral("Numérotation(y^.)")}, -1);
  cliquerOrdre(0);
  EXPECT_EQ(BoiteMessage::textesMontres(), QStringList{QStringLiteral("'y' n'est pas une valeur entière correcte")});
  EXPECT_EQ(etat.parametres.Formatindice, 2);
  // A failed parse from the list leaves the list unchanged.
  EXPECT_EQ(dlg.ordres(), QStringList{QStringLiteral("Numérotation(y^.)")});
}

TEST_F(TactionsTest, TheRenvoisSentenceFollowsTheMarker) {
  // The sentence quotes the renvois marker and is rebuilt whenever the marker changes, whether by
  // typing or by a parse.
  QLabel* phrase = enfant<QLabel>(&dlg, QStringLiteral("Label19"));
  EXPECT_EQ(phrase->text(), QStringLiteral("Si la ligne ne contient pas le texte \"... \" et finit par un nombre, "
                                           "précédé d'un espace."));
  texte("renvois")->setText(QStringLiteral("voir "));
  EXPECT_EQ(phrase->text(), QStringLiteral("Si la ligne ne contient pas le texte \"voir \" et finit par un nombre, "
                                           "précédé d'un espace."));
  // The first parameter "-->" becomes the marker.
  dlg.fixerACorriger(QStringLiteral("Les renvois(-->^99^1)"));
  dlg.a_corrigerClick();
  EXPECT_EQ(phrase->text(), QStringLiteral("Si la ligne ne contient pas le texte \"-->\" et finit par un nombre, "
                                           "précédé d'un espace."));
}

TEST_F(TactionsTest, TheTabulationButtonsAddATab) {
  // Each tab button appends a tab to its own field.
  for (const auto& [boutonTab, champ] :
       {std::pair{"TabI", "debutI"}, std::pair{"SpeedButton4", "debutD"}, std::pair{"SpeedButton5", "Supprime"}}) {
    const QString avant = texte(champ)->text();
    cliquer(boutonTab);
    EXPECT_EQ(texte(champ)->text(), avant + QLatin1Char('\t')) << champ;
  }
  // debutI reads "(\t", so it started as "(". Supprime reads "\t", so it started empty. Both
  // values reached the engine through the fields.
  EXPECT_EQ(etat.parametres.debutI, "(\t");
  EXPECT_EQ(etat.parametres.Supprime, "\t");
}

// `contexte` 0 means F1 on that field must emit no help request.
struct CasAide {
  const char* champ;
  int contexte;
};

class AideDesChamps : public TactionsTest, public ::testing::WithParamInterface<CasAide> {};

TEST_P(AideDesChamps, F1GivesTheContextOfTheField) {
  QSignalSpy espion(&dlg, &Tactions::aideDemandee);
  QWidget* champ = enfant<QWidget>(&dlg, QLatin1String(GetParam().champ));
  ASSERT_NE(champ, nullptr);
  // F1 on a field emits `aideDemandee` with that field's help context; several fields share a
  // context, such as Est and Devient with 6.
  QTest::keyClick(champ, Qt::Key_F1);
  if (GetParam().contexte == 0) {
    EXPECT_EQ(espion.count(), 0);
  } else {
    ASSERT_EQ(espion.count(), 1);
    EXPECT_EQ(espion.at(0).at(0).toInt(), GetParam().contexte);
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, AideDesChamps,
                         ::testing::Values(CasAide{"Remplacer2", 2}, CasAide{"parfin", 2}, CasAide{"DebutNbCar", 2},
                                           CasAide{"debut", 3}, CasAide{"tabulation", 4}, CasAide{"FinD", 5},
                                           CasAide{"Est", 6}, CasAide{"Devient", 6}, CasAide{"Supprime", 7},
                                           CasAide{"Separateur", 8}, CasAide{"Com", 0}));

}  // namespace
