// The preview of the actions dialog: the first lines of a source key as they stand after the
// orders above the selected one, and after the selected one too. Nothing asks the user: every
// question takes its default answer.
#pragma once

#include <string>
#include <vector>

#include "core/text/Texte.h"

namespace arbolys {

struct Apercu {
  Cle avant;           // after the orders above
  Cle apres;           // after the selected order as well
  std::string erreur;  // an order that could not be parsed (the preview stops there)
};

// `lignes` first lines of `source` only, run from the program's initial parameters.
Apercu apercuOrdres(const Cle& source, const std::vector<std::string>& ordresAvant, const std::string& ordre,
                    std::size_t lignes);

}  // namespace arbolys
