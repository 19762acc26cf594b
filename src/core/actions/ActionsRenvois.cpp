#include "actions/ActionsRenvois.h"

namespace arbolys {

void actionLesRenvois(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionRenvoisNonMentionnes(ContexteAction& c) { c.SignalerEtape("TODO"); }

}  // namespace arbolys
