// The main window driven offscreen: every message box, file dialog and modal dialog takes
// its answer from the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <memory>

#include "AffichageQt.h"
#include "Enfant.h"
#include "ui/actions/TRetourLigne.h"
#include "ui/actions/Tactions.h"
#include "ui/analysis/TExtraction.h"
#include "ui/common/Conversion.h"
#include "ui/common/DossierFichiers.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/ModeleHistorique.h"
#include "ui/dialogs/TCleBase.h"
#include "ui/dialogs/TAllerLigne.h"
#include "ui/dialogs/TBChercher.h"
#include "ui/dialogs/TErreur.h"
#include "ui/dialogs/THistorique.h"
#include "ui/dialogs/TRemplacerPar.h"
#include "ui/dialogs/Tpropos.h"
#include "core/run/Lancement.h"

namespace arbolys::ui {
namespace {

// Fixture shared by every test of the main window. Each test gets new windows and an empty list of
// shown messages. `f` points at the main window owned by `fenetres_`. Document-open requests are
// recorded in `documentsOuverts` instead of being carried out.
class MainWindow : public ::testing::Test {
 protected:
  // The message boxes are cleared first, so `textesMontres()` holds only this test's messages. The
  // opener lambda records the path and returns true, so the window goes on as if the document had
  // opened.
  void SetUp() override {
    BoiteMessage::effacer();
    fenetres_ = std::make_unique<Fenetres>();
    f = &fenetres_->principale();
    f->fixerOuvreurDocuments([this](const QString& chemin) {
      documentsOuverts << chemin;
      return true;
    });
    // `chemin()` builds every test file inside this directory, so a test stops here if it could
    // not be created.
    ASSERT_TRUE(dossier.isValid());
  }
  // The windows are destroyed while the temporary directory still exists. Without this, member
  // order would destroy `dossier` before `fenetres_`.
  void TearDown() override { fenetres_.reset(); }

  // Keys are set through the CP1252 conversion, so accented test strings such as "é" reach the
  // editor in the encoding it stores.
  void fixerCle(const QStringList& lignes) { f->cle()->fixerLignes(versLignesCp1252(lignes)); }
  void fixerFinal(const QStringList& lignes) { f->final()->fixerLignes(versLignesCp1252(lignes)); }
  // Reads an editor back as one string per line, for comparison with the `QStringList` literals
  // below.
  static QStringList lignes(const EditeurCle* e) { return versQStringList(e->lignes()); }
  QStringList journal() const { return versQStringList(f->rapport().journal.lignes()); }
  QString chemin(const QString& nom) const { return dossier.filePath(nom); }
  static QByteArray contenu(const QString& chemin) { return test::lireOctets(chemin); }
  static void ecrire(const QString& chemin, const QByteArray& octets) { test::ecrireOctets(chemin, octets); }
  // The secondary dialogs, checked after a call to see what they were filled with.
  const FenetresSecondaires& sec() const { return fenetres_->secondaires(); }

