// The document model without any window: the run, the sort, the renumbering, the check, the
// open and clear commands, hand edits, and their undo and redo.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/report/QuestionsScriptees.h"
#include "core/run/Lancement.h"
#include "ui/app/Atelier.h"
#include "ui/common/Conversion.h"

namespace arbolys::ui {
namespace {

// The source form of a key: a couplet number, the lead's text, a tab, then either the next
// couplet's number or a name.
const arbolys::Cle Source{"1 Feuilles opposees\t2", "1 Feuilles alternes\tRosa", "2 Fleurs bleues\tViola",
                          "2 Fleurs jaunes\tBellis"};
// What a run gives for Source: "number,next couplet $ text", with 0 as next couplet and the name
// appended when the lead ends on a name; so "1 Feuilles alternes\tRosa" becomes "1,0 $ Feuilles
// alternes $ Rosa".
const arbolys::Cle Transformee{"1,2 $ Feuilles opposees", "1,0 $ Feuilles alternes $ Rosa",
                               "2,0 $ Fleurs bleues $ Viola", "2,0 $ Fleurs jaunes $ Bellis"};
// Leads out of order and a couplet numbered 3 with no couplet 2: sorting and renumbering both
// change it.
const arbolys::Cle Desordre{"1,3 $ Feuilles opposees", "1,0 $ Feuilles alternes $ Poa", "3,0 $ c $ Viola",
                            "3,0 $ d $ Rosa"};

// Each test gets a fresh Atelier, so no undo history or document state carries over from one test
// to the next.
class AtelierTest : public ::testing::Test {
 protected:
  // The model's order list starts as the predefined orders, converted to Qt strings; the last test
  // replaces its first entry.
  void SetUp() override { atelier.fixerOrdres(versQStringList(arbolys::OrdresPredefinis())); }

