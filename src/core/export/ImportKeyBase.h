// Reading a KeyBase table ("from, statement, to", tab-separated or comma-separated, fields
// quoted or not, an optional heading line, an optional "subkey" column first) into the strict
// line form. Within each key the couplet labels keep their numbers when all are whole numbers,
// else they are numbered 1, 2, 3 ... in order of appearance; a "to" that names a couplet leads
// to it, one that names a key of the "subkey" column leads to that sub-key, anything else is a
// name reached. Sub-keys are numbered 2, 3 ... in order of appearance, headed by their name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/Texte.h"

namespace arbolys::exportation {

struct ImportKeyBase {
  bool reussi = false;
  Cle cle;             // Windows-1252 lines
  std::string erreur;  // why it failed (Windows-1252, French)
};

// `lignes`: the file as read (Windows-1252 lines; a quoted field may span several).
// `devient`: the sub-key mark to write.
ImportKeyBase importerKeyBase(const Cle& lignes, bool csv, std::string_view devient);

}  // namespace arbolys::exportation
