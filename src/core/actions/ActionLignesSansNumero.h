// P1: lines that do not start with a number.
#pragma once

#include "actions/ContexteAction.h"

namespace arbolys {

void actionPasDeNumeroAuDebut(ContexteAction& c);

}  // namespace arbolys
