// Where the files that live beside the program go ("Arbolys Suivi.txt", "Arbolys.ini").
#pragma once

#include <QString>

namespace arbolys::ui {

// The program's folder when it is writable, otherwise the user's data folder for the program
// (created when missing). The trace file and the toolbar settings both ask here, so they always
// end up side by side.
QString dossierFichiersProgramme();

// `nom` in that folder, joined by exactly one separator.
QString cheminFichierProgramme(const QString& nom);

}  // namespace arbolys::ui