  std::unique_ptr<Fenetres> fenetres_;
  TForm1* f = nullptr;
  // Holds every file a test writes; it is removed with the fixture.
  QTemporaryDir dossier;
  // Paths handed to the document opener, in call order.
  QStringList documentsOuverts;
};

// ---- the run ----------------------------------------------------------------------------

// The run drops every "$" of the source key; one order writes them back.
const QStringList SourceSuspecte = {"1,2# feuilles entieres", "1,0# feuilles dentees# Rosa",
                                    "2,2# corolle rouge vif", "2,0# corolle jaune# Viola",
                                    "3,3# tige velue longue", "3,0# tige glabre# Bellis"};
// Replaces each "#" with " $". This turns `SourceSuspecte` into `CleSuspecte`, e.g. "1,2# feuilles
// entieres" becomes "1,2 $ feuilles entieres".
const QStringList OrdreDollars = {"Remplacement simple(#^ $)"};
// Expected transformed key when no suspicious line is corrected. The run asks about the lines at
// index 2 and 4, "2,2" and "3,3", whose two numbers are equal.
const QStringList CleSuspecte = {"1,2 $ feuilles entieres", "1,0 $ feuilles dentees $ Rosa",
                                 "2,2 $ corolle rouge vif", "2,0 $ corolle jaune $ Viola",
                                 "3,3 $ tige velue longue", "3,0 $ tige glabre $ Bellis"};

// Only the transformed key takes the correction; the source key keeps its "#" lines. The error
// dialog's labels end on the neighbours of the last line asked about, index 3 ("2,0 ...") and
// index 5 ("3,0 ...").
TEST_F(MainWindow, RunCorrectsTheSuspiciousLineInTheTransformedKeyOnly) {
  fixerCle(SourceSuspecte);
  f->fixerOrdres(OrdreDollars);
  // Answers are queued in order, one per suspicious line: index 2 is corrected to "2,3", and
  // Abandonner leaves index 4 as "3,3".
  TErreur::ajouterReponse(ChoixErreur::Corriger, "2,3 $ corolle rouge vif");
  TErreur::ajouterReponse(ChoixErreur::Abandonner);
  f->MiseEnFormeClick();

  const QStringList final = lignes(f->final());
  ASSERT_EQ(final.size(), 6);
  EXPECT_EQ(final[2], "2,3 $ corolle rouge vif");
  EXPECT_EQ(final[4], "3,3 $ tige velue longue");
  EXPECT_EQ(lignes(f->cle()), SourceSuspecte);
  EXPECT_EQ(sec().erreur->labelAvant()->text(), "2,0 $ corolle jaune $ Viola");
  EXPECT_EQ(sec().erreur->labelApres()->text(), "3,0 $ tige glabre $ Bellis");
  // The last suspicious line stays selected in both keys, its first 10 characters.
  EXPECT_EQ(f->final()->textCursor().selectedText(), "3,3 $ tige");
  // The same 10 characters in the source key read "3,3# tige ", because "#" is one character where
  // " $" is two.
  EXPECT_EQ(f->cle()->textCursor().selectedText(), "3,3# tige ");
  // The window is never shown offscreen, so visibility alone cannot be required; `isHidden` below
  // checks the flag itself.
  EXPECT_TRUE(f->final()->isVisible() || !f->isVisible());
  EXPECT_FALSE(f->final()->isHidden());
  // `Panel2` is hidden again once the run is over.
  EXPECT_TRUE(test::enfant<QWidget>(f, QStringLiteral("Panel2"))->isHidden());
  EXPECT_FALSE(f->lancementEnCours());
  EXPECT_FALSE(f->final()->isReadOnly());
  // Brackets with no name: the transformed key changed and has no file yet.
  EXPECT_EQ(f->windowTitle(), "Arbolys []");
  // A run that goes through to the end shows no message box.
  EXPECT_TRUE(BoiteMessage::textesMontres().isEmpty());
  // The extraction window is opened after a successful run.
  EXPECT_FALSE(sec().extraction->isHidden());
}

// After AbandonTotal, the second suspicious line is not asked about, so the queued Corriger answer
// stays unused.
TEST_F(MainWindow, AbandonTotalStillSelectsTheFollowingLinesWithoutAsking) {
  fixerCle(SourceSuspecte);
  f->fixerOrdres(OrdreDollars);
  TErreur::ajouterReponse(ChoixErreur::AbandonTotal);
  TErreur::ajouterReponse(ChoixErreur::Corriger, "ne doit pas servir");
  f->MiseEnFormeClick();

  // Both suspicious lines stay as the order wrote them.
  EXPECT_EQ(lignes(f->final()), CleSuspecte);
  // The dialog was not filled again for the second suspicious line.
  EXPECT_EQ(sec().erreur->champPhrase()->text(), "2,2 $ corolle rouge vif");
  // The selection still moves on to index 4, the last suspicious line, in both keys.
  EXPECT_EQ(f->final()->lignesSelection().debut, 4);
  EXPECT_EQ(f->cle()->lignesSelection().debut, 4);
  EXPECT_EQ(f->cle()->textCursor().selectedText(), "3,3# tige ");
  // The check and the history still ran to the end.
  const auto& h = f->rapport().historique;
  // The history must not be empty, and one of its lines must name the renvoi check, proving the
  // run went on after the abandon.
  ASSERT_GT(h.nombreLignes(), 0u);
  bool etapeRenvois = false;
  for (std::size_t i = 0; i < h.nombreLignes(); ++i)
    if (versQString(h.ligne(i)).contains("Vérifit que les renvois ne soient pas égale aux indice")) etapeRenvois = true;
  EXPECT_TRUE(etapeRenvois);
}

// Lines "x# b" and "y,z# d" each give one message, quoted after the order turned "#" into " $". A
// third message refuses the extraction dialog, so three in all.
TEST_F(MainWindow, RunWithASyntaxErrorGivesOneMessagePerLineAndOpensNoExtraction) {
  fixerCle({"1,2# a", "x# b", "2,0# c# Rosa", "y,z# d"});
  f->fixerOrdres(OrdreDollars);
  f->MiseEnFormeClick();
  const QStringList textes = BoiteMessage::textesMontres();
  ASSERT_EQ(textes.size(), 3);
  EXPECT_EQ(textes[0], "erreur de syntaxe : \nx $ b");
  EXPECT_EQ(textes[1], "erreur de syntaxe : \ny,z $ d");
  EXPECT_EQ(textes[2], "Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue");
  EXPECT_TRUE(sec().extraction->isHidden());
}

// With no order, "$" is removed and its spaces stay, so "1,0 $ a $ Rosa" becomes "1,0  a  Rosa".
// Four source lines give three.
TEST_F(MainWindow, RunCopiesWithoutDollarsOrEmptyLines) {
  fixerCle({"1,0 $ a $ Rosa", "", "$$", "2,0 $ b $ Viola"});
  f->fixerOrdres({});
  f->MiseEnFormeClick();
  EXPECT_EQ(lignes(f->final()), QStringList({"1,0  a  Rosa", "", "2,0  b  Viola"}));
}

// "abc" is where the renvoi order expects an integer. Only that one message is shown. The
// transformed key keeps the source lines, "1 a" still has its "a", so "Supprimer(a)" never ran.
TEST_F(MainWindow, AnUnreadableOrderStopsTheRunWithItsMessage) {
  fixerCle({"1 a", "1 b"});
  // "Les renvois" carries "abc" where its parameters expect an integer.
  f->fixerOrdres({"Les renvois(... ^abc^1)", "Supprimer(a)"});
  f->MiseEnFormeClick();
  const QStringList textes = BoiteMessage::textesMontres();
  ASSERT_EQ(textes.size(), 1);
  EXPECT_TRUE(textes[0].contains("n'est pas une valeur entière correcte")) << textes[0].toStdString();
  EXPECT_EQ(lignes(f->final()), QStringList({"1 a", "1 b"}));
  EXPECT_TRUE(test::enfant<QWidget>(f, QStringLiteral("Panel2"))->isHidden());
  EXPECT_FALSE(f->lancementEnCours());
}

// Two lines have no number, so two answers are queued. Supprimer empties "suite du texte".
// Remonter appends "autre suite" to the line above with a space and leaves its own line empty. The
// dialog keeps the last line it asked about.
TEST_F(MainWindow, TheQueFaireButtonsChangeTheLineAsked) {
  fixerCle({"1 Feuilles entieres", "suite du texte", "2 Tiges velues", "autre suite"});
  f->fixerOrdres({"Pas de numéro au début(4^-)"});
  TRetourLigne::ajouterReponse(ChoixLigneSansNumero::Supprimer);
  TRetourLigne::ajouterReponse(ChoixLigneSansNumero::Remonter);
  f->MiseEnFormeClick();
  EXPECT_EQ(lignes(f->final()), QStringList({"1 Feuilles entieres", "", "", "2 Tiges velues autre suite"}));
  EXPECT_EQ(sec().retourLigne->ligne()->text(), "autre suite");
}

// The flags start true, so the test fails if the lambda never looked from inside the run.
TEST_F(MainWindow, TheLancerCommandIsOffDuringTheRun) {
  fixerCle(SourceSuspecte);
  f->fixerOrdres(OrdreDollars);
  bool lancerActif = true;
  bool ouvreActif = true;
  bool expertActif = true;
  // Look from inside the run, when the first suspicious line is put on screen.
  TErreur::ajouterReponse(ChoixErreur::AbandonTotal);
  // Runs on every change of the transformed key, but records only while `lancementEnCours()` is
  // true. The run writes the key when it puts the first suspicious line on screen.
  QObject::connect(f->final()->document(), &QTextDocument::contentsChanged, f, [&] {
    if (!f->lancementEnCours()) return;
    lancerActif = f->action("MiseEnForme")->isEnabled();
    ouvreActif = f->action("Ouvre1")->isEnabled();
    expertActif = test::enfant<QWidget>(f, QStringLiteral("PanelExpert"))->isEnabled();
  });
  f->MiseEnFormeClick();
  EXPECT_FALSE(lancerActif);
  EXPECT_FALSE(ouvreActif);
  EXPECT_FALSE(expertActif);
  // Both commands are enabled again after the run.
  EXPECT_TRUE(f->action("MiseEnForme")->isEnabled());
  EXPECT_TRUE(f->action("Ouvre1")->isEnabled());
}

// ---- title ------------------------------------------------------------------------------

TEST_F(MainWindow, TitleRule) {
  // No key loaded and no change: the bare name.
  EXPECT_EQ(f->windowTitle(), "Arbolys");
  const QString source = chemin("source.txt");
  ecrire(source, "1 a\r\n1 b\r\n");
  ASSERT_TRUE(f->ouvrirCle(source));
  // Opening a key puts its absolute path in brackets.
  EXPECT_EQ(f->windowTitle(), "Arbolys [" + QFileInfo(source).absoluteFilePath() + "]");

  f->final()->insertPlainText("1,0 $ a $ Rosa");
  // Any edit of the transformed key drops the name: "Arbolys []".
  EXPECT_EQ(f->windowTitle(), "Arbolys []");

  const QString cible = chemin("resultat.cle");
  DialogueFichier::ajouterReponse(cible);
  f->Sauvesous1Click();
  // After saving, only the file name is shown, followed by "sauvé". The line is written with CRLF.
  EXPECT_EQ(f->windowTitle(), "Arbolys [resultat.cle]sauvé");
  EXPECT_EQ(contenu(cible), QByteArray("1,0 $ a $ Rosa\r\n"));

  f->final()->insertPlainText("x");
  // A new edit removes "sauvé" but keeps the saved name.
  EXPECT_EQ(f->windowTitle(), "Arbolys [resultat.cle]");

  // Clearing everything brings back the bare title and leaves one log line.
  f->Effacetout1Click();
  EXPECT_EQ(f->windowTitle(), "Arbolys");
  EXPECT_TRUE(f->final()->estVide());
  EXPECT_EQ(journal(), QStringList({"Je viens de tout effacer"}));

  // Clearing the transformed key is not a change for the title.
  f->setWindowTitle("Arbolys [x]");
  // `clear()` empties the transformed key without touching the title set just above.
  f->final()->clear();
  EXPECT_EQ(f->windowTitle(), "Arbolys [x]");
}

// ---- "Clé d'origine" --------------------------------------------------------------------

TEST_F(MainWindow, OpeningAnUnreadableFileKeepsTheKeysTheTitleAndTheLog) {
  // The missing file gives one message naming it, and the keys, title and log stay as set.
  fixerCle({"ma cle"});
  fixerFinal({"1,0 $ ma transformee"});
  f->setWindowTitle("Arbolys [avant]");
  f->rapport().journal.ajouter("avant");
  DialogueFichier::ajouterReponse(chemin("absent.txt"));
  f->Ouvre1Click();
  EXPECT_EQ(lignes(f->cle()), QStringList({"ma cle"}));
  EXPECT_EQ(lignes(f->final()), QStringList({"1,0 $ ma transformee"}));
  EXPECT_EQ(f->windowTitle(), "Arbolys [avant]");
  EXPECT_EQ(journal(), QStringList({"avant"}));
  ASSERT_EQ(BoiteMessage::textesMontres().size(), 1);
  EXPECT_TRUE(BoiteMessage::textesMontres()[0].contains("absent.txt"));
}

// The file mixes CP1252 (byte 0xE9 is "é"), a CRLF break, a lone CR and no final break, and still
// gives three lines. Opening empties the transformed key and restarts the log with two lines.
TEST_F(MainWindow, OpenReplacesTheKeysAndTheLog) {
  fixerFinal({"vieux"});
  f->rapport().journal.ajouter("avant");
  const QString source = chemin("cle.txt");
  ecrire(source, "Cl\xe9 1\r\nsuite\rfin");
  DialogueFichier::ajouterReponse(source);
  f->Ouvre1Click();
  EXPECT_EQ(lignes(f->cle()), QStringList({"Clé 1", "suite", "fin"}));
  EXPECT_TRUE(f->final()->estVide());
  const QString complet = QFileInfo(source).absoluteFilePath();
  EXPECT_EQ(journal(), QStringList({"Tout est effacé", "Charge le fichier : " + complet}));
}

// "é" and "œ" exist in CP1252 but the check mark does not. It becomes "?" and the message gives
// the count, 1.
TEST_F(MainWindow, OpeningAUtf8FileSaysHowManyCharactersWereReplaced) {
  const QString source = chemin("utf8.txt");
  ecrire(source, "Cl\xc3\xa9 \xe2\x9c\x93 c\xc5\x93ur\n");
  ASSERT_TRUE(f->ouvrirCle(source));
  EXPECT_EQ(lignes(f->cle()), QStringList({"Clé ? cœur"}));
  ASSERT_EQ(BoiteMessage::textesMontres().size(), 1);
  EXPECT_TRUE(BoiteMessage::textesMontres()[0].contains("1 caractère"))
      << BoiteMessage::textesMontres()[0].toStdString();
}

// Retry asks for the name again, hence two file-dialog answers and the warning shown twice. Yes
// then overwrites the file with one CRLF per line and logs two lines.
TEST_F(MainWindow, SaveAsWithRetryThenYes) {
  fixerCle({"1 a", "2 b"});
  const QString existant = chemin("existe.txt");
  ecrire(existant, "ancien");
  DialogueFichier::ajouterReponse(existant);
  DialogueFichier::ajouterReponse(existant);
  BoiteMessage::ajouterReponse(BoiteMessage::Reessayer);
  BoiteMessage::ajouterReponse(BoiteMessage::Oui);
  f->Sauvesous2Click();
  EXPECT_EQ(BoiteMessage::textesMontres(),
            QStringList({"Ce ficher existe déjà.  L'écraser ?", "Ce ficher existe déjà.  L'écraser ?"}));
  EXPECT_EQ(contenu(existant), QByteArray("1 a\r\n2 b\r\n"));
  EXPECT_EQ(journal(), QStringList({"Tente de sauver la clé d'origine sous : existe.txt", "Sauvegarde réussie"}));
}

// Cancel leaves the old content and writes no log line.
TEST_F(MainWindow, SaveAsCancelledWritesNothing) {
  fixerCle({"1 a"});
  const QString existant = chemin("existe.txt");
  ecrire(existant, "ancien");
  DialogueFichier::ajouterReponse(existant);
  BoiteMessage::ajouterReponse(BoiteMessage::Annuler);
  f->Sauvesous2Click();
  EXPECT_EQ(contenu(existant), QByteArray("ancien"));
  EXPECT_TRUE(journal().isEmpty());
}

TEST_F(MainWindow, MettreCommeCommentaireOnTheSelectedLines) {
  fixerCle({"Feuilles", "", "Rem déjà", "Tiges", "Fleurs"});
  f->cle()->selectionner(0, 0, 0);
  QTextCursor c = f->cle()->textCursor();
  c.setPosition(f->cle()->document()->findBlockByNumber(3).position(), QTextCursor::KeepAnchor);
  f->cle()->setTextCursor(c);  // ends just after the break of line 2: line 3 counts too
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("LC_cle"))->text(), "Ligne : 0  à la ligne : 3");
  f->Mettrecommecommentaire1Click();
  EXPECT_EQ(lignes(f->cle()), QStringList({"Rem Feuilles", "", "Rem déjà", "Rem Tiges", "Fleurs"}));
}

