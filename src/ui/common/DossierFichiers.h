// Where the files that live beside the program go ("Arbolys Suivi.txt", "Arbolys.ini").
#pragma once

#include <QStandardPaths>
#include <QString>

namespace arbolys::ui {

// The program's folder when it is writable and the program runs from its build or unpacked
// folder; otherwise (an installed program, whose folder is the system's, or a read-only
// folder) the user's folder of the given kind for the program, created when missing: the data
// folder for the trace file, the configuration folder for the toolbar settings.
QString dossierFichiersProgramme(QStandardPaths::StandardLocation repli = QStandardPaths::AppDataLocation);

// `nom` in that folder, joined by exactly one separator.
QString cheminFichierProgramme(const QString& nom,
                               QStandardPaths::StandardLocation repli = QStandardPaths::AppDataLocation);

// Test seam: when `dossier` is not empty, every file above goes into that folder instead (each
// UI test program passes a temporary folder of its own); an empty text restores the rule above.
void fixerDossierFichiersPourTests(const QString& dossier);

// True when the program runs from an installation (its help and samples under ../share/arbolys):
// it then never writes into its own folder, even when it could (as root).
bool programmeInstalle();

}  // namespace arbolys::ui
