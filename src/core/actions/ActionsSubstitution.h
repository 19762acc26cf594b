// Actions that substitute text inside lines: P0, P2, P3, P5, P11, P12.
#pragma once

#include "core/actions/ContexteAction.h"

namespace arbolys {

void actionRemplacementSimple(ContexteAction& c);
void actionTransformeEnTabulation(ContexteAction& c);
void actionRemplaceAvecNombre(ContexteAction& c);
void actionSupprimer(ContexteAction& c);
void actionRemplaceSiEnFin(ContexteAction& c);
void actionRemplaceSiEnDebut(ContexteAction& c);

}  // namespace arbolys
