// Reading a KeyBase table ("from, statement, to", tab-separated or comma-separated, fields
// quoted or not) into the strict line form.
// - Columns: found by a heading line ("from", "statement", "to", "shortcut", "subkey"), else
//   from, statement, to, shortcut by position (four or more columns without a heading whose
//   first column is no couplet label: subkey, from, statement, to).
// - The text: see TexteImporte (UTF-8, UTF-16, UTF-32, Windows-1252). A quote that opens a
//   field and never closes refuses the table, naming its line; nothing is imported in part.
// - Couplet labels keep their numbers when every label of a key is written with digits and
//   "/", else they are numbered 1, 2, 3 ... in order of appearance.
// - A "to" that names a couplet of the key leads to it; one that names a key of the "subkey"
//   column, or is the sub-key mark followed by digits, leads to that sub-key; digits and "/"
//   lead to that couplet (missing or not); empty leaves the renvoi empty; one that starts
//   with "'" is a name, that quote taken off; anything else is a name. A name ending in
//   "{Other}" is the name with the shortcut "Other".
// - A shortcut (column or braces) is kept as the comment line "Rem shortcut: Other" just
//   before its lead.
// - Sub-keys are numbered 2, 3 ... in order of appearance, headed by their name ("Clé 3" is a
//   sub-key without a title, "Clé 3: Title" one whose title the table could not carry as it is).
//   When every row belongs to a named key, the key starts with a sub-key heading.
// - A cell that a spreadsheet would take as a formula was written with one "'" before it
//   ("'=2*21"): one such quote is taken off ("'=2*21" gives "=2*21", "''=x" gives "'=x").
// The key's lines are Windows-1252: characters without a form there become "?" (counted).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/Texte.h"
#include "core/text/ValeursParDefaut.h"

namespace arbolys::exportation {

struct ImportKeyBase {
  bool reussi = false;
  Cle cle;                    // Windows-1252 lines
  std::string erreur;         // why it failed (Windows-1252, French)
  std::size_t remplaces = 0;  // characters of the table without a Windows-1252 form, now "?"
  int plusGrandNumero = 0;    // the highest couplet number written (0 when none is a number)
};

// `octets`: the file as it is. `devient`, `rem`: the sub-key mark and the comment mark to write.
ImportKeyBase importerKeyBase(std::string_view octets, bool csv, std::string_view devient,
                              std::string_view rem = defaut::Rem);

// The comment text (after the comment mark) that carries a lead's KeyBase shortcut.
inline constexpr std::string_view PrefixeRaccourci = "shortcut: ";

// True when a spreadsheet would take a cell starting like `cellule` as a formula, once the
// quotes before it are set aside: it then gets (on writing) or loses (on reading) one "'".
bool celluleAFormule(std::string_view cellule);

}  // namespace arbolys::exportation
