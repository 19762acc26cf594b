#include "core/export/Exportation.h"
#include "core/export/ExportXml.h"
#include "core/export/Impression.h"

namespace arbolys::exportation {

std::string exporterSdd(const ModeleCle& m, const OptionsExport& o) {
  (void)m;
  (void)o;
  return {};
}

}  // namespace arbolys::exportation
