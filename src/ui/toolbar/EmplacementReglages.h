// Where the toolbar settings file "Arbolys.ini" lives for a program in a given folder.
#pragma once

#include <QString>

namespace arbolys::ui {

// The program's folder when it is writable, otherwise the user's configuration folder for the
// program (created when missing): settings are configuration, not data.
QString dossierReglages(const QString& dossierProgramme);

// "Arbolys.ini" in that folder, joined by exactly one separator.
QString cheminReglagesBarre(const QString& dossierProgramme);

}  // namespace arbolys::ui
