// Reading and writing the program's line files from the windows: the save pattern with the
// overwrite question, and the message boxes that give the system's reason on failure.
#pragma once

#include <QString>
#include <optional>

#include "core/text/Texte.h"

class QWidget;

namespace arbolys::ui {

class DialogueFichier;

// "Ce ficher existe déjà.  L'écraser ?"
QString questionEcraser();

struct ChoixEnregistrement {
  QString chemin;         // empty: the user gave up (dialog cancelled, or Cancel at the question)
  bool remplace = false;  // the file existed and the user answered Yes
};

// The save dialog, then, when the chosen file exists, the overwrite question with Yes, Cancel
// and Retry; Retry opens the save dialog again.
ChoixEnregistrement choisirFichierAEcrire(QWidget* parent, DialogueFichier& dialogue);

// Both read or write on a worker thread: the window repaints meanwhile, the user's input
// waits for the end.
//
// The lines of `chemin`, or nothing after a message giving the reason. A UTF-8 file holding
// characters that Windows-1252 cannot write is read with "?" in their place, and the user is
// told how many.
std::optional<arbolys::Cle> lireFichier(QWidget* parent, const QString& chemin);
// True when written; otherwise a message gives the reason.
bool ecrireFichier(QWidget* parent, const QString& chemin, const arbolys::Cle& lignes);

// A path as the engine's file functions take it (the system's encoding).
std::string cheminSysteme(const QString& chemin);
// The file name without its folder, in Windows-1252, for the log.
std::string nomSansDossier(const QString& chemin);

}  // namespace arbolys::ui
