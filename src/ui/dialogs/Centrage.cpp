/*
 * Positions a window by moving its frame rectangle's centre onto a target centre, then moving the
 * window to that rectangle's top-left. centrerSurParent falls back to the desktop when there is no
 * visible parent.
 */
#include "ui/dialogs/Centrage.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace arbolys::ui {

void centrerSurBureau(QWidget* fenetre) {
  // Falls back to the primary screen; with no screen at all, the window stays where it is.
  QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  QRect cadre = fenetre->frameGeometry();
  cadre.moveCenter(ecran->availableGeometry().center());
  fenetre->move(cadre.topLeft());
}

void centrerSurParent(QWidget* fenetre) {
  // window() climbs to the top-level window, so a dialog whose parent is a child widget centres on
  // the whole window.
  const QWidget* parent = fenetre->parentWidget() != nullptr ? fenetre->parentWidget()->window() : nullptr;
  if (parent == nullptr || !parent->isVisible()) {
    centrerSurBureau(fenetre);
    return;
  }
  QScreen* ecran = parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  QRect cadre = fenetre->frameGeometry();
  cadre.moveCenter(parent->frameGeometry().center());
  // Below the menu bar: the parent's area under its title bar, past its menu bar when it has one.
  int haut = parent->geometry().top();
  if (const auto* principale = qobject_cast<const QMainWindow*>(parent); principale && principale->menuWidget())
    haut += principale->menuWidget()->height();
  if (cadre.top() < haut) cadre.moveTop(haut);
  // The screen checks come after the menu bar rule, so keeping the window on screen wins. The top
  // check comes last, so for a window taller than the desktop its top edge stays visible.
  if (ecran) {
    const QRect bureau = ecran->availableGeometry();
    if (cadre.bottom() > bureau.bottom()) cadre.moveBottom(bureau.bottom());
    if (cadre.right() > bureau.right()) cadre.moveRight(bureau.right());
    if (cadre.left() < bureau.left()) cadre.moveLeft(bureau.left());
    if (cadre.top() < bureau.top()) cadre.moveTop(bureau.top());
  }
  fenetre->move(cadre.topLeft());
}

}  // namespace arbolys::ui