// `LC_cle` and `ligneDebutCle`/`ligneFinCle` report the first and last line touched by the
// selection.
TEST_F(MainWindow, LcCleFollowsTheSelection) {
  fixerCle({"abc", "defg", "hij"});
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("LC_cle"))->text(), "Ligne : 0  à la ligne : 0");
  f->cle()->selectionner(1, 2, 4);  // "fg", the break, nothing more
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("LC_cle"))->text(), "Ligne : 1  à la ligne : 2");
  EXPECT_EQ(f->ligneDebutCle(), 1);
  EXPECT_EQ(f->ligneFinCle(), 2);
  f->cle()->selectionner(1, 1, 2);
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("LC_cle"))->text(), "Ligne : 1  à la ligne : 1");
}

// One search case. The caret is put at column 0 of `ligneCurseur`. `ligneTrouvee` is the line
// where the selection starts after the search.
struct CasChercher {
  QStringList cle;
  int ligneCurseur;
  QString aChercher;
  QString selection;  // empty: nothing found, the selection is left alone
  int ligneTrouvee;
};

// Runs the search cases on the main-window fixture.
class Chercher : public MainWindow, public ::testing::WithParamInterface<CasChercher> {};

TEST_P(Chercher, InTheOriginalKey) {
  const CasChercher& cas = GetParam();
  fixerCle(cas.cle);
  f->cle()->selectionner(cas.ligneCurseur, 0, 0);
  sec().chercher->fixerAChercher(cas.aChercher);
  // Answer 1 is queued before the dialog opens, so the search runs right away.
  TBChercher::ajouterReponse(1);
  f->Cherhcer1Click();
  EXPECT_EQ(f->cle()->textCursor().selectedText(), cas.selection);
  EXPECT_EQ(f->cle()->lignesSelection().debut, cas.ligneTrouvee);
}

