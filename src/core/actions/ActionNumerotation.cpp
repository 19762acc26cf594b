#include "actions/ActionNumerotation.h"

namespace arbolys {

void actionNumerotation(ContexteAction& c) { c.SignalerEtape("TODO"); }

}  // namespace arbolys
