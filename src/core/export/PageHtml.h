// The key as one self-contained HTML page (no network, no other file): an interactive key
// (choose a lead, the path so far with a step back and a restart, the names still possible,
// sub-keys followed, keyboard and phone friendly) and the printable bracketed key. Every text
// of the key is escaped: it is shown as text, never as markup. UTF-8.
#pragma once

#include <string>

#include "core/export/Exportation.h"
#include "core/export/ModeleCle.h"

namespace arbolys::exportation {

std::string pageHtml(const ModeleCle& modele, const OptionsExport& options);

}  // namespace arbolys::exportation
