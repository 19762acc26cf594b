// P4 (sub-key headings and references) and P7 (comment lines).
#pragma once

#include "actions/ContexteAction.h"

namespace arbolys {

void actionSousCle(ContexteAction& c);
void actionCommentaires(ContexteAction& c);

}  // namespace arbolys
