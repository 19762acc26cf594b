// The language of the interface: French (the texts as written in the sources) or English (the
// translation built from i18n/arbolys_en.ts). Data never changes with it: order names, .cfg
// files, the toolbar settings, the log and the files written stay as they are.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace arbolys::ui {

enum class Langue { Francais, Anglais };

// Properties of a menu command holding its French text and hint: the toolbar settings name
// commands by them, in both languages.
constexpr char ProprieteTexteSource[] = "texteSource";
constexpr char ProprieteAideSource[] = "aideSource";

// "fr" or "en".
QString codeLangue(Langue langue);
// The language a code names: "fr", "fr_FR.UTF-8", "fr-CA" ... are French, any other non-empty
// code English; nothing for an empty code.
std::optional<Langue> langueDuCode(const QString& code);

// The system's: the first non-empty of LC_ALL, LC_MESSAGES and LANG; French when it starts with
// "fr", English otherwise (English too when none is set, or for "C"/"POSIX").
Langue langueDuSysteme();

// The choice made in "Aide › Langue / Language", kept in "Arbolys Langue.ini" beside the
// toolbar settings (same folder rules); nothing when no choice was made or the file is unreadable
// or not a regular file (a named pipe there is never opened).
std::optional<Langue> langueEnregistree();
// Writes the choice; false when the file cannot be written or is not a regular file.
bool enregistrerLangue(Langue langue);
// The settings file's path.
QString fichierLangue();
// Tests: keep the choice in `chemin` instead (empty: back to the usual place).
void fixerFichierLangue(const QString& chemin);

// The language to start in: the recorded choice, else the system's.
Langue langueDeDemarrage();

// Installs the translators of `langue` on the application (removing those of the previous
// call): the program's English texts, and Qt's own texts (standard buttons, file dialogs) in
// that language when Qt ships them. Windows built afterwards are in that language.
void installerLangue(Langue langue);
// The language installed last (French before any call).
Langue langueCourante();

// An engine message (Windows-1252) as the interface shows it: in English through the engine's
// catalogue (core/text/Traduction) when the interface is in English. Never for key data.
QString messageMoteur(const std::string& texteCp1252);

}  // namespace arbolys::ui
