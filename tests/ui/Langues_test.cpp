// The interface's language: the system's or the one chosen, kept across restarts; the windows
// built in each language.
#include <gtest/gtest.h>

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
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "ui/actions/TRetourLigne.h"
#include "ui/actions/Tactions.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/Langue.h"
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
  QSet<QString> sources;                  // exact texts
  QList<QRegularExpression> modeles;      // texts with %1, %2 ...: anything in their place
  QSet<QString> anglais;                  // the English of those texts
};

Traduction lireTraduction() {
  Traduction t;
  QFile fichier(qEnvironmentVariable("ARBOLYS_SOURCE_DIR") + QStringLiteral("/i18n/arbolys_en.ts"));
  EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << fichier.fileName().toStdString();
  QXmlStreamReader xml(&fichier);
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QStringLiteral("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QStringLiteral("translation")) {
      const QString anglais = xml.readElementText();
      if (anglais == source) continue;
      t.anglais.insert(anglais);
      if (source.contains(QRegularExpression(QStringLiteral("%\\d")))) {
        QString motif = QRegularExpression::escape(source);
        motif.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
        t.modeles.append(QRegularExpression(QStringLiteral("\\A") + motif + QStringLiteral("\\z"),
                                            QRegularExpression::DotMatchesEverythingOption));
      } else {
        t.sources.insert(source);
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(t.sources.size(), 50);
  return t;
}

// Views whose rows are the user's data (keys, orders, names): their items are not interface.
bool vueDeDonnees(const QAbstractItemView* vue) {
  static const QSet<QString> donnees = {QStringLiteral("ordres"), QStringLiteral("Liste_ordres")};
  return donnees.contains(vue->objectName());
}

// Every text a widget shows: titles, captions, hints, headers, list items, menu commands.
void textesDe(QWidget* w, const std::function<void(const QString&, const QString&)>& voir) {
  const QString qui = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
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
  for (QAction* a : w->actions()) {
    voir(a->text(), qui + QStringLiteral(" action ") + a->objectName());
    voir(a->toolTip(), qui + QStringLiteral(" action ") + a->objectName());
    voir(a->statusTip(), qui + QStringLiteral(" action ") + a->objectName());
  }
  if (auto* vue = qobject_cast<QAbstractItemView*>(w); vue != nullptr && vue->model() != nullptr) {
    QAbstractItemModel* modele = vue->model();
    for (Qt::Orientation sens : {Qt::Horizontal, Qt::Vertical}) {
      const int n = sens == Qt::Horizontal ? modele->columnCount() : modele->rowCount();
      for (int i = 0; i < n && i < 200; ++i) {
        voir(modele->headerData(i, sens, Qt::DisplayRole).toString(), qui + QStringLiteral(" (entête)"));
        voir(modele->headerData(i, sens, Qt::ToolTipRole).toString(), qui + QStringLiteral(" (entête)"));
      }
    }
    if (!vueDeDonnees(vue)) {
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
  static void SetUpTestSuite() { traduction_ = new Traduction(lireTraduction()); }
  static void TearDownTestSuite() { delete traduction_; }
  void SetUp() override {
    ASSERT_TRUE(dossier_.isValid());
    fixerFichierLangue(dossier_.filePath(QStringLiteral("Arbolys Langue.ini")));
    BoiteMessage::effacer();
  }
  void TearDown() override {
    fenetres_.reset();
    installerLangue(Langue::Francais);
    fixerFichierLangue(QString());
  }

  // Builds every window in `langue`, opens each page of the actions dialog, and returns each
  // text shown by any widget with where it is shown.
  QList<QPair<QString, QString>> textesDesFenetres(Langue langue) {
    installerLangue(langue);
    fenetres_ = std::make_unique<Fenetres>();
    fenetres_->principale().show();
    QList<QPair<QString, QString>> textes;
    const auto voir = [&textes](const QString& texte, const QString& ou) {
      if (!texte.isEmpty()) textes.append({texte, ou});
    };
    for (QWidget* w : QApplication::allWidgets()) textesDe(w, voir);
    return textes;
  }

  static Traduction* traduction_;
  QTemporaryDir dossier_;
  std::unique_ptr<Fenetres> fenetres_;
};

Traduction* Langues::traduction_ = nullptr;

TEST_F(Langues, MenusInEachLanguage) {
  const auto titres = [this](Langue langue) {
    textesDesFenetres(langue);
    QStringList t;
    for (QAction* a : fenetres_->principale().menuBar()->actions()) t << a->text();
    return t;
  };
  EXPECT_EQ(titres(Langue::Francais).join(QLatin1Char('|')).toStdString(),
            "Clé d'origine|Clé transformée|Transformation|Paramètres|Aide");
  EXPECT_EQ(titres(Langue::Anglais).join(QLatin1Char('|')).toStdString(),
            "Source key|Transformed key|Transformation|Settings|Help");
}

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
    choix->trigger();
    ASSERT_EQ(BoiteMessage::textesMontres().size(), 1);  // said once, in the chosen language
    EXPECT_EQ(BoiteMessage::textesMontres().front(), choisie == Langue::Anglais
                                                         ? QStringLiteral("Arbolys will be in English from its next start.")
                                                         : QStringLiteral("Arbolys sera en français à son prochain démarrage."));
    // The restart: the windows go, the program starts again in the recorded language.
    fenetres_.reset();
    installerLangue(Langue::Francais);
    EXPECT_EQ(langueEnregistree(), choisie);
    EXPECT_EQ(langueDeDemarrage(), choisie);
    textesDesFenetres(langueDeDemarrage());
    EXPECT_TRUE(fenetres_->principale().findChild<QAction*>(
        choisie == Langue::Anglais ? QStringLiteral("LangueAnglais") : QStringLiteral("LangueFrancais"))->isChecked());
    EXPECT_EQ(fenetres_->principale().menuBar()->actions().front()->text(),
              choisie == Langue::Anglais ? QStringLiteral("Source key") : QStringLiteral("Clé d'origine"));
  }
}

}  // namespace
}  // namespace arbolys::ui

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  using namespace arbolys::ui;
  BoiteMessage::activerModeTest(true);
  DialogueFichier::activerModeTest(true);
  TErreur::activerModeTest(true);
  TRetourLigne::activerModeTest(true);
  TBChercher::activerModeTest(true);
  TRemplacerPar::activerModeTest(true);
  TAllerLigne::activerModeTest(true);
  THistorique::activerModeTest(true);
  Tpropos::activerModeTest(true);
  Tactions::activerModeTest(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
