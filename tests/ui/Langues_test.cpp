// The interface in English and in French: every window and dialog is built in a language and
// every text a widget shows is compared with the translation's French source texts; the
// language is the system's or the one chosen, kept across restarts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>
#include <QListWidget>
#include <QListWidgetItem>
#include <QXmlStreamReader>
#include <filesystem>
#include <functional>
#include <memory>

#include "commun/SansAttente.h"
#include "Enfant.h"
#include "ui/actions/TRetourLigne.h"
#include "ui/actions/Tactions.h"
#include "ui/app/Fenetres.h"
#include "ui/walk/TCleTransformee.h"
#include "ui/toolbar/BarreFenetrePrincipale.h"
#include "ui/toolbar/TBarreIconePerso.h"
#include "ui/toolbar/TToolBarPerso.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"
#include "ui/app/EditeurCle.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "ui/dialogs/FenetreAide.h"
#include "ui/dialogs/TAllerLigne.h"
#include "ui/dialogs/TBChercher.h"
#include "ui/dialogs/TErreur.h"
#include "ui/dialogs/THistorique.h"
#include "ui/dialogs/TRemplacerPar.h"
#include "ui/dialogs/Tpropos.h"

namespace arbolys::ui {
namespace {

// The source texts of i18n/arbolys_en.ts whose English differs from the French.
struct Traduction {
  // Source texts with no placeholder, compared with shown texts as whole strings.
  QSet<QString> sources;              // exact texts
  // One anchored pattern per source text that holds a placeholder.
  QList<QRegularExpression> modeles;  // texts with %1, %2 ...: anything in their place
  // Every translation that differs from its source, used to find English shown in the French
  // interface.
  QSet<QString> anglais;              // the English of those texts
  // Kept so that a text which is both some source and some translation is not reported as English.
  QSet<QString> toutesSources;        // every source text, also those English keeps as is
};

// Walks the .ts file under ARBOLYS_SOURCE_DIR, keeping the last <source> text and pairing it with
// the next <translation>, so it relies on each message giving its source first. A missing file or
// an XML error fails the test through EXPECT, but whatever was read is still returned.
Traduction lireTraduction() {
  Traduction t;
  QFile fichier(qEnvironmentVariable("ARBOLYS_SOURCE_DIR") + QStringLiteral("/i18n/arbolys_en.ts"));
  EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << fichier.fileName().toStdString();
  QXmlStreamReader xml(&fichier);
  QString source;
  while (!xml.atEnd()) {
    // Only start elements matter; text, end and other tokens are skipped.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QStringLiteral("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QStringLiteral("translation")) {
      // Plural forms come as <numerusform> children: their texts run together, which is enough
      // to tell them from the source.
      const QString anglais = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      t.toutesSources.insert(source);
      // A translation equal to its source cannot tell French from English, so it goes only into
      // toutesSources.
      if (anglais == source) continue;
      t.anglais.insert(anglais);
      // A % followed by a digit or n means the shown text varies, so the source goes into modeles
      // rather than the exact set.
      if (source.contains(QRegularExpression(QStringLiteral("%[\\dn]")))) {
        QString motif = QRegularExpression::escape(source);
        motif.replace(QRegularExpression(QStringLiteral("%[\\dn]")), QStringLiteral(".*"));
        t.modeles.append(QRegularExpression(QStringLiteral("\\A") + motif + QStringLiteral("\\z"),
                                            QRegularExpression::DotMatchesEverythingOption));
      } else {
        t.sources.insert(source);
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // Fewer than 51 exact sources means the wrong file or a parse that stopped early, which would
  // let every language check pass without checking anything.
  EXPECT_GT(t.sources.size(), 50);
  return t;
}

// Views whose rows are the user's data (keys, orders, names): their items are not interface.
bool vueDeDonnees(const QAbstractItemView* vue) {
  // The order lists, and the toolbar dialog's lists of French menu paths (the settings' own texts).
  static const QSet<QString> donnees = {QStringLiteral("ordres"), QStringLiteral("Liste_ordres"),
                                        QStringLiteral("liste"), QStringLiteral("listefin")};
  // Matched by object name only, whatever window the view sits in.
  return donnees.contains(vue->objectName());
}

// Every text a widget shows: titles, captions, hints, headers, list items, menu commands.
void textesDe(QWidget* w, const std::function<void(const QString&, const QString&)>& voir) {
  // Class name and object name, used in failure messages to say where each text was found.
  const QString qui = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
  // Only top-level windows show a title.
  if (w->isWindow()) voir(w->windowTitle(), qui + QStringLiteral(" (titre)"));
  voir(w->toolTip(), qui + QStringLiteral(" (bulle)"));
  voir(w->statusTip(), qui + QStringLiteral(" (aide)"));
  voir(w->whatsThis(), qui);
  if (auto* l = qobject_cast<QLabel*>(w)) voir(l->text(), qui);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) voir(b->text(), qui);
  if (auto* g = qobject_cast<QGroupBox*>(w)) voir(g->title(), qui);
  if (auto* e = qobject_cast<QLineEdit*>(w)) voir(e->placeholderText(), qui);
  if (auto* o = qobject_cast<QTabWidget*>(w))
    for (int i = 0; i < o->count(); ++i) {
      voir(o->tabText(i), qui);
      voir(o->tabToolTip(i), qui);
    }
  if (auto* c = qobject_cast<QComboBox*>(w))
    for (int i = 0; i < c->count(); ++i) voir(c->itemText(i), qui);
  if (auto* m = qobject_cast<QMenu*>(w)) voir(m->title(), qui);
  // A widget's actions cover menu commands and toolbar buttons; each is reported with the action's
  // object name.
  for (QAction* a : w->actions()) {
    voir(a->text(), qui + QStringLiteral(" action ") + a->objectName());
    voir(a->toolTip(), qui + QStringLiteral(" action ") + a->objectName());
    voir(a->statusTip(), qui + QStringLiteral(" action ") + a->objectName());
  }
  // A view with no model has nothing to read.
  if (auto* vue = qobject_cast<QAbstractItemView*>(w); vue != nullptr && vue->model() != nullptr) {
    QAbstractItemModel* modele = vue->model();
    for (Qt::Orientation sens : {Qt::Horizontal, Qt::Vertical}) {
      const int n = sens == Qt::Horizontal ? modele->columnCount() : modele->rowCount();
      // Headers are capped at 200 per direction and rows at 500 per level to bound the walk on
      // large models.
      for (int i = 0; i < n && i < 200; ++i) {
        voir(modele->headerData(i, sens, Qt::DisplayRole).toString(), qui + QStringLiteral(" (entête)"));
        voir(modele->headerData(i, sens, Qt::ToolTipRole).toString(), qui + QStringLiteral(" (entête)"));
      }
    }
    // Data views still have their headers checked; only their rows are skipped.
    if (!vueDeDonnees(vue)) {
      // A std::function so that the lambda can call itself; it descends only through column 0,
      // where tree children hang.
      std::function<void(const QModelIndex&)> parcourir = [&](const QModelIndex& parent) {
        for (int r = 0; r < modele->rowCount(parent) && r < 500; ++r)
          for (int c = 0; c < modele->columnCount(parent); ++c) {
            const QModelIndex i = modele->index(r, c, parent);
            voir(i.data(Qt::DisplayRole).toString(), qui + QStringLiteral(" (élément)"));
            voir(i.data(Qt::ToolTipRole).toString(), qui + QStringLiteral(" (élément)"));
            if (c == 0) parcourir(i);
          }
      };
      parcourir(QModelIndex());
    }
  }
}

class Langues : public ::testing::Test {
 protected:
  // The .ts file is read once for the whole suite and shared by all its tests.
  static void SetUpTestSuite() { traduction_ = new Traduction(lireTraduction()); }
  static void TearDownTestSuite() { delete traduction_; }
  void SetUp() override {
    ASSERT_TRUE(dossier_.isValid());
    // Points the language choice at an empty temporary folder, so no recorded choice exists at the
    // start of each test and the user's own file is not touched.
    fixerFichierLangue(dossier_.filePath(QStringLiteral("Arbolys Langue.ini")));
    BoiteMessage::effacer();
  }
  // The windows go before the language is set back to French and the choice file is unset, so the
  // next test starts in French with no file.
  void TearDown() override {
    fenetres_.reset();
    installerLangue(Langue::Francais);
    fixerFichierLangue(QString());
  }

  // Builds every window in `langue`, opens each page of the actions dialog, and returns each
  // text shown by any widget with where it is shown.
  QList<QPair<QString, QString>> textesDesFenetres(Langue langue) {
    // The language is installed before the windows are made, so they are built in it; the
    // assignment to fenetres_ destroys any earlier set of windows.
    installerLangue(langue);
    fenetres_ = std::make_unique<Fenetres>();
    TForm1& f = fenetres_->principale();
    f.show();
    // A small key with a sub-key, extracted: the extraction window shows its results.
    f.final()->fixerLignes(versLignesCp1252(
        {QStringLiteral("1,2 $ Feuilles"), QStringLiteral("1,CS1 $ Fleurs"), QStringLiteral("2,0 $ Rondes $ Tilia"),
         QStringLiteral("2,0 $ Ovales $ Fagus"), QStringLiteral("CS1,0 $ Fleurs"),
         QStringLiteral("3,0 $ Rouges $ Rosa"), QStringLiteral("3,0 $ Blanches $ Malus")}));
    // Extracting fills the extraction window, so its result texts are checked too.
    f.VerifierEtExtraire();
    f.fenetres().actions->show();
    f.fenetres().cleTransformee->show();
    // Lets queued events run, so whatever the shown windows set up after showing is in place
    // before the texts are read.
    QApplication::processEvents();
    QList<QPair<QString, QString>> textes;
    // Empty texts are dropped, so unset hints and titles are never compared.
    const auto voir = [&textes](const QString& texte, const QString& ou) {
      if (!texte.isEmpty()) textes.append({texte, ou});
    };
    // allWidgets gives every widget of the application, hidden ones included, not only those of
    // one window.
    for (QWidget* w : QApplication::allWidgets()) textesDe(w, voir);
    return textes;
  }

  static Traduction* traduction_;
  QTemporaryDir dossier_;
  std::unique_ptr<Fenetres> fenetres_;
};

Traduction* Langues::traduction_ = nullptr;

// A shown text counts as left in French if it equals an exact source or matches any pattern.
TEST_F(Langues, NoFrenchSourceTextIsLeftOnAnyWidgetInEnglish) {
  QStringList restes;
  for (const auto& [texte, ou] : textesDesFenetres(Langue::Anglais)) {
    bool francais = traduction_->sources.contains(texte);
    for (const QRegularExpression& modele : traduction_->modeles) francais = francais || modele.match(texte).hasMatch();
    if (francais) restes << ou + QStringLiteral(" : ") + texte;
  }
  // The same kind of widget in several places would repeat the same line.
  restes.removeDuplicates();
  EXPECT_TRUE(restes.isEmpty()) << restes.join(QLatin1Char('\n')).toStdString();
}

// A text never wrapped for translation is not among the sources: French letters give it away.
TEST_F(Langues, NoAccentedFrenchWordInEnglish) {
  // The language menu names French in French, for those who read it.
  const QSet<QString> permis = {QStringLiteral("Français")};
  // Lower- and upper-case letters that English text does not use.
  const QRegularExpression accents(QStringLiteral("[éèêàâçîôûùœÉÈÀ]"));
  QStringList restes;
  for (const auto& [texte, ou] : textesDesFenetres(Langue::Anglais)) {
    // Order names are data, French in both languages; the English pages quote them.
    QString hors = texte;
    // Quoted parts are dropped first: Order "Numérotation" applied becomes Order  applied, with no
    // accent left.
    hors.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    // Allowed texts are compared whole, so an allowed word inside a longer text is still reported.
    if (accents.match(hors).hasMatch() && !permis.contains(texte)) restes << ou + QStringLiteral(" : ") + texte;
  }
  restes.removeDuplicates();
  EXPECT_TRUE(restes.isEmpty()) << restes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Langues, NoEnglishTextAppearsInFrench) {
  QStringList anglais;
  // A text is reported only if it is some translation and no source, since a word that English
  // keeps unchanged is also a source.
  for (const auto& [texte, ou] : textesDesFenetres(Langue::Francais))
    if (traduction_->anglais.contains(texte) && !traduction_->toutesSources.contains(texte))
      anglais << ou + QStringLiteral(" : ") + texte;
  anglais.removeDuplicates();
  EXPECT_TRUE(anglais.isEmpty()) << anglais.join(QLatin1Char('\n')).toStdString();
}

// Each call rebuilds every window in the given language and reads the menu bar's top-level titles
// in order.
TEST_F(Langues, MenusInEachLanguage) {
  const auto titres = [this](Langue langue) {
    textesDesFenetres(langue);
    QStringList t;
    for (QAction* a : fenetres_->principale().menuBar()->actions()) t << a->text();
    return t;
  };
  EXPECT_EQ(titres(Langue::Francais).join(QLatin1Char('|')).toStdString(),
            "&Clé d'origine|C&lé transformée|É&dition|&Transformation|&Paramètres|&Aide");
  EXPECT_EQ(titres(Langue::Anglais).join(QLatin1Char('|')).toStdString(),
            "&Source key|T&ransformed key|Ed&it|&Transformation|S&ettings|&Help");
}

// LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty variable is passed over:
// fr_BE.UTF-8 in LC_MESSAGES gives French over en_US.UTF-8 in LANG, and C.UTF-8 in LC_ALL gives
// English over two French values. fr_FR, fr_CA, fr_BE and fr_CH give French; C, German, English or
// nothing give English.
TEST(LangueDuSysteme, FrenchForFrLocalesEnglishOtherwise) {
  const struct {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Langue attendue;
  } cas[] = {
      {"", "", "fr_FR.UTF-8", Langue::Francais},
      {"", "", "fr_CA", Langue::Francais},
      {"", "", "en_GB.UTF-8", Langue::Anglais},
      {"", "", "de_DE.UTF-8", Langue::Anglais},
      {"", "", "C", Langue::Anglais},
      {"", "", "", Langue::Anglais},
      {"", "fr_BE.UTF-8", "en_US.UTF-8", Langue::Francais},
      {"", "en_US.UTF-8", "fr_FR.UTF-8", Langue::Anglais},
      {"fr_CH.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Langue::Francais},
      {"C.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", Langue::Anglais},
  };
  // The three variables are saved before the cases and put back after them, so later tests see
  // their first values.
  const QByteArray avant[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
  for (const auto& c : cas) {
    qputenv("LC_ALL", c.lcAll);
    qputenv("LC_MESSAGES", c.lcMessages);
    qputenv("LANG", c.lang);
    EXPECT_EQ(langueDuSysteme(), c.attendue) << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
  }
  qputenv("LC_ALL", avant[0]);
  qputenv("LC_MESSAGES", avant[1]);
  qputenv("LANG", avant[2]);
}

// A named pipe in place of the choice is never opened: no choice is read, none is written, the
// pipe stays.
TEST_F(Langues, ANamedPipeInPlaceOfTheChoiceIsNeverWaitedOn) {
  // fichierLangue is the temporary path set in SetUp; encodeName gives the bytes that mkfifo
  // takes.
  const std::string tube = QFile::encodeName(fichierLangue()).toStdString();
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  // Opening a FIFO for reading blocks until some writer opens it. Both calls must come back with
  // nothing read and no write, and the FIFO must still be there rather than replaced by a regular
  // file.
  EXPECT_FALSE(arbolys::test::sansAttente([] { return langueEnregistree().has_value(); }, {tube}));
  EXPECT_FALSE(arbolys::test::sansAttente([] { return enregistrerLangue(Langue::Anglais); }, {tube}));
  EXPECT_TRUE(std::filesystem::is_fifo(tube));
}

// With nothing recorded, the start language is the system's; each pass builds the windows in the
// other language, so the choice is a real change.
TEST_F(Langues, TheChoiceSurvivesARestart) {
  EXPECT_FALSE(langueEnregistree().has_value());
  EXPECT_EQ(langueDeDemarrage(), langueDuSysteme());
  for (const Langue choisie : {Langue::Anglais, Langue::Francais}) {
    const Langue autre = choisie == Langue::Anglais ? Langue::Francais : Langue::Anglais;
    textesDesFenetres(autre);
    QAction* choix = fenetres_->principale().findChild<QAction*>(
        choisie == Langue::Anglais ? QStringLiteral("LangueAnglais") : QStringLiteral("LangueFrancais"));
    ASSERT_NE(choix, nullptr);
    BoiteMessage::effacer();
    // Messages are cleared just before, so the single message counted is the one the choice shows.
    choix->trigger();
    // Said once, in both languages, the chosen one first.
    ASSERT_EQ(BoiteMessage::textesMontres().size(), 1);
    const QString message = BoiteMessage::textesMontres().front();
    const QString anglais = QStringLiteral("Arbolys will be in %1 from its next start")
                                .arg(choisie == Langue::Anglais ? QStringLiteral("English") : QStringLiteral("French"));
    const QString francais =
        QStringLiteral("Arbolys sera en %1 à son prochain démarrage")
            .arg(choisie == Langue::Anglais ? QStringLiteral("anglais") : QStringLiteral("français"));
    EXPECT_TRUE(message.contains(anglais)) << message.toStdString();
    EXPECT_TRUE(message.contains(francais)) << message.toStdString();
    // The sentence in the chosen language opens the message.
    EXPECT_EQ(message.indexOf(choisie == Langue::Anglais ? anglais : francais), 0) << message.toStdString();
    // The restart: the windows go, the program starts again in the recorded language.
    fenetres_.reset();
    // Mimics a fresh start: back to French, then langueDeDemarrage must give the recorded choice,
    // not the installed language.
    installerLangue(Langue::Francais);
    EXPECT_EQ(langueEnregistree(), choisie);
    EXPECT_EQ(langueDeDemarrage(), choisie);
    textesDesFenetres(langueDeDemarrage());
    // The rebuilt menu marks the recorded language as checked.
    EXPECT_TRUE(fenetres_->principale()
                    .findChild<QAction*>(choisie == Langue::Anglais ? QStringLiteral("LangueAnglais")
                                                                    : QStringLiteral("LangueFrancais"))
                    ->isChecked());
    EXPECT_EQ(fenetres_->principale().menuBar()->actions().front()->text(),
              choisie == Langue::Anglais ? QStringLiteral("&Source key") : QStringLiteral("&Clé d'origine"));
  }
}

// The orders are saved from an English interface and loaded into a French one; their stored text
// must not depend on the language.
TEST_F(Langues, AConfigurationWrittenInEnglishIsReadInFrench) {
  const QString cfg = dossier_.filePath(QStringLiteral("ordres.cfg"));
  textesDesFenetres(Langue::Anglais);
  TForm1& anglais = fenetres_->principale();
  anglais.fixerOrdres({QStringLiteral("Supprime les espaces()"), QStringLiteral("Numérotation(0^.)"),
                       QStringLiteral("Remplacement simple(N° ^N°)")});
  // Read back from the window, so the expected list is what the program holds, not what was given.
  const QStringList ordres = anglais.ordres();
  DialogueFichier::ajouterReponse(cfg);
  anglais.action(QStringLiteral("Sauver1"))->trigger();
  fenetres_.reset();

  textesDesFenetres(Langue::Francais);
  TForm1& francais = fenetres_->principale();
  // Emptied first, so the loaded orders cannot be leftovers.
  francais.fixerOrdres({});
  DialogueFichier::ajouterReponse(cfg);
  francais.action(QStringLiteral("Charger1"))->trigger();
  EXPECT_EQ(francais.ordres(), ordres);
}

TEST_F(Langues, AToolbarSetUpInEnglishIsTheSameInFrench) {
  // Some existing file for fixerProgramme.
  const QString programme = dossier_.filePath(QStringLiteral("arbolys"));
  {
    // The scope closes the file before it is used.
    QFile f(programme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("programme");
  }
  QStringList entrees;
  {
    textesDesFenetres(Langue::Anglais);
    BarreFenetrePrincipale* barre = fenetres_->principale().barreIcones();
    barre->fixerProgramme(programme);
    barre->BarrediconeInitiale1Click();
    TBarreIconePerso* d = barre->ToolBarPerso1()->dialogue();
    // The dialog lists the commands by their French menu paths: the settings' own texts.
    QTimer::singleShot(0, d, [d] {
      d->EffacerClick();
      const QList<QListWidgetItem*> propos = test::enfant<QListWidget>(d, QStringLiteral("liste"))
                                                 ->findItems(QStringLiteral("A propos"), Qt::MatchContains);
      // An ASSERT here only leaves the lambda, not the test.
      ASSERT_EQ(propos.size(), 1);
      test::enfant<QListWidget>(d, QStringLiteral("liste"))->setCurrentItem(propos.front());
      d->AjouterClick();
      test::enfant<QPushButton>(d, QStringLiteral("Ok"))->click();
    });
    barre->Paramtrerlabarredicone1Click();
    entrees = barre->ToolBarPerso1()->entrees();
    ASSERT_EQ(entrees.size(), 1);
    // The stored entry is the French menu path even though the interface is English.
    EXPECT_TRUE(entrees.front().startsWith(QStringLiteral("&Aide =>| A propos ..."))) << entrees.front().toStdString();
    // In English the button's hint is the English command.
    ASSERT_EQ(barre->ToolBarPerso1()->boutons().size(), 1);
    EXPECT_TRUE(barre->ToolBarPerso1()->boutons().front()->toolTip().startsWith(QStringLiteral("About ...")))
        << barre->ToolBarPerso1()->boutons().front()->toolTip().toStdString();
    fenetres_.reset();
  }
  // A fresh French build must read back exactly the entries stored from English.
  textesDesFenetres(Langue::Francais);
  BarreFenetrePrincipale* barre = fenetres_->principale().barreIcones();
  barre->fixerProgramme(programme);
  barre->FormActivate();
  EXPECT_EQ(barre->ToolBarPerso1()->entrees(), entrees);
  ASSERT_EQ(barre->ToolBarPerso1()->boutons().size(), 1);
  // The same entry, now with the French command as its hint.
  EXPECT_TRUE(barre->ToolBarPerso1()->boutons().front()->toolTip().startsWith(QStringLiteral("A propos ...")))
      << barre->ToolBarPerso1()->boutons().front()->toolTip().toStdString();
}

}  // namespace
}  // namespace arbolys::ui
