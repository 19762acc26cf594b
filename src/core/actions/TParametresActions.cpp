/*
 * Implements the clamping setters: each stores its argument pulled into its range. Choices take
 * -1..their last index, and Maxi takes MaxiMin..MaxiMax.
 */
#include "core/actions/TParametresActions.h"

#include <algorithm>

namespace arbolys {

namespace {
// std::clamp needs bas <= haut, which holds for every pair of constants used here. For example
// fixerSiPasNb(-3) stores -1 and fixerFormatindice(7) stores 5.
int borner(int v, int bas, int haut) { return std::clamp(v, bas, haut); }
}  // namespace

void TParametresActions::fixerSiPasNb(int v) { SiPasNb = borner(v, -1, DernierSiPasNb); }
void TParametresActions::fixerFormatindice(int v) { Formatindice = borner(v, -1, DernierFormatindice); }
void TParametresActions::fixerRenvoisactions(int v) { renvoisactions = borner(v, -1, DernierRenvoisactions); }
// Unlike the choices, Maxi has no "none" value: fixerMaxi(0) stores 1 and fixerMaxi(12000) stores
// 9999.
void TParametresActions::fixerMaxi(int v) { Maxi = borner(v, MaxiMin, MaxiMax); }
void TParametresActions::fixerEtiquettes(int v) { Etiquettes = borner(v, -1, DernierEtiquettes); }
void TParametresActions::fixerPlaceRenvoi(int v) { PlaceRenvoi = borner(v, -1, DernierPlaceRenvoi); }
void TParametresActions::fixerEtiquettesSousCouplets(int v) {
  EtiquettesSousCouplets = borner(v, -1, DernierEtiquettes);
}
void TParametresActions::fixerPlaceSousCouplets(int v) { PlaceSousCouplets = borner(v, -1, DernierPlaceRenvoi); }
void TParametresActions::fixerStructureLecture(int v) { StructureLecture = borner(v, -1, DerniereStructureLecture); }
void TParametresActions::fixerSuitesLecture(int v) { SuitesLecture = borner(v, -1, DerniereSuitesLecture); }

}  // namespace arbolys
