#include "actions/ActionLignesSansNumero.h"

namespace arbolys {

void actionPasDeNumeroAuDebut(ContexteAction& c) { c.SignalerEtape("TODO"); }

}  // namespace arbolys
