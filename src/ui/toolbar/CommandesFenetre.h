// The menu commands of a window, in the order its menus declare them, as the toolbar's command
// list needs them: the engine gets their captions, hints, shortcuts and pictures, the toolbar
// keeps the actions to run.
#pragma once

#include <QList>
#include <vector>

#include "core/toolbar/ListeCommandes.h"

class QAction;
class QWidget;

namespace arbolys::ui {

struct CommandesFenetre {
  std::vector<arbolys::CommandeMenu> commandes;
  QList<QAction*> actions;  // same order; the engine's `action` indexes it
};

// Walks the window's menu bar depth first (separators and sub-menu headings included, for the
// engine to leave out), then, when `avecPopups`, the popup menus the window owns. A command's
// picture is its property "image", its tag its property "tag".
CommandesFenetre collecterCommandes(QWidget* fenetre, bool avecPopups);

}  // namespace arbolys::ui