INSTANTIATE_TEST_SUITE_P(Cases, Chercher,
                         ::testing::Values(CasChercher{{"xxabc"}, 0, "ab", "abc", 0},
                                           // found at the end of a line: the character after it is the line break
                                           CasChercher{{"debut", "xxab", "fin"}, 0, "ab", "ab", 1},
                                           // the search starts on the caret's line and never wraps around
                                           CasChercher{{"ab", "x", "y", "z"}, 3, "ab", "", 3},
                                           CasChercher{{"x", "ab", "y", "ab2"}, 2, "ab", "ab2", 3},
                                           CasChercher{{"ab"}, 0, "", "", 0}));

TEST_F(MainWindow, SearchInTheTransformedKey) {
  fixerFinal({"1,2 $ a", "2,0 $ rosa $ Rosa"});
  sec().chercher->fixerAChercher("rosa");
  TBChercher::ajouterReponse(1);
  f->Chercher1Click();
  // In the transformed key too, the match "rosa" is selected with the character after it, a space.
  EXPECT_EQ(f->final()->textCursor().selectedText(), "rosa ");
}

// Each replacement restarts from the start of its line: "aaaa" gives "aaa", then "aa", then "a".
// "baab" gives "bab". Both texts are kept, and nothing is logged.
TEST_F(MainWindow, ReplaceStartsAgainFromTheStartOfTheLine) {
  fixerCle({"aaaa", "baab", "rien"});
  sec().remplacerPar->fixerTextes("aa", "a");
  TRemplacerPar::ajouterReponse(1);
  f->Remplacerpar1Click();
  EXPECT_EQ(lignes(f->cle()), QStringList({"a", "bab", "rien"}));
  EXPECT_EQ(f->texteRemplacer(), "aa");
  EXPECT_EQ(f->textePar(), "a");
  EXPECT_TRUE(journal().isEmpty());
}

