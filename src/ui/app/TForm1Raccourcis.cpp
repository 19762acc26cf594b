// The standard keys of the main window and the commands that only they needed: "Enregistrer",
// "Chercher le suivant", "Quitter"; a document handed to the desktop.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>
#include <optional>

#include "core/text/Recherche.h"
#include "ui/app/AccesFichiers.h"
#include "ui/app/Atelier.h"
#include "ui/app/EditeurCle.h"
#include "ui/app/Fenetres.h"
#include "ui/app/TForm1.h"
#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"
#include "ui/dialogs/BoiteMessage.h"
#include "ui/dialogs/TBChercher.h"

namespace arbolys::ui {

namespace {

// Tab leaves the key pane as in any form; Ctrl+Tab types a tab there (a key's columns).
class TabulationDansLaCle final : public QObject {
 public:
  using QObject::QObject;
  // Only a key press of Tab with exactly Ctrl held, aimed at an EditeurCle, is taken here. Every
  // other event, including Ctrl+Shift+Tab and Tab with Alt, returns false and reaches the editor
  // unchanged.
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* touche = static_cast<QKeyEvent*>(e);
    if (touche->key() != Qt::Key_Tab || touche->modifiers() != Qt::ControlModifier) return false;
    auto* editeur = qobject_cast<EditeurCle*>(objet);
    if (editeur == nullptr) return false;
    // A plain Tab, typed through the editor's own path (its undo step included).
    editeur->setTabChangesFocus(false);
    QKeyEvent tabulation(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(editeur, &tabulation);
    // Restored at once, because installerRaccourcis turns this on for both panes. That is what
    // makes a plain Tab leave the pane, so leaving it off would change the pane's Tab for good.
    editeur->setTabChangesFocus(true);
    // Returning true swallows the original Ctrl+Tab, so it is typed once as a tab and handled
    // nowhere else.
    return true;
  }
};

// An action whose key works only while `editeur` has the focus: the same key can then serve
// both keys' commands, each in its own pane.
void raccourciDansEditeur(QAction* a, const QKeySequence& touche, EditeurCle* editeur) {
  a->setShortcut(touche);
  // The widget-with-children context and the addAction on the editor work together: the key fires
  // only while the focus is inside that editor. Without both, two actions sharing one key would be
  // ambiguous.
  a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  editeur->addAction(a);
}

}  // namespace

// Actions are found by object name through action(), and an absent one is skipped. The new actions
// are children of the form. Run this after cle_ and final_ exist, since both are dereferenced
// below. Run it after the menus are filled, since associatedObjects() places the new items next to
// existing ones.
void TForm1::installerRaccourcis() {
  const auto fixer = [this](const char* nom, const QKeySequence& touche) {
    if (QAction* a = action(QString::fromLatin1(nom))) {
      a->setShortcut(touche);
      // A window shortcut added to the form works anywhere in the main window, whether or not its
      // menu is shown.
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
    }
  };
  fixer("Ouvre1", QKeySequence(Qt::CTRL | Qt::Key_O));
  fixer("Sauvesous1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  fixer("MiseEnForme", QKeySequence(Qt::Key_F5));

  // "Enregistrer", above "Enregistrer sous ..." of the transformed key.
  QAction* sauvesous = action(QStringLiteral("Sauvesous1"));
  auto* enregistrer = new QAction(tr("Enregistrer"), this);
  enregistrer->setObjectName(QStringLiteral("Enregistrer1"));
  enregistrer->setStatusTip(tr("Enregistre la clé transformée dans son fichier"));
  enregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  enregistrer->setShortcutContext(Qt::WindowShortcut);
  connect(enregistrer, &QAction::triggered, this, &TForm1::Enregistrer1Click);
  addAction(enregistrer);

  // Find (Ctrl+F) and find again (F3), in the pane that has the focus.
  const struct {
    const char* chercher;
    EditeurCle* editeur;
    void (TForm1::*suivant)();
    const char* nomSuivant;
  } volets[] = {{"Cherhcer1", cle_, &TForm1::ChercherSuivantCleClick, "ChercherSuivant2"},
                {"Chercher1", final_, &TForm1::ChercherSuivantFinalClick, "ChercherSuivant1"}};
  // Each pane gets its own Ctrl+F and F3, bound to its editor. Which action runs depends on the
  // pane with the focus. If a pane's find action is absent, that pane gets neither key.
  for (const auto& v : volets) {
    QAction* chercher = action(QString::fromLatin1(v.chercher));
    if (chercher == nullptr) continue;
    raccourciDansEditeur(chercher, QKeySequence(Qt::CTRL | Qt::Key_F), v.editeur);
    auto* suivant = new QAction(tr("Chercher le suivant"), this);
    suivant->setObjectName(QString::fromLatin1(v.nomSuivant));
    connect(suivant, &QAction::triggered, this, v.suivant);
    raccourciDansEditeur(suivant, QKeySequence(Qt::Key_F3), v.editeur);
    // "Chercher le suivant" goes right after its find item in every menu that shows it. For items
    // [A, Chercher, B], k is 1 and it is inserted before B. When find is the last item, nullptr
    // appends it.
    for (QObject* o : chercher->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(o)) {
        const QList<QAction*> actions = menu->actions();
        const int k = static_cast<int>(actions.indexOf(chercher));
        menu->insertAction(k + 1 < actions.size() ? actions.at(k + 1) : nullptr, suivant);
      }
    }
  }

  // "Quitter", last item of the first menu.
  auto* quitter = new QAction(tr("Quitter"), this);
  quitter->setObjectName(QStringLiteral("Quitter1"));
  quitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quitter->setShortcutContext(Qt::WindowShortcut);
  connect(quitter, &QAction::triggered, this, &TForm1::QuitterClick);
  addAction(quitter);
  // Quitter is added after a separator at the end of each menu holding Ouvre1. Without Ouvre1,
  // Ctrl+Q still works but no menu item shows it.
  if (QAction* ouvre = action(QStringLiteral("Ouvre1"))) {
    for (QObject* o : ouvre->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(o)) {
        menu->addSeparator();
        menu->addAction(quitter);
      }
    }
  }
  // Enregistrer is inserted before "Enregistrer sous" in each of that action's menus. Without
  // Sauvesous1 it has only its key.
  if (sauvesous != nullptr) {
    for (QObject* o : sauvesous->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(o)) menu->insertAction(sauvesous, enregistrer);
    }
  }

  // One filter object, owned by the form, serves both panes.
  auto* tabulation = new TabulationDansLaCle(this);
  for (EditeurCle* e : {cle_, final_}) {
    e->setTabChangesFocus(true);
    e->installEventFilter(tabulation);
  }
}

