// P6: couplet labels rewritten as decimal couplet numbers.
#pragma once

#include "actions/ContexteAction.h"

namespace arbolys {

void actionNumerotation(ContexteAction& c);

}  // namespace arbolys
