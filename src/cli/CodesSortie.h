// The exit statuses of arbolys-cli, the same for every sub-command.
#pragma once

namespace arbolys::cli {

// Done: the key read, written, and (run, check, renumber, export) free of the faults checked.
inline constexpr int Reussi = 0;
// Done, but the key has faults: syntax errors after run, check, renumber or export (nothing is
// written by the last two), an order refused by run, anomalies under check --strict.
inline constexpr int Fautif = 1;
// Not done: a bad command line, a file that cannot be read or written, standard output lost,
// not enough memory.
inline constexpr int Echec = 2;

}  // namespace arbolys::cli