  Atelier atelier;
  // Handed to every lancer call; no test queues anything in it.
  arbolys::QuestionsScriptees questions;
};

// A run leaves the source as it was, fills the transformed key, marks it changed and writes a
// history into the report, and the whole run is a single undo step: one undo empties the
// transformed key, one redo brings it back.
TEST_F(AtelierTest, RunReadsTheModelAndGivesItsKeyBackAsOneUndoStep) {
  atelier.ouvrirSource(Source, QStringLiteral("/tmp/cle.txt"));
  const arbolys::ResultatLancement r = atelier.lancer(questions);
  ASSERT_TRUE(r.syntaxeCorrecte());
  EXPECT_EQ(atelier.transformee().lignes(), Transformee);
  EXPECT_TRUE(atelier.transformee().modifie());
  EXPECT_EQ(atelier.source().lignes(), Source);
  EXPECT_GT(atelier.rapport().historique.nombreLignes(), 0U);

  atelier.annulations().undo();
  EXPECT_TRUE(atelier.transformee().estVide());
  atelier.annulations().redo();
  EXPECT_EQ(atelier.transformee().lignes(), Transformee);
}

TEST_F(AtelierTest, SortAndRenumberChangeTheTransformedKeyAndUndoGivesItBack) {
  // A key opened as already transformed matches the file, so it starts unchanged.
  atelier.ouvrirTransformee(Desordre, QStringLiteral("/tmp/cle.cle"));
  EXPECT_FALSE(atelier.transformee().modifie());  // as on disk

  // Within couplet 1 the lead "1,0" now comes before "1,3"; the couplet 3 leads keep their order.
  atelier.trier();
  EXPECT_EQ(atelier.transformee().lignes(), (arbolys::Cle{"1,0 $ Feuilles alternes $ Poa", "1,3 $ Feuilles opposees",
                                                          "3,0 $ c $ Viola", "3,0 $ d $ Rosa"}));
  EXPECT_TRUE(atelier.transformee().modifie());

  // No error is returned; couplet 3 becomes 2 because there was no couplet 2, and the lead that
  // pointed to 3 now points to 2.
  EXPECT_TRUE(atelier.renumeroter().empty());
  EXPECT_EQ(atelier.transformee().lignes(), (arbolys::Cle{"1,0 $ Feuilles alternes $ Poa", "1,2 $ Feuilles opposees",
                                                          "2,0 $ c $ Viola", "2,0 $ d $ Rosa"}));

  // Each command is its own step, undone in reverse order; the changed flag follows the undo
  // position, so it clears again once the lines equal what was opened.
  atelier.annulations().undo();  // the renumbering
  atelier.annulations().undo();  // the sort
  EXPECT_EQ(atelier.transformee().lignes(), Desordre);
  // Back to what was opened: nothing to save.
  EXPECT_FALSE(atelier.transformee().modifie());
}

// "sans numero" has no couplet number; both commands report that one error, and renumbering leaves
// the lines alone without pushing any undo step.
TEST_F(AtelierTest, CheckAndRenumberReportSyntaxErrorsWithoutChangingTheKey) {
  const arbolys::Cle fautive{"1,2 $ Feuilles opposees", "sans numero", "2,0 $ a $ Rosa"};
  atelier.ouvrirTransformee(fautive, QString());
  EXPECT_EQ(atelier.verifier().size(), 1U);
  // The undo count before renumbering, so the test can show that no step was pushed.
  const int pas = atelier.annulations().count();
  EXPECT_EQ(atelier.renumeroter().size(), 1U);
  EXPECT_EQ(atelier.transformee().lignes(), fautive);
  EXPECT_EQ(atelier.annulations().count(), pas);
}

// Opening a new source after a run empties the transformed key; one undo restores both keys and
// the earlier file name together, and clearing everything is likewise one step.
TEST_F(AtelierTest, OpenAndClearAreEachOneStepOverBothKeysAndTheirNames) {
  atelier.ouvrirSource(Source, QStringLiteral("/tmp/a.txt"));
  atelier.lancer(questions);
  atelier.ouvrirSource({"1 autre\tPoa"}, QStringLiteral("/tmp/b.txt"));
  EXPECT_TRUE(atelier.transformee().estVide());
  EXPECT_EQ(atelier.source().nomFichier(), QStringLiteral("/tmp/b.txt"));

  atelier.annulations().undo();
  EXPECT_EQ(atelier.source().lignes(), Source);
  EXPECT_EQ(atelier.source().nomFichier(), QStringLiteral("/tmp/a.txt"));
  EXPECT_EQ(atelier.transformee().lignes(), Transformee);

  atelier.effacerTout();
  EXPECT_TRUE(atelier.source().estVide());
  EXPECT_TRUE(atelier.transformee().estVide());
  atelier.annulations().undo();
  EXPECT_EQ(atelier.source().lignes(), Source);
  EXPECT_EQ(atelier.transformee().lignes(), Transformee);
}

TEST_F(AtelierTest, TypingInOneLineIsOneStepAndANewLineIsAnother) {
  atelier.ouvrirSource({"a", "b", "c"}, QString());
  DocumentCle& d = atelier.source();
  QSignalSpy changes(&d, &DocumentCle::lignesChangees);
  atelier.modifierALaMain(d, 1, 1, {"bx"});
  atelier.modifierALaMain(d, 1, 1, {"bxy"});
  atelier.modifierALaMain(d, 1, 1, {"bxy", ""});  // Enter at the end of the line
  EXPECT_EQ(d.lignes(), (arbolys::Cle{"a", "bxy", "", "c"}));
  ASSERT_EQ(changes.size(), 3);
  // The third signal carries 1, 1 and 2: the edit's first line, the number of lines replaced and
  // the number of lines put in.
  EXPECT_EQ(changes.at(2), (QList<QVariant>{1, 1, 2}));
  EXPECT_TRUE(d.modifie());

  atelier.annulations().undo();
  EXPECT_EQ(d.lignes(), (arbolys::Cle{"a", "bxy", "c"}));
  atelier.annulations().undo();
  EXPECT_EQ(d.lignes(), (arbolys::Cle{"a", "b", "c"}));
  EXPECT_FALSE(d.modifie());
  atelier.annulations().redo();
  atelier.annulations().redo();
  EXPECT_EQ(d.lignes(), (arbolys::Cle{"a", "bxy", "", "c"}));
}

// instantane shares an unchanging copy of the lines, so an edit made afterwards leaves it as it
// was while the version number grows.
TEST_F(AtelierTest, ASnapshotKeepsItsLinesWhenTheDocumentChanges) {
  atelier.ouvrirSource({"a", "b"}, QString());
  const std::shared_ptr<const arbolys::Cle> avant = atelier.source().instantane();
  const std::uint64_t version = atelier.source().version();
  atelier.modifierALaMain(atelier.source(), 0, 1, {"z"});
  EXPECT_EQ(*avant, (arbolys::Cle{"a", "b"}));
  EXPECT_EQ(atelier.source().lignes(), (arbolys::Cle{"z", "b"}));
  EXPECT_GT(atelier.source().version(), version);
}

// Saving clears the changed flag and records the name; an undo moves away from the saved state, so
// the key counts as changed again. Replacing order 0 emits ordresChanges exactly once.
TEST_F(AtelierTest, SavingMarksTheDocumentAndTheOrderListIsTheModels) {
  atelier.ouvrirTransformee(Transformee, QString());
  atelier.modifierALaMain(atelier.transformee(), 0, 1, {"1,2 $ Feuilles"});
  ASSERT_TRUE(atelier.transformee().modifie());
  atelier.transformee().marquerEnregistre(QStringLiteral("/tmp/x.cle"));
  EXPECT_FALSE(atelier.transformee().modifie());
  EXPECT_EQ(atelier.transformee().nomFichier(), QStringLiteral("/tmp/x.cle"));
  atelier.annulations().undo();  // back before the save: changed again
  EXPECT_TRUE(atelier.transformee().modifie());

  QSignalSpy ordres(&atelier, &Atelier::ordresChanges);
  atelier.remplacerOrdre(0, QStringLiteral("Supprimer(#)"));
  EXPECT_EQ(atelier.ordres().first(), QStringLiteral("Supprimer(#)"));
  EXPECT_EQ(ordres.size(), 1);
}

}  // namespace
}  // namespace arbolys::ui
