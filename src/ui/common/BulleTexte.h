// Tooltips that show a text from a key or a file exactly as it is: a tooltip would take a
// text with tags for markup, so the text goes in escaped, inside a paragraph that keeps its
// blanks and wraps long lines.
#pragma once

#include <QString>

namespace arbolys::ui {

inline QString bulleTexte(const QString& texte) {
  if (texte.isEmpty()) return {};
  return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(texte.toHtmlEscaped());
}

}  // namespace arbolys::ui
