/*
 * Gives a window an action bound to Escape whose trigger closes the window. Without the action in
 * the window's list, the shortcut would never fire.
 */
#include "ui/dialogs/FermetureEchap.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace arbolys::ui {

void fermerParEchap(QWidget* fenetre) {
  auto* fermer = new QAction(fenetre);
  fermer->setObjectName(QStringLiteral("fermerParEchap"));
  fermer->setShortcut(QKeySequence(Qt::Key_Escape));
  // With WindowShortcut, Escape fires from whichever child of the window has the focus.
  fermer->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(fermer, &QAction::triggered, fenetre, &QWidget::close);
  fenetre->addAction(fermer);
}

}  // namespace arbolys::ui
