// A user's whole path: compose an order list in the actions dialog, run it, save it as a
// configuration, start the program again, load it and get the same transformed key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "CouturesUi.h"
#include "Enfant.h"
#include "ui/actions/Tactions.h"
#include "ui/common/Conversion.h"
#include "ui/common/DossierFichiers.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/DialogueFichier.h"
#include "core/text/FichierLignes.h"

namespace arbolys::ui {
namespace {

// A house style with leader dots and a dash before the second lead of each couplet.
const std::vector<std::string> CleAPoints = {
    "1. Feuilles oppos\xE9"
    "es ........ 2",
    "- Feuilles alternes ........ Rosa canina",
    "2. Fleurs bleues ........ Veronica chamaedrys",
    "- Fleurs jaunes ........ 3",
    "3. Tige velue ........ Lamium galeobdolon",
    "- Tige glabre ........ Lysimachia nummularia"};

const QStringList OrdresVoulus = {"Supprime les espaces()",
                                  "Transforme en tabulation(.)",
                                  "Pas de numéro au début(2^-)",
                                  "Remplace si en début de ligne(- ^^3)",
                                  "Supprime espace avant tabulation()",
                                  "Les renvois(... ^99^1)",
                                  "Supprime les espaces()"};

// Inside the modal dialog: empty the working list, then for each order let the dialog parse
// it (a click on its label) and append what its fields compose, then press "Ok".
void composerDansLeDialogue(Tactions& dialogue) {
  QListWidget* liste = arbolys::ui::test::enfant<QListWidget>(&dialogue, QStringLiteral("ordres"));
  ASSERT_NE(liste, nullptr);
  while (liste->count() > 0) {
    liste->setCurrentRow(0);
    dialogue.EffaceClick();
  }
  for (const QString& ordre : OrdresVoulus) {
    dialogue.fixerACorriger(ordre);
    ASSERT_TRUE(dialogue.a_corrigerClick());
    dialogue.AjouteClick();
  }
  for (QPushButton* bouton : dialogue.findChildren<QPushButton*>())
    if (bouton->text() == QStringLiteral("Ok")) bouton->click();
}

TEST(ParcoursComplet, ComposeRunSaveReloadGivesTheSameKey) {
  const test::DialogueReel<Tactions> reel;  // composed in the real dialog
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString configuration = dossier.filePath("points.cfg");
  Cle premiere;
  {
    Fenetres fenetres;
    TForm1& f = fenetres.principale();
    f.cle()->fixerLignes(CleAPoints);
    Tactions& dialogue = *fenetres.secondaires().actions;
    QTimer::singleShot(0, &dialogue, [&dialogue] { composerDansLeDialogue(dialogue); });
    f.AjouteClick();
    ASSERT_EQ(f.ordres(), OrdresVoulus);
    f.MiseEnFormeClick();
    premiere = f.final()->lignes();
    DialogueFichier::ajouterReponse(configuration);
    f.Sauver1Click();
  }
  ASSERT_EQ(premiere.size(), 6u);
  EXPECT_EQ(premiere[1], "1,0 $ Feuilles alternes $ Rosa canina");
  EXPECT_EQ(premiere[3], "2,3 $ Fleurs jaunes");

  Fenetres fenetres;
  TForm1& f = fenetres.principale();
  f.cle()->fixerLignes(CleAPoints);
  DialogueFichier::ajouterReponse(configuration);
  f.Charger1Click();
  EXPECT_EQ(f.ordres(), OrdresVoulus);
  f.MiseEnFormeClick();
  EXPECT_EQ(f.final()->lignes(), premiere);
}

}  // namespace
}  // namespace arbolys::ui
