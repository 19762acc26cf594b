// The main window's image list: 44 pictures of 20 x 20 pixels, numbered as the menu commands
// and the toolbar entries name them. A picture is the desktop theme's icon of the standard name
// when the theme has it, otherwise a drawing of the program's own. Commands that exist for both
// keys (copy, find, go to line...) share a drawing; those of the transformed key carry a green
// dot, and those of the configuration files an orange one, so no two commands look alike.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QVector>

class QAction;

namespace arbolys::ui {

class ListeImages {
 public:
  static constexpr int Nombre = 44;
  static constexpr int Cote = 20;

  // Without the theme, every picture is the program's own drawing.
  explicit ListeImages(bool avecTheme = true);

  int nombre() const { return Nombre; }
  // A null pixmap for -1 and for any number outside the list.
  QPixmap image(int numero) const;
  QIcon icone(int numero) const;

  // Gives each action the picture its property "image" names (menus show them too).
  void appliquerAuxActions(const QList<QAction*>& actions) const;

 private:
  QVector<QPixmap> images_;
};

}  // namespace arbolys::ui
