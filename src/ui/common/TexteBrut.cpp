#include "ui/common/TexteBrut.h"

namespace arbolys::ui {

QString bulleTexteBrut(const QString& texte) {
  if (texte.isEmpty()) return texte;
  return QStringLiteral("<p style='white-space:pre-wrap'>") + texte.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace arbolys::ui
