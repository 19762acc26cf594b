// The library of house styles as the command-line tool finds it: beside an installed program
// (../share/arbolys/styles), in "styles" beside the program, then in the source tree it was
// built from.
#pragma once

#include "core/run/Styles.h"

namespace arbolys::cli {

// The library; on failure (no folder, or an empty one) prints the reason and returns false.
bool chargerBibliotheque(BibliothequeStyles& bibliotheque);

}  // namespace arbolys::cli
