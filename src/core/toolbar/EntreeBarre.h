// One entry of a customisable toolbar, as the settings file and the dialog's list hold it:
// a gap, a divider line, or a command written as its label, " ¯", its position in the command
// list and "®" followed by its picture number. Texts are Windows-1252 ("¯" is byte 175, "®"
// byte 174).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arbolys {

enum class GenreEntree { Espace, Ligne, Commande };

// "= = Séparateur" followed by seventeen " =": an empty 8-pixel space.
const std::string& texteEspace();
// "---- Ligne " followed by 43 hyphens: an 8-pixel vertical divider.
const std::string& texteLigneVerticale();

constexpr char MarqueCommande = '\xAF';  // ¯
constexpr char MarqueImage = '\xAE';     // ®

// Only the exact gap and divider texts are gaps and dividers; anything else is a command entry.
GenreEntree genreEntree(std::string_view entree);

// label + " ¯" + position + "®" + image.
std::string composerEntree(std::string_view label, int position, int image);

// The text as the user sees it in a menu: every "&" that marks an accelerator is dropped and
// "&&" stands for one "&".
std::string texteSansAccelerateurs(std::string_view texte);

// Whether two entries read the same once their accelerator marks are dropped (the same command
// with the same picture, whether or not its menu name carries an "&").
bool memesEntreesVisibles(std::string_view a, std::string_view b);

// The command position: the text between "¯" and "®", when it is a whole number.
std::optional<int> positionCommande(std::string_view entree);

// The picture part: the text after "®" (at most 255 characters), meant to be a whole number.
std::string textePicture(std::string_view entree);

// The entry with its picture replaced: its text up to "®" (its first 254 characters when it
// holds none), then "®" and the new number.
std::string changerImage(std::string_view entree, int image);

// The menu name shown as the list's hint for a selected entry: the text before its first "|"
// (empty when it holds none).
std::string menuDeLEntree(std::string_view entree);

// What a line of the entries list shows for a command: the text after the first "| " (from the
// second character when there is none), without the blank, the "¯" and what follows.
std::string texteAffiche(std::string_view entree);

// The hint of a command's button: the label after its first "| " (at most 255 characters; the
// label but its first character when there is none), then " (" shortcut ")" when asked and
// known, then a line feed and the menu hint when asked and known.
std::string bulleBouton(std::string_view label, std::string_view raccourci, std::string_view aideMenu,
                        bool avecRaccourci, bool avecAide);

}  // namespace arbolys
