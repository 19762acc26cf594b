// Qt's own texts (file, font and colour dialogs, standard buttons, context menus of the text
// fields) in the language of the interface, from the translations Qt ships
// (Debian: qt6-translations-l10n).
#pragma once

class QLocale;

namespace arbolys::ui {

// Replaces the Qt translation installed by an earlier call with the one of `langue`. False
// when Qt has none for it (its texts then stay in English); English needs none.
bool installerTraductionsQt(const QLocale& langue);

}  // namespace arbolys::ui
