// Text from a key, a .cfg, the settings file or a file name is shown as it is, never read as
// HTML. Labels and message boxes take Qt::PlainText; a tooltip has no such switch (Qt guesses
// rich text from the first tag), so its text goes through bulleTexteBrut.
#pragma once

#include <QString>

namespace arbolys::ui {

// A tooltip that shows `texte` verbatim, markup included, its line breaks and blanks kept: the
// text itself when Qt would show it as plain text anyway, else escaped in a paragraph.
QString bulleTexteBrut(const QString& texte);

}  // namespace arbolys::ui
