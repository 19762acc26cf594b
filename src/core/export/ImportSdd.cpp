#include "core/export/ConstructionImport.h"
#include "core/export/ImportXml.h"
#include "core/text/Cp1252.h"

namespace arbolys::exportation {

ImportKeyBase importerSdd(std::string_view octets, std::string_view devient) {
  (void)octets;
  (void)devient;
  ImportKeyBase r;
  r.erreur = cp1252::W("pas encore");
  return r;
}

}  // namespace arbolys::exportation