TEST_F(MainWindow, GoToLineSelectsFiveCharacters) {
  fixerCle({"ab", "cdefghi", "jk"});
  f->cle()->selectionner(0, 1, 0);
  TAllerLigne::ajouterReponse(1);
  f->A1Click();  // starts at the caret's line: 0
  EXPECT_EQ(f->cle()->textCursor().selectionStart(), 0);
  // "ab", the two characters of the break, then "c".
  EXPECT_EQ(f->cle()->textCursor().selectedText(), QString("ab") + QChar(0x2029) + "c");
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("LC_cle"))->text(), "Ligne : 0  à la ligne : 1");

  f->cle()->selectionner(2, 0, 0);
  TAllerLigne::ajouterReponse(1);
  f->A1Click();
  // On the last line only "jk" is left, so the selection stops at the end of the text.
  EXPECT_EQ(f->cle()->textCursor().selectedText(), "jk");
  // The line number's maximum is the key's line count, 3.
  EXPECT_EQ(sec().allerLigne->champ()->maximum(), 3);
}

// Called twice. The view holds the key's lines joined with "\n".
TEST_F(MainWindow, VisualiseShowsACopyOfTheKey) {
  fixerCle({"1 a", "2 b"});
  f->Visualise1Click();
  f->Visualise1Click();
  EXPECT_EQ(sec().cleBase->texte()->toPlainText(), "1 a\n2 b");
}

