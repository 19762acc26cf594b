#include "ui/common/TexteBrut.h"

#include <QTextDocument>

namespace arbolys::ui {

QString bulleTexteBrut(const QString& texte) {
  // Qt shows a tooltip as rich text only when it looks like it: anything else is plain already.
  if (!Qt::mightBeRichText(texte)) return texte;
  return QStringLiteral("<p style='white-space:pre-wrap'>") + texte.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace arbolys::ui
