#include "actions/ActionsSubstitution.h"

namespace arbolys {

void actionRemplacementSimple(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionTransformeEnTabulation(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionRemplaceAvecNombre(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionSupprimer(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionRemplaceSiEnFin(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionRemplaceSiEnDebut(ContexteAction& c) { c.SignalerEtape("TODO"); }

}  // namespace arbolys
