#include "ui/toolbar/CommandesFenetre.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "ui/common/Conversion.h"
#include "ui/common/Langue.h"

namespace arbolys::ui {

namespace {

// The French text of a command (its property when the window keeps one, else its caption): the
// settings file names commands the same way whatever the interface's language.
QString texteSource(const QAction* a, const char* propriete, const QString& affiche) {
  const QVariant source = a->property(propriete);
  return source.isValid() ? source.toString() : affiche;
}

int proprieteEntiere(const QAction* a, const char* nom, int parDefaut) {
  bool ok = false;
  const int v = a->property(nom).toInt(&ok);
  return ok ? v : parDefaut;
}

class Collecte {
 public:
  explicit Collecte(CommandesFenetre& resultat) : r_(resultat) {}

  void parcourir(const QList<QAction*>& actions, std::vector<std::string> chemin, bool popup) {
    for (QAction* a : actions) {
      std::vector<std::string> cheminAction = chemin;
      cheminAction.push_back(a->isSeparator() ? std::string("-")
                                              : versCp1252(texteSource(a, ProprieteTexteSource, a->text())));
      ajouter(a, cheminAction, popup);
      if (QMenu* sousMenu = a->menu()) {
        vus_.insert(sousMenu);
        parcourir(sousMenu->actions(), cheminAction, popup);
      }
    }
  }

  bool dejaVu(QMenu* m) const { return vus_.contains(m); }

 private:
  void ajouter(QAction* a, const std::vector<std::string>& chemin, bool popup) {
    arbolys::CommandeMenu c;
    c.chemin = chemin;
    c.aide = versCp1252(texteSource(a, ProprieteAideSource, a->statusTip()));
    c.raccourci = versCp1252(a->shortcut().toString(QKeySequence::NativeText));
    c.image = proprieteEntiere(a, "image", -1);
    c.tag = proprieteEntiere(a, "tag", 0);
    c.popup = popup;
    c.gestionnaire = a->menu() == nullptr && !a->isSeparator();  // headings only open their menu
    r_.commandes.push_back(std::move(c));
    r_.actions.append(a);
  }

  CommandesFenetre& r_;
  QSet<QMenu*> vus_;
};

QMenuBar* barreDeMenus(QWidget* fenetre) {
  if (auto* principale = qobject_cast<QMainWindow*>(fenetre)) return qobject_cast<QMenuBar*>(principale->menuWidget());
  return fenetre->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

CommandesFenetre collecterCommandes(QWidget* fenetre, bool avecPopups) {
  CommandesFenetre r;
  if (fenetre == nullptr) return r;
  Collecte collecte(r);
  if (QMenuBar* barre = barreDeMenus(fenetre)) collecte.parcourir(barre->actions(), {}, false);
  if (!avecPopups) return r;
  // Popup menus: the window's menus that no menu bar or other menu opens. Their commands are
  // named from their first item down, as a popup has no caption.
  for (QMenu* m : fenetre->findChildren<QMenu*>()) {
    if (collecte.dejaVu(m) || !m->menuAction()->associatedObjects().isEmpty()) continue;
    collecte.parcourir(m->actions(), {}, true);
  }
  return r;
}

}  // namespace arbolys::ui
