// The main menu of the main window. Each command is a named action (the name of its handler
// without "Click") carrying its picture number, so the customisable toolbar can repeat it.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/app/TForm1.h"

namespace arbolys::ui {

QAction* TForm1::ajouterCommande(QMenu* menu, const QString& nom, const QString& texte, const QString& bulle,
                                 int image, void (TForm1::*gestionnaire)()) {
  auto* a = new QAction(texte, this);
  a->setObjectName(nom);
  if (!bulle.isEmpty()) {
    a->setStatusTip(bulle);
    a->setToolTip(bulle);
  }
  a->setProperty("image", image);  // -1: no picture
  connect(a, &QAction::triggered, this, gestionnaire);
  menu->addAction(a);
  actionsMenu_.append(a);
  return a;
}

void TForm1::construireMenus() {
  QMenuBar* barre = menuBar();
  // Alt + the underlined letter opens a menu, as the names of the initial toolbar entries
  // ("&Clé d'origine =>| ...") have always said.
  constexpr int SansImage = -1;

  QMenu* origine = barre->addMenu(QStringLiteral("&Clé d'origine"));
  origine->setToolTipsVisible(true);
  ajouterCommande(origine, "Effacetout1", "Efface tout", "Efface tout (les deux clés)", 0, &TForm1::Effacetout1Click);
  origine->addSeparator();
  ajouterCommande(origine, "Ouvre1", "Ouvre", "Efface tout et ouvre une nouvelle clé d'origine", 1,
                  &TForm1::Ouvre1Click);
  ajouterCommande(origine, "Sauvesous2", "Sauve sous ...", "", SansImage, &TForm1::Sauvesous2Click);
  origine->addSeparator();
  QMenu* editionCle = origine->addMenu(QStringLiteral("Edition"));
  editionCle->setToolTipsVisible(true);
  ajouterCommande(editionCle, "Copier2", "Copier", "Copier depuis la clé d'origine", 2, &TForm1::Copier2Click);
  ajouterCommande(editionCle, "Coller1", "Coller", "Colle dans la clé d'origine", 3, &TForm1::Coller1Click);
  editionCle->addSeparator();
  ajouterCommande(editionCle, "Mettrecommecommentaire1", "Mettre comme commentaire",
                  "Met les lignes sélectionnées en commentaire", 33, &TForm1::Mettrecommecommentaire1Click);
  ajouterCommande(editionCle, "Cherhcer1", "Chercher", "Cherche dans la clé d'origine", 4, &TForm1::Cherhcer1Click);
  ajouterCommande(editionCle, "Remplacerpar1", "Remplacer ... par ...", "Cherche et remplace dans la clé d'origine", 5,
                  &TForm1::Remplacerpar1Click);
  editionCle->addSeparator();
  ajouterCommande(editionCle, "A1", "Aller à la ligne ...", "Aller à la ligne n°... de la clé d'origine", 38,
                  &TForm1::A1Click);
  origine->addSeparator();
  ajouterCommande(origine, "Visualise1", "Visualise", "Visualise la clé d'origine en pleine écran", 6,
                  &TForm1::Visualise1Click);
  origine->addSeparator();
  ajouterCommande(origine, "PoliceCle", "Police", "Change la police de la clé d'origine", 35, &TForm1::PoliceCleClick);

  QMenu* transformee = barre->addMenu(QStringLiteral("C&lé transformée"));
  transformee->setToolTipsVisible(true);
  ajouterCommande(transformee, "Sauvesous1", "Enregistrer sous ...", "Sauve la clé transformée", 11,
                  &TForm1::Sauvesous1Click);
  transformee->addSeparator();
  QMenu* editionFinal = transformee->addMenu(QStringLiteral("Edition"));
  editionFinal->setToolTipsVisible(true);
  ajouterCommande(editionFinal, "Copier3", "Copier", "Copier depuis la clé transformée", 12, &TForm1::Copier3Click);
  editionFinal->addSeparator();
  ajouterCommande(editionFinal, "Chercher1", "Chercher", "Cherche dans la clé transformée", 14,
                  &TForm1::Chercher1Click);
  editionFinal->addSeparator();
  ajouterCommande(editionFinal, "Allerlaligne1", "Aller à la ligne ...", "Aller à la ligne n°... de la clé transformée",
                  39, &TForm1::Allerlaligne1Click);
  transformee->addSeparator();
  ajouterCommande(transformee, "Visualise2", "Visualiser", "Visualise la clé transformée en pleine écran", 13,
                  &TForm1::Visualise2Click);
  transformee->addSeparator();
  ajouterCommande(transformee, "Extraction1", "Extraire", "Réalise une extraction, vérification de la clé transformée",
                  29, &TForm1::Extraction1Click);
  transformee->addSeparator();
  ajouterCommande(transformee, "rier1", "Trier", "Tri la clé transformée par ordre croissant", 32, &TForm1::rier1Click);
  transformee->addSeparator();
  ajouterCommande(transformee, "Police1", "Police", "Change la police de la clé transformée", 36, &TForm1::Police1Click);

  QMenu* transformation = barre->addMenu(QStringLiteral("&Transformation"));
  transformation->setToolTipsVisible(true);
  ajouterCommande(transformation, "MiseEnForme", "Lancer", "Lance les transformations", 20, &TForm1::MiseEnFormeClick);
  transformation->addSeparator();
  ajouterCommande(transformation, "Modeexpert1", "Mode expert", "", SansImage, &TForm1::Modeexpert1Click)
      ->setCheckable(true);
  transformation->addSeparator();
  ajouterCommande(transformation, "Historiquedestransformations1", "Historique des transformations",
                  "Suivi de toutes les transformations", 21, &TForm1::Historiquedestransformations1Click);

  QMenu* parametres = barre->addMenu(QStringLiteral("&Paramètres"));
  parametres->setToolTipsVisible(true);
  QAction* visualiser = ajouterCommande(parametres, "Visualiserparamtrage1", "Visualiser paramètrage",
                                        "Visualise ou masque la zone de paramètrage", 15,
                                        &TForm1::Visualiserparamtrage1Click);
  visualiser->setCheckable(true);
  visualiser->setChecked(true);
  QMenu* configuration = parametres->addMenu(QStringLiteral("Configuration"));
  configuration->setToolTipsVisible(true);
  configuration->menuAction()->setStatusTip(QStringLiteral("Charge une configuration"));
  configuration->menuAction()->setToolTip(QStringLiteral("Charge une configuration"));
  ajouterCommande(configuration, "Charger1", "Ouvrir", "", 28, &TForm1::Charger1Click);
  ajouterCommande(configuration, "Sauver1", "Enregistrer", "Sauvarge la configuration", 27, &TForm1::Sauver1Click);
  QMenu* presentation = parametres->addMenu(QStringLiteral("Présentation"));
  presentation->setToolTipsVisible(true);
  ajouterCommande(presentation, "Vertical1", "Verticale", "Présentation des clés verticalement", 23,
                  &TForm1::Vertical1Click);
  ajouterCommande(presentation, "Horizontal1", "Horizontale", "Présentation des clés horizontalement", 25,
                  &TForm1::Horizontal1Click);

  QMenu* aide = barre->addMenu(QStringLiteral("&Aide"));
  aide->setToolTipsVisible(true);
  QAction* aide2 = ajouterCommande(aide, "Aide2", "Aide", "Aide sur le programme", 26, &TForm1::Aide2Click);
  aide2->setShortcut(QKeySequence(Qt::Key_F1));
  aide2->setShortcutContext(Qt::WindowShortcut);
  addAction(aide2);  // F1 works anywhere in the window, menu open or not
  aide->addSeparator();
  ajouterCommande(aide, "Apropos1", "A propos ...", "", 24, &TForm1::Apropos1Click);
  aide->addSeparator();
  ajouterCommande(aide, "Paramtrerlabarredicone1", "Paramétrer la barre d'icones", "", 17,
                  &TForm1::Paramtrerlabarredicone1Click);
  ajouterCommande(aide, "BarrediconeInitiale1", "Barre d'icones Initiale", "", SansImage,
                  &TForm1::BarrediconeInitiale1Click);
  aide->addSeparator();
  ajouterCommande(aide, "Ouvrirlefichierrecherchederreur1", "Ouvrir le fichier \"recherche d'erreurs\"", "",
                  SansImage, &TForm1::Ouvrirlefichierrecherchederreur1Click);
}

}  // namespace arbolys::ui
