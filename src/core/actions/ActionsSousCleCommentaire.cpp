#include "actions/ActionsSousCleCommentaire.h"

namespace arbolys {

void actionSousCle(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionCommentaires(ContexteAction& c) { c.SignalerEtape("TODO"); }

}  // namespace arbolys
