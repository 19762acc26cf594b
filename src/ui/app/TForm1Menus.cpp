// The main menu of the main window. Each command is a named action (the name of its handler
// without "Click") carrying its picture number, so the customisable toolbar can repeat it.
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "ui/app/TForm1.h"
#include "ui/common/Langue.h"
#include "ui/dialogs/BoiteMessage.h"

namespace arbolys::ui {

// Each action is owned by the window. Its object name is what action() and the toolbar use to find
// it, and the returned pointer lets callers make it checkable or disable it.
QAction* TForm1::ajouterCommande(QMenu* menu, const QString& nom, const char* texte, const char* bulle, int image,
                                 void (TForm1::*gestionnaire)()) {
  // texte arrives marked with QT_TR_NOOP, so the translation lookup happens here at run time in
  // TForm1's context.
  auto* a = new QAction(tr(texte), this);
  a->setObjectName(nom);
  // The toolbar settings name commands by their French texts, whatever the interface's language.
  a->setProperty(ProprieteTexteSource, QString::fromUtf8(texte));
  // A null bulle gives the action no status tip, tooltip or source help text.
  if (bulle != nullptr) {
    a->setStatusTip(tr(bulle));
    a->setToolTip(tr(bulle));
    a->setProperty(ProprieteAideSource, QString::fromUtf8(bulle));
  }
  a->setProperty("image", image);  // -1: no picture
  connect(a, &QAction::triggered, this, gestionnaire);
  menu->addAction(a);
  // Only actions built through this method are appended here. Menu items added directly with
  // addAction, such as "StyleCle", "Annuler", "Retablir" and the language choices, are not in this
  // list.
  actionsMenu_.append(a);
  return a;
}

namespace {

// A menu titled in the interface's language, keeping its French title for the toolbar settings.
template <typename Parent>
QMenu* ajouterMenu(Parent* parent, const char* titre) {
  QMenu* menu = parent->addMenu(TForm1::tr(titre));
  // The French title is stored on the menu's own action, the object that represents the menu in a
  // bar or a parent menu.
  menu->menuAction()->setProperty(ProprieteTexteSource, QString::fromUtf8(titre));
  return menu;
}

}  // namespace

// Menus appear on the bar in build order: "Clé d'origine", "Clé transformée", "Édition",
// "Transformation", "Paramètres", then "Aide". installerRaccourcis comes last, once every action
// exists.
void TForm1::construireMenus() {
  QMenuBar* barre = menuBar();
  // Alt + the underlined letter opens a menu, as the names of the initial toolbar entries
  // ("&Clé d'origine =>| ...") have always said.
  constexpr int SansImage = -1;

  QMenu* origine = ajouterMenu(barre, QT_TR_NOOP("&Clé d'origine"));
  // Without this call, a menu shows no tooltips for its items, so each menu turns them on to
  // display the bulle texts.
  origine->setToolTipsVisible(true);
  ajouterCommande(origine, "Effacetout1", QT_TR_NOOP("Efface tout"), QT_TR_NOOP("Efface tout (les deux clés)"), 0,
                  &TForm1::Effacetout1Click);
  origine->addSeparator();
  ajouterCommande(origine, "Ouvre1", QT_TR_NOOP("Ouvre"), QT_TR_NOOP("Efface tout et ouvre une nouvelle clé d'origine"),
                  1, &TForm1::Ouvre1Click);
  // Passing nullptr gives this command no tooltip or status tip.
  ajouterCommande(origine, "Sauvesous2", QT_TR_NOOP("Sauve sous ..."), nullptr, SansImage, &TForm1::Sauvesous2Click);
  origine->addSeparator();
  QMenu* editionCle = ajouterMenu(origine, QT_TR_NOOP("Edition"));
  editionCle->setToolTipsVisible(true);
  ajouterCommande(editionCle, "Copier2", QT_TR_NOOP("Copier"), QT_TR_NOOP("Copier depuis la clé d'origine"), 2,
                  &TForm1::Copier2Click);
  ajouterCommande(editionCle, "Coller1", QT_TR_NOOP("Coller"), QT_TR_NOOP("Colle dans la clé d'origine"), 3,
                  &TForm1::Coller1Click);
  editionCle->addSeparator();
  ajouterCommande(editionCle, "Mettrecommecommentaire1", QT_TR_NOOP("Mettre comme commentaire"),
                  QT_TR_NOOP("Met les lignes sélectionnées en commentaire"), 33, &TForm1::Mettrecommecommentaire1Click);
  ajouterCommande(editionCle, "Cherhcer1", QT_TR_NOOP("Chercher"), QT_TR_NOOP("Cherche dans la clé d'origine"), 4,
                  &TForm1::Cherhcer1Click);
  ajouterCommande(editionCle, "Remplacerpar1", QT_TR_NOOP("Remplacer ... par ..."),
                  QT_TR_NOOP("Cherche et remplace dans la clé d'origine"), 5, &TForm1::Remplacerpar1Click);
  editionCle->addSeparator();
  ajouterCommande(editionCle, "A1", QT_TR_NOOP("Aller à la ligne ..."),
                  QT_TR_NOOP("Aller à la ligne n°... de la clé d'origine"), 38, &TForm1::A1Click);
  origine->addSeparator();
  ajouterCommande(origine, "Visualise1", QT_TR_NOOP("Visualise"),
                  QT_TR_NOOP("Visualise la clé d'origine en pleine écran"), 6, &TForm1::Visualise1Click);
  origine->addSeparator();
  ajouterCommande(origine, "PoliceCle", QT_TR_NOOP("Police"), QT_TR_NOOP("Change la police de la clé d'origine"), 35,
                  &TForm1::PoliceCleClick);

  QMenu* transformee = ajouterMenu(barre, QT_TR_NOOP("C&lé transformée"));
  transformee->setToolTipsVisible(true);
  ajouterCommande(transformee, "Ouvrir2", QT_TR_NOOP("Ouvrir ..."),
                  QT_TR_NOOP("Ouvre une clé transformée enregistrée (.cle) pour reprendre le travail"), SansImage,
                  &TForm1::Ouvrir2Click);
  ajouterCommande(transformee, "Sauvesous1", QT_TR_NOOP("Enregistrer sous ..."), QT_TR_NOOP("Sauve la clé transformée"),
                  11, &TForm1::Sauvesous1Click);
  transformee->addSeparator();
  QMenu* editionFinal = ajouterMenu(transformee, QT_TR_NOOP("Edition"));
  editionFinal->setToolTipsVisible(true);
  ajouterCommande(editionFinal, "Copier3", QT_TR_NOOP("Copier"), QT_TR_NOOP("Copier depuis la clé transformée"), 12,
                  &TForm1::Copier3Click);
  editionFinal->addSeparator();
  ajouterCommande(editionFinal, "Chercher1", QT_TR_NOOP("Chercher"), QT_TR_NOOP("Cherche dans la clé transformée"), 14,
                  &TForm1::Chercher1Click);
  editionFinal->addSeparator();
  ajouterCommande(editionFinal, "Allerlaligne1", QT_TR_NOOP("Aller à la ligne ..."),
                  QT_TR_NOOP("Aller à la ligne n°... de la clé transformée"), 39, &TForm1::Allerlaligne1Click);
  transformee->addSeparator();
  ajouterCommande(transformee, "Visualise2", QT_TR_NOOP("Visualiser"),
                  QT_TR_NOOP("Visualise la clé transformée en pleine écran"), 13, &TForm1::Visualise2Click);
  transformee->addSeparator();
  ajouterCommande(transformee, "Extraction1", QT_TR_NOOP("Extraire"),
                  QT_TR_NOOP("Réalise une extraction, vérification de la clé transformée"), 29,
                  &TForm1::Extraction1Click);
  transformee->addSeparator();
  ajouterCommande(transformee, "rier1", QT_TR_NOOP("Trier"), QT_TR_NOOP("Tri la clé transformée par ordre croissant"),
                  32, &TForm1::rier1Click);
  ajouterCommande(transformee, "Renumeroter1", QT_TR_NOOP("Renuméroter"),
                  QT_TR_NOOP("Numérote les couplets dans l'ordre de lecture et réécrit les renvois"), SansImage,
                  &TForm1::Renumeroter1Click);
  transformee->addSeparator();
  ajouterCommande(transformee, "Exporter1", QT_TR_NOOP("Exporter ..."),
                  QT_TR_NOOP("Écrit la clé pour la publier ou l'échanger : texte, Markdown, page HTML, LaTeX, KeyBase"),
                  SansImage, &TForm1::Exporter1Click);
  ajouterCommande(transformee, "ExporterArbre1", QT_TR_NOOP("Exporter l'arbre ..."),
                  QT_TR_NOOP("Écrit l'arbre de la clé : dessin SVG (.svg) ou Newick (.nwk)"), SansImage,
                  &TForm1::ExporterArbre1Click);
  // The command starts disabled. Exporter1Click enables it only after an HTML export is written,
  // since until then there is no page to open.
  ajouterCommande(transformee, "OuvrirNavigateur1", QT_TR_NOOP("Ouvrir dans le navigateur"),
                  QT_TR_NOOP("Ouvre la dernière page HTML exportée"), SansImage, &TForm1::OuvrirNavigateur1Click)
      ->setEnabled(false);
  transformee->addSeparator();
  ajouterCommande(transformee, "Police1", QT_TR_NOOP("Police"), QT_TR_NOOP("Change la police de la clé transformée"),
                  36, &TForm1::Police1Click);

  construireMenuEdition();

  QMenu* transformation = ajouterMenu(barre, QT_TR_NOOP("&Transformation"));
  transformation->setToolTipsVisible(true);
  ajouterCommande(transformation, "MiseEnForme", QT_TR_NOOP("Lancer"), QT_TR_NOOP("Lance les transformations"), 20,
                  &TForm1::MiseEnFormeClick);
  // Not one of the toolbar's commands: added to the menu only.
  QAction* style = transformation->addAction(tr("Style de la clé ..."), this, &TForm1::StyleCleClick);
  // The object name lets this item be found by name, even though it is not among the toolbar
  // commands.
  style->setObjectName(QStringLiteral("StyleCle"));
  style->setStatusTip(tr("Classe les styles de clé de la bibliothèque pour la clé d'origine"));
  transformation->addSeparator();
  // The action is made checkable here because Modeexpert1Click toggles it itself when the call
  // does not come from the action.
  ajouterCommande(transformation, "Modeexpert1", QT_TR_NOOP("Mode expert"), nullptr, SansImage,
                  &TForm1::Modeexpert1Click)
      ->setCheckable(true);
  transformation->addSeparator();
  ajouterCommande(transformation, "Historiquedestransformations1", QT_TR_NOOP("Historique des transformations"),
                  QT_TR_NOOP("Suivi de toutes les transformations"), 21, &TForm1::Historiquedestransformations1Click);

  QMenu* parametres = ajouterMenu(barre, QT_TR_NOOP("&Paramètres"));
  parametres->setToolTipsVisible(true);
  QAction* visualiser = ajouterCommande(parametres, "Visualiserparamtrage1", QT_TR_NOOP("Visualiser paramètrage"),
                                        QT_TR_NOOP("Visualise ou masque la zone de paramètrage"), 15,
                                        &TForm1::Visualiserparamtrage1Click);
  // The action starts ticked, and Visualiserparamtrage1Click shows or hides the parameters panel
  // from this tick.
  visualiser->setCheckable(true);
  visualiser->setChecked(true);
  QMenu* configuration = ajouterMenu(parametres, QT_TR_NOOP("Configuration"));
  configuration->setToolTipsVisible(true);
  // The submenu's own action gets the same status tip, tooltip and French source help as a
  // command, so the toolbar settings can name it in the same way.
  configuration->menuAction()->setStatusTip(tr("Charge une configuration"));
  configuration->menuAction()->setToolTip(tr("Charge une configuration"));
  configuration->menuAction()->setProperty(ProprieteAideSource, QStringLiteral("Charge une configuration"));
  ajouterCommande(configuration, "Charger1", QT_TR_NOOP("Ouvrir"), nullptr, 28, &TForm1::Charger1Click);
  ajouterCommande(configuration, "Sauver1", QT_TR_NOOP("Enregistrer"), QT_TR_NOOP("Sauvarge la configuration"), 27,
                  &TForm1::Sauver1Click);
  QMenu* presentation = ajouterMenu(parametres, QT_TR_NOOP("Présentation"));
  presentation->setToolTipsVisible(true);
  // "Verticale" calls disposer with Qt::Horizontal and "Horizontale" calls it with Qt::Vertical,
  // through the two handlers.
  ajouterCommande(presentation, "Vertical1", QT_TR_NOOP("Verticale"), QT_TR_NOOP("Présentation des clés verticalement"),
                  23, &TForm1::Vertical1Click);
  ajouterCommande(presentation, "Horizontal1", QT_TR_NOOP("Horizontale"),
                  QT_TR_NOOP("Présentation des clés horizontalement"), 25, &TForm1::Horizontal1Click);

  QMenu* aide = ajouterMenu(barre, QT_TR_NOOP("&Aide"));
  aide->setToolTipsVisible(true);
  QAction* aide2 =
      ajouterCommande(aide, "Aide2", QT_TR_NOOP("Aide"), QT_TR_NOOP("Aide sur le programme"), 26, &TForm1::Aide2Click);
  // WindowShortcut makes F1 respond anywhere in this window, not only while the help menu has
  // focus.
  aide2->setShortcut(QKeySequence(Qt::Key_F1));
  aide2->setShortcutContext(Qt::WindowShortcut);
  addAction(aide2);  // F1 works anywhere in the window, menu open or not
  aide->addSeparator();
  ajouterCommande(aide, "Apropos1", QT_TR_NOOP("A propos ..."), nullptr, 24, &TForm1::Apropos1Click);
  aide->addSeparator();
  ajouterCommande(aide, "Paramtrerlabarredicone1", QT_TR_NOOP("Paramétrer la barre d'icones"), nullptr, 17,
                  &TForm1::Paramtrerlabarredicone1Click);
  ajouterCommande(aide, "BarrediconeInitiale1", QT_TR_NOOP("Barre d'icones Initiale"), nullptr, SansImage,
                  &TForm1::BarrediconeInitiale1Click);
  aide->addSeparator();
  ajouterCommande(aide, "Ouvrirlefichierrecherchederreur1", QT_TR_NOOP("Ouvrir le fichier \"recherche d'erreurs\""),
                  nullptr, SansImage, &TForm1::Ouvrirlefichierrecherchederreur1Click);
  aide->addSeparator();
  // The language submenu sits at the end of the help menu, after the separator.
  construireMenuLangue(aide);
  installerRaccourcis();
}

// "Édition": undo and redo of every change of a key, several steps deep (the model's history).
// Not among the toolbar's commands.
void TForm1::construireMenuEdition() {
  // The menu is added to the bar at the point where construireMenus calls this, which places it
  // between the two key menus and "Transformation".
  QMenu* edition = ajouterMenu(menuBar(), QT_TR_NOOP("É&dition"));
  edition->setToolTipsVisible(true);
  QUndoStack& pile = atelier_.annulations();
  QAction* annuler = edition->addAction(tr("Annuler"), this, &TForm1::AnnulerClick);
  annuler->setObjectName(QStringLiteral("Annuler"));
  annuler->setShortcut(QKeySequence::Undo);
  // Both actions start disabled, and only the stack's signals below turn them on.
  annuler->setEnabled(false);
  QAction* retablir = edition->addAction(tr("Rétablir"), this, &TForm1::RetablirClick);
  retablir->setObjectName(QStringLiteral("Retablir"));
  // Redo answers both Ctrl+Y and Ctrl+Shift+Z, while undo uses the platform's standard sequence.
  retablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  retablir->setEnabled(false);
  for (QAction* a : {annuler, retablir}) a->setShortcutContext(Qt::WindowShortcut);
  // The menu says which change goes.
  connect(&pile, &QUndoStack::canUndoChanged, annuler,
          [this, annuler](bool possible) { annuler->setEnabled(possible && !lancementEnCours()); });
  connect(&pile, &QUndoStack::canRedoChanged, retablir,
          [this, retablir](bool possible) { retablir->setEnabled(possible && !lancementEnCours()); });
  connect(&pile, &QUndoStack::undoTextChanged, annuler, [annuler](const QString& texte) {
    // An empty stack text gives the plain label. A command text "X" gives "Annuler : X".
    annuler->setText(texte.isEmpty() ? tr("Annuler") : tr("Annuler : %1").arg(texte));
  });
  connect(&pile, &QUndoStack::redoTextChanged, retablir, [retablir](const QString& texte) {
    retablir->setText(texte.isEmpty() ? tr("Rétablir") : tr("Rétablir : %1").arg(texte));
  });
}

void TForm1::AnnulerClick() {
  // While a launch is running, undo is ignored even if the action was still enabled.
  if (lancementEnCours()) return;
  atelier_.annulations().undo();
}

void TForm1::RetablirClick() {
  // Redo is refused during a launch for the same reason as undo.
  if (lancementEnCours()) return;
  atelier_.annulations().redo();
}

// "Langue / Language": the same words in both languages, so anyone finds it. The choice is kept
// for the next start; the commands stay off the customisable toolbar.
void TForm1::construireMenuLangue(QMenu* aide) {
  // The title is a literal and is never translated, so it reads the same in both languages.
  QMenu* menu = aide->addMenu(QStringLiteral("Langue / Language"));
  menu->setObjectName(QStringLiteral("Langue"));
  // A QActionGroup is exclusive by default, so ticking one language unticks the other.
  auto* groupe = new QActionGroup(menu);
  const struct {
    const char* nom;
    QString texte;
    Langue langue;
  } choix[] = {{"LangueFrancais", QStringLiteral("Français"), Langue::Francais},
               {"LangueAnglais", QStringLiteral("English"), Langue::Anglais}};
  for (const auto& c : choix) {
    QAction* a = menu->addAction(c.texte);
    a->setObjectName(QString::fromLatin1(c.nom));
    a->setCheckable(true);
    // The tick shows the language the window was built in, read when the menu is built.
    a->setChecked(langueCourante() == c.langue);
    a->setProperty("tag", -1);
    groupe->addAction(a);
    // The language is copied out of the loop element, because the choix array is local to this
    // method and ends before any click.
    const Langue langue = c.langue;
    connect(a, &QAction::triggered, this, [this, langue] { choisirLangue(static_cast<int>(langue)); });
  }
}

void TForm1::choisirLangue(int langue) {
  const auto choisie = static_cast<Langue>(langue);
  // The choice is saved even when it equals the current language. If saving fails, the error names
  // the file and no message about the change follows.
  if (!enregistrerLangue(choisie)) {
    BoiteMessage::erreur(this, tr("Le choix de la langue ne peut pas être enregistré dans %1.")
                                   .arg(QDir::toNativeSeparators(fichierLangue())));
    return;
  }
  // Reselecting the current language saves it and says nothing more.
  if (choisie == langueCourante()) return;
  BoiteMessage::information(this, messageChangementDeLangue(langue));
}

// The windows are built once, their texts set as they are built: a new language applies at the
// next start. Said in both languages, the chosen one first.
QString TForm1::messageChangementDeLangue(int langue) {
  // Choosing French gives the French paragraph first, and choosing English gives the English
  // paragraph first. Both say that open windows keep the current language until the next start.
  return static_cast<Langue>(langue) == Langue::Francais
             ? QStringLiteral(
                   "Arbolys sera en français à son prochain démarrage ; les fenêtres ouvertes restent "
                   "dans la langue actuelle.\n\nArbolys will be in French from its next start; the "
                   "open windows keep the current language.")
             : QStringLiteral(
                   "Arbolys will be in English from its next start; the open windows keep the current "
                   "language.\n\nArbolys sera en anglais à son prochain démarrage ; les fenêtres "
                   "ouvertes restent dans la langue actuelle.");
}

}  // namespace arbolys::ui
