#include "ui/dialogs/Centrage.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace arbolys::ui {

void centrerSurBureau(QWidget* fenetre) {
  QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  QRect cadre = fenetre->frameGeometry();
  cadre.moveCenter(ecran->availableGeometry().center());
  fenetre->move(cadre.topLeft());
}

}  // namespace arbolys::ui
