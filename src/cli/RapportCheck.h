// The two reports of "arbolys-cli check" on a transformed key, as text: the JSON (UTF-8) and
// the readable report (UTF-8, control characters escaped). Used by the sub-command and by the
// fuzz target that holds them to their promises (strict JSON, valid UTF-8).
#pragma once

#include <string>

#include "core/actions/TParametresActions.h"
#include "core/text/Texte.h"

namespace arbolys::cli {

std::string rapportCheckJson(Cle cle, const TParametresActions& p);
std::string rapportCheckLisible(Cle cle, const TParametresActions& p);

}  // namespace arbolys::cli