// ---- "Clé transformée" and the rest --------------------------------------------------------

TEST_F(MainWindow, SortOrdersEachSubKey) {
  // The lines before and after "CS1,0" are sorted separately, and the CS line stays between the
  // two groups.
  fixerFinal({"3,0 $ Fleurs rouges $ Rosa", "1,2 $ Feuilles", "CS1,0 $ Graminées", "12,13 $ Epis", "10,11 $ Tiges"});
  f->rier1Click();
  EXPECT_EQ(lignes(f->final()), QStringList({"1,2 $ Feuilles", "3,0 $ Fleurs rouges $ Rosa", "CS1,0 $ Graminées",
                                             "10,11 $ Tiges", "12,13 $ Epis"}));
  // The sort writes exactly two log lines.
  EXPECT_EQ(journal(), QStringList({"Je vais trier", "Le tri semble avoir réussit"}));
}

TEST_F(MainWindow, ExtractRefusesAKeyWithASyntaxError) {
  // "abc" has no "$" part, so it is a syntax error quoted in the first message.
  fixerFinal({"1,2 $ a", "abc"});
  f->Extraction1Click();
  EXPECT_EQ(BoiteMessage::textesMontres(),
            QStringList({"erreur de syntaxe : \nabc",
                         "Vous ne devez plus avoir d'erreur de syntaxe pour accéder à cette boite de dialogue"}));
  EXPECT_TRUE(sec().extraction->isHidden());
}

TEST_F(MainWindow, TraceFileWrittenAndOpened) {
  // `ajouterLigneATraiter(0)` adds "Ligne 0 à traiter". In the file the "à" is CP1252 byte 0xE0
  // and each line ends in CRLF.
  f->rapport().journal.ajouter(versCp1252("Je viens de tout effacer"));
  f->rapport().journal.ajouterLigneATraiter(0);
  f->Ouvrirlefichierrecherchederreur1Click();
  // The trace file is opened once, through the recording opener.
  ASSERT_EQ(documentsOuverts, QStringList({f->cheminTrace()}));
  EXPECT_TRUE(f->cheminTrace().endsWith("/Arbolys Suivi.txt"));
  EXPECT_EQ(contenu(f->cheminTrace()), QByteArray("Je viens de tout effacer\r\nLigne 0 \xe0 traiter\r\n"));
}

