// A widget of a window found by its object name, as the user's window holds it: the widgets of
// other windows that the window owns (dialogs, tool windows) are left out.
#pragma once

#include <QString>
#include <QWidget>

namespace arbolys::ui::test {

template <typename T>
T* enfant(const QWidget* fenetre, const QString& nom) {
  for (T* w : fenetre->findChildren<T*>(nom))
    if (w->window() == fenetre) return w;
  return nullptr;
}

}  // namespace arbolys::ui::test
