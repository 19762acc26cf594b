// Line files: keys, order lists, the trace file. Read: a CR LF, a lone CR or a lone LF ends a
// line and a break at the very end adds no empty line; UTF-8 files are recognised and turned
// into Windows-1252. Written: Windows-1252, CR LF after every line.
//
// How a save treats its target:
// - a regular file (or a new one) is replaced atomically: a temporary file beside it, made with
//   its permission bits from the start, then a rename, so a failed save leaves it whole; the
//   replacement keeps its permission bits and, where the process may give them, its owner
//   and group;
// - a symbolic link is followed: the file it points to is replaced, the link stays;
// - a pipe, a terminal or /dev/null is written directly, and the tool's own standard output
//   or error under any name (/dev/stdout) through its open descriptor; a block device or a
//   socket is refused;
// - a file that no one may write (0444), or that this user may not write, is refused with the
//   system's reason, the super-user included; a folder is refused.
// Temporary files are named ".NAME.arbolys-PID-NNNNNN.tmp"; a save removes those that an
// earlier, killed process left for the same target (its own user's, older than this process,
// whose writer is gone) and nothing else.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Limites.h"
#include "core/text/Texte.h"

namespace arbolys {

struct LectureLignes {
  bool reussi = false;
  Cle lignes;
  bool utf8 = false;          // the file was read as UTF-8
  std::size_t remplaces = 0;  // characters without a Windows-1252 form, now "?"
  std::string erreur;         // the system's reason when it failed (Windows-1252, French)
};

struct LectureOctets {
  bool reussi = false;
  std::string octets;  // the file as it is, not decoded
  std::string erreur;  // as LectureLignes::erreur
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

// `chemin` is a path in the system's encoding (UTF-8 here). "-" reads standard input. A file
// that passes a bound of core/text/Limites.h (a line of more than 64 MiB, more than 1 GiB, more
// than 16 Mi lines) is refused with a message that says which, as soon as it passes it; a
// regular file larger than `tailleMaximum` is refused before anything is read.
LectureLignes lireLignes(const std::string& chemin, std::size_t tailleMaximum = TailleFichierMaximum);
// The same for a file of the program's own (a style, a settings file): only a regular file (or a
// link to one) is read; a named pipe, a device, a socket or a folder is refused at once with
// "ce n'est pas un fichier ordinaire" (or "c'est un dossier"), never waited on.
LectureLignes lireFichierOrdinaire(const std::string& chemin, std::size_t tailleMaximum = TailleFichierMaximum);
// The same reading, bounds and messages, giving the bytes undecoded (for files of other tools).
LectureOctets lireOctets(const std::string& chemin, std::size_t tailleMaximum = TailleFichierMaximum);

EcritureLignes ecrireLignes(const std::string& chemin, const Cle& lignes);
// For large writers (the log): `produire` is given an appender and calls it once per line.
EcritureLignes ecrireLignesPar(const std::string& chemin,
                               const std::function<void(const std::function<void(std::string_view)>&)>& produire);
bool fichierExiste(const std::string& chemin);

// Removes the temporary files of the saves under way in this process. Safe in a signal
// handler (it only unlinks); the program ends right after, so the saves never finish.
void supprimerTemporairesEnCours();
// Makes SIGINT, SIGTERM and SIGHUP remove those files, then end the program as the signal would
// have (a signal already ignored stays ignored).
void supprimerTemporairesSurSignal();

// "Impossible de lire le fichier « F » : reason" and its twin for writing, in Windows-1252.
std::string raisonSysteme(int numeroErreur);

}  // namespace arbolys