// A run first, so the history has rows to show.
TEST_F(MainWindow, HistoryAndAbout) {
  fixerCle({"1,0# a# Rosa"});
  f->fixerOrdres(OrdreDollars);
  f->MiseEnFormeClick();
  THistorique::ajouterReponse(2);
  f->Historiquedestransformations1Click();
  EXPECT_GT(sec().historique->modele()->rowCount(), 0);
  Tpropos::ajouterReponse(1);
  f->Apropos1Click();
  // `FormActivate` fills the version label.
  sec().propos->FormActivate();
  EXPECT_EQ(sec().propos->laVersion()->text(), "Version 1.03.06   (2007)");
}

// ---- order list ---------------------------------------------------------------------------

QStringList predefinis() { return versQStringList(OrdresPredefinis()); }

// The order list starts as the predefined orders with the expert panel hidden. Leaving expert mode
// restores them, even after Effacetout emptied the list.
TEST_F(MainWindow, ExpertModeOffRestoresThePredefinedOrders) {
  EXPECT_EQ(f->ordres(), predefinis());
  EXPECT_TRUE(test::enfant<QWidget>(f, QStringLiteral("PanelExpert"))->isHidden());
  f->action("Modeexpert1")->trigger();
  EXPECT_TRUE(f->action("Modeexpert1")->isChecked());
  EXPECT_FALSE(test::enfant<QWidget>(f, QStringLiteral("PanelExpert"))->isHidden());
  test::enfant<QPushButton>(f, QStringLiteral("Effacetout"))->click();
  EXPECT_TRUE(f->ordres().isEmpty());
  f->action("Modeexpert1")->trigger();
  EXPECT_TRUE(test::enfant<QWidget>(f, QStringLiteral("PanelExpert"))->isHidden());
  EXPECT_EQ(f->ordres(), predefinis());
}

// The dialog answers OK but gives no order, so the list is left unchanged.
TEST_F(MainWindow, ModifierWithOkAndNoResultKeepsTheList) {
  f->fixerOrdres({"Supprimer(#)"});
  Tactions::ajouterReponse(1);
  test::enfant<QPushButton>(f, QStringLiteral("Ajoute"))->click();
  EXPECT_EQ(f->ordres(), QStringList({"Supprimer(#)"}));
}

// A double click on row 1 opens the order dialog titled "Correction". With OK and no new text, the
// order stays.
TEST_F(MainWindow, DoubleClickCorrectsTheChosenOrder) {
  f->fixerOrdres({"Supprimer(#)", "Numérotation(3^-)"});
  test::enfant<QListWidget>(f, QStringLiteral("Liste_ordres"))->setCurrentRow(1);
  Tactions::ajouterReponse(1);
  f->Liste_ordresDblClick();
  EXPECT_EQ(sec().actions->windowTitle(), "Correction");
  EXPECT_EQ(f->ordres(), QStringList({"Supprimer(#)", "Numérotation(3^-)"}));

  test::enfant<QListWidget>(f, QStringLiteral("Liste_ordres"))->setCurrentRow(-1);
  // With no current row, the double click changes nothing.
  f->Liste_ordresDblClick();  // nothing selected: nothing happens
  EXPECT_EQ(f->ordres(), QStringList({"Supprimer(#)", "Numérotation(3^-)"}));
}

// An LF file loads as two orders, and its path is remembered by the save dialog.
TEST_F(MainWindow, ConfigurationLoadedFromAnLfFileThenSaved) {
  const QString lf = chemin("ordres.cfg");
  ecrire(lf, "Supprime les espaces()\nSupprimer(#)\n");
  DialogueFichier::ajouterReponse(lf);
  f->Charger1Click();
  EXPECT_EQ(f->ordres(), QStringList({"Supprime les espaces()", "Supprimer(#)"}));
  EXPECT_EQ(journal(), QStringList({"Charge la config. :ordres.cfg", "Chargement réussit"}));
  // The save dialog now proposes the file just loaded.
  EXPECT_EQ(f->dialogueSaveini().nomFichier(), lf);

  // A new file: written, no log line.
  const QString nouveau = chemin("nouveau.cfg");
  DialogueFichier::ajouterReponse(nouveau);
  // A new file is written with CRLF, with no question and no log line.
  f->Sauver1Click();
  EXPECT_EQ(contenu(nouveau), QByteArray("Supprime les espaces()\r\nSupprimer(#)\r\n"));
  EXPECT_EQ(journal().size(), 2);

  // Overwriting after Yes: both log lines.
  f->fixerOrdres({});
  // An existing file needs Yes. Both log lines are then added, and the now-empty list writes an
  // empty file.
  DialogueFichier::ajouterReponse(nouveau);
  BoiteMessage::ajouterReponse(BoiteMessage::Oui);
  f->Sauver1Click();
  EXPECT_EQ(contenu(nouveau), QByteArray());
  EXPECT_EQ(journal().mid(2), QStringList({"Sauve la config. : nouveau.cfg", "Sauvegarde réussit"}));
}

