#include "actions/ActionsNettoyage.h"

namespace arbolys {

void actionSupprimeLesEspaces(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionSupprimeEspaceAvantTab(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionSupprimeToutesTabs(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionSupprimeTabsDebut(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionSupprimeTabsFin(ContexteAction& c) { c.SignalerEtape("TODO"); }

void actionSupprimeLignesVides(ContexteAction& c) { c.SignalerEtape("TODO"); }

}  // namespace arbolys
