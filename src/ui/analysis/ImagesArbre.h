// The small pictures of the sub-key tree. Every node shows picture 0; while it is selected it
// shows the picture of its kind: 0 a line leading to another couplet, 1 a line leading to a
// sub-key, 2 a line ending on a name.
#pragma once

#include <QIcon>

namespace arbolys::ui {

class ImagesArbre {
 public:
  static constexpr int Nombre = 3;
  // Picture 0 when not selected, picture `image` when selected.
  static const QIcon& icone(int image);
  static QPixmap image(int numero);
};

}  // namespace arbolys::ui
