// P8 (renvois written at the end of lines) and P17 (renvois not written).
#pragma once

#include "actions/ContexteAction.h"

namespace arbolys {

void actionLesRenvois(ContexteAction& c);
void actionRenvoisNonMentionnes(ContexteAction& c);

}  // namespace arbolys