// A key with no file name yet goes to "Enregistrer sous". Otherwise the attempt is logged in the
// report's journal as Windows-1252 bytes and the lines are written. On failure the document stays
// marked unsaved and the title is unchanged.
void TForm1::Enregistrer1Click() {
  const QString fichier = atelier_.transformee().nomFichier();
  if (fichier.isEmpty()) {
    Sauvesous1Click();
    return;
  }
  atelier_.rapport().journal.ajouter(versCp1252(QStringLiteral("Tente de sauver la clé sous : ")) +
                                     nomSansDossier(fichier));
  if (!ecrireFichier(this, fichier, atelier_.transformee().lignes())) return;
  // The document is marked saved under the absolute form of the path that was written.
  atelier_.transformee().marquerEnregistre(QFileInfo(fichier).absoluteFilePath());
  titreFinal(tr("sauvé"));
  journal(QStringLiteral("Sauvegarde réussie"));
}

// The text to find comes from the find window, converted to Windows-1252. With nothing to find
// yet, the find window for this editor is opened instead.
void TForm1::chercherSuivant(EditeurCle& editeur) {
  const std::string a = versCp1252(fenetres_.chercher->aChercher());
  if (a.empty()) {
    chercherDans(editeur);
    return;
  }
  const int n = editeur.nombreLignes();
  // From the line after the one the selection begins on: the occurrence found last is passed.
  const int depart = std::min(std::max(0, editeur.lignesSelection().debut + 1), std::max(0, n));
  const std::optional<arbolys::Occurrence> trouvee = arbolys::chercherAPartirDe(
      static_cast<std::size_t>(std::max(0, n)), static_cast<std::size_t>(depart), a,
      [&editeur](std::size_t i) { return editeur.ligneCp1252(static_cast<int>(i)); }, [](std::size_t) {});
  if (!trouvee) return;
  // The occurrence's position is one more than the editor's column, hence the minus one.
  editeur.selectionner(static_cast<int>(trouvee->ligne), static_cast<int>(trouvee->position) - 1,
                       static_cast<long long>(trouvee->longueurSelection));
  // Focus goes back to the pane so that its F3 and Ctrl+F, which work only inside it, answer
  // again.
  editeur.setFocus();
}

void TForm1::ChercherSuivantCleClick() { chercherSuivant(*cle_); }
void TForm1::ChercherSuivantFinalClick() { chercherSuivant(*final_); }

// Goes through the window's normal close path, so Ctrl+Q and the menu item behave as closing the
// window does.
void TForm1::QuitterClick() { close(); }

// An empty path does nothing. When an opener is set and reports success, nothing more is shown.
// Otherwise the path, with native separators, is shown with an offer to copy it to the clipboard.
void TForm1::ouvrirDocument(const QString& chemin) {
  if (chemin.isEmpty() || (ouvreurDocuments_ && ouvreurDocuments_(chemin))) return;
  const QString natif = QDir::toNativeSeparators(chemin);
  const QString message =
      tr("Aucun programme n'a pu ouvrir le fichier (pas de navigateur ni de lanceur de documents) :\n%1").arg(natif);
  if (BoiteMessage::informationOuAutre(this, message, tr("Copier le chemin")) == BoiteMessage::Autre)
    QGuiApplication::clipboard()->setText(natif);
}

}  // namespace arbolys::ui