TEST_F(MainWindow, UnreadableConfigurationKeepsTheList) {
  // The missing file leaves the predefined list. Only the attempt is logged, and one message is
  // shown.
  DialogueFichier::ajouterReponse(chemin("absente.cfg"));
  f->Charger1Click();
  EXPECT_EQ(f->ordres(), predefinis());
  EXPECT_EQ(journal(), QStringList({"Charge la config. :absente.cfg"}));
  EXPECT_EQ(BoiteMessage::textesMontres().size(), 1);
}

// ---- window -------------------------------------------------------------------------------

TEST_F(MainWindow, MenusNamedWithTheirPicture) {
  // An image of -1 marks an action without a picture.
  struct Attendu {
    const char* nom;
    const char* texte;
    int image;
  };
  const Attendu attendus[] = {{"Effacetout1", "Efface tout", 0},
                              {"Ouvre1", "Ouvre", 1},
                              {"Mettrecommecommentaire1", "Mettre comme commentaire", 33},
                              {"A1", "Aller à la ligne ...", 38},
                              {"rier1", "Trier", 32},
                              {"MiseEnForme", "Lancer", 20},
                              {"Charger1", "Ouvrir", 28},
                              {"Aide2", "Aide", 26},
                              {"Sauvesous2", "Sauve sous ...", -1},
                              {"Ouvrir2", "Ouvrir ...", -1}};
  for (const Attendu& a : attendus) {
    QAction* action = f->action(a.nom);
    ASSERT_NE(action, nullptr) << a.nom;
    EXPECT_EQ(action->text(), QString::fromUtf8(a.texte));
    EXPECT_EQ(action->property("image").toInt(), a.image) << a.nom;
  }
  EXPECT_EQ(f->actionsMenu().size(), 37);  // with "Exporter l'arbre ..."
  // F1 opens the help.
  EXPECT_EQ(f->action("Aide2")->shortcut(), QKeySequence(Qt::Key_F1));
  // The parameter area starts visible and expert mode starts off.
  EXPECT_TRUE(f->action("Visualiserparamtrage1")->isChecked());
  EXPECT_FALSE(f->action("Modeexpert1")->isChecked());
}

TEST_F(MainWindow, ParameterAreaAndLayout) {
  // The first call hides the parameter area, and triggering the action shows it again.
  f->Visualiserparamtrage1Click();
  EXPECT_TRUE(test::enfant<QGroupBox>(f, QStringLiteral("Parametres"))->isHidden());
  f->action("Visualiserparamtrage1")->trigger();
  EXPECT_FALSE(test::enfant<QGroupBox>(f, QStringLiteral("Parametres"))->isHidden());
  // The names are the other way round from the result: Horizontal1 gives a vertical splitter,
  // Vertical1 a horizontal one.
  f->Horizontal1Click();
  EXPECT_EQ(test::enfant<QSplitter>(f, QStringLiteral("Splitter2"))->orientation(), Qt::Vertical);
  f->Vertical1Click();
  EXPECT_EQ(test::enfant<QSplitter>(f, QStringLiteral("Splitter2"))->orientation(), Qt::Horizontal);
}

TEST_F(MainWindow, InitialState) {
  EXPECT_EQ(test::enfant<QLabel>(f, QStringLiteral("version"))->text(), "Version 1.03.06   (2007)");
  // The progress bar's maximum starts at 23.
  EXPECT_EQ(f->total()->maximum(), 23);
  EXPECT_TRUE(test::enfant<QWidget>(f, QStringLiteral("Panel2"))->isHidden());
  // Default colours of the key's display: remarks, names, references to a sub-key, sub-keys and
  // plain lines.
  const CouleursOptions c = f->couleurs();
  EXPECT_EQ(c.rem, QColor("lime"));
  EXPECT_EQ(c.nom, QColor("blue"));
  EXPECT_EQ(c.versSousCle, QColor("purple"));
  EXPECT_EQ(c.sousCle, QColor("red"));
  EXPECT_EQ(c.ligne, QColor("black"));
  EXPECT_EQ(f->cle()->font().pixelSize(), 13);
  EXPECT_EQ(f->cle()->lineWrapMode(), QPlainTextEdit::NoWrap);
  // Tab leaves the key for the next control (Ctrl+Tab types a tab there).
  EXPECT_TRUE(f->cle()->tabChangesFocus());
  EXPECT_EQ(test::enfant<QTabWidget>(f, QStringLiteral("PageControl1"))
                ->tabText(test::enfant<QTabWidget>(f, QStringLiteral("PageControl1"))->currentIndex()),
            "Les ordres");
}

}  // namespace
}  // namespace arbolys::ui
