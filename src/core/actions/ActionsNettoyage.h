// Clean-up of blanks, tabs and empty lines: P9, P10, P13 to P16.
#pragma once

#include "core/actions/ContexteAction.h"

namespace arbolys {

void actionSupprimeLesEspaces(ContexteAction& c);
void actionSupprimeEspaceAvantTab(ContexteAction& c);
void actionSupprimeToutesTabs(ContexteAction& c);
void actionSupprimeTabsDebut(ContexteAction& c);
void actionSupprimeTabsFin(ContexteAction& c);
void actionSupprimeLignesVides(ContexteAction& c);

}  // namespace arbolys
