// Line files: keys, order lists, the trace file. Read: a CR LF, a lone CR or a lone LF ends a
// line and a break at the very end adds no empty line; UTF-8 files are recognised and turned
// into Windows-1252. Written: Windows-1252, CR LF after every line, atomically (a temporary
// file beside the target, then a rename), so a failed save leaves the previous file whole.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys {

struct LectureLignes {
  bool reussi = false;
  Cle lignes;
  bool utf8 = false;              // the file was read as UTF-8
  std::size_t remplaces = 0;      // characters without a Windows-1252 form, now "?"
  std::string erreur;             // the system's reason when it failed (Windows-1252, French)
};

struct EcritureLignes {
  bool reussi = false;
  std::string erreur;
};

// Splits a whole text into lines by the rules above (no decoding).
Cle decouperLignes(std::string_view contenu);
// Decodes the bytes of a file: UTF-8 (with a byte order mark, or valid and holding at least one
// multi-byte sequence) becomes Windows-1252; anything else is taken as Windows-1252 already.
LectureLignes decoderContenu(std::string_view contenu);

// `chemin` is a path in the system's encoding (UTF-8 here). "-" reads standard input.
LectureLignes lireLignes(const std::string& chemin);

EcritureLignes ecrireLignes(const std::string& chemin, const Cle& lignes);
// For large writers (the log): `produire` is given an appender and calls it once per line.
EcritureLignes ecrireLignesPar(const std::string& chemin,
                               const std::function<void(const std::function<void(std::string_view)>&)>& produire);
bool fichierExiste(const std::string& chemin);

// "Impossible de lire le fichier « F » : reason" and its twin for writing, in Windows-1252.
std::string raisonSysteme(int numeroErreur);

}  // namespace arbolys
