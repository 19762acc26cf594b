// The XML exchange forms of a key, written as UTF-8 (Exportation dispatches to them):
// - TaxPub, the JATS extension of the journals: an article whose body holds one `table-wrap`
//   with content-type "key" per key and sub-key, three cells a row (the couplet number on its
//   first lead, "–" on the others; the statement; the couplet aimed at in bold, a name in
//   `tp:taxon-name` in bold italics, a sub-key as a link to its table). The journal's
//   metadata is a placeholder for the publisher to fill.
// - SDD 1.1 (TDWG): a data set with the names as taxon names and each key as an
//   `IdentificationKey` of `Lead`s (a lead goes to its couplet's first lead's parent ...).
// Comments and odd lines are not carried (pertesExport counts them).
#pragma once

#include <string>
#include <string_view>

#include "core/export/ModeleCle.h"

namespace arbolys::exportation {

struct OptionsExport;

std::string exporterTaxPub(const ModeleCle& modele, const OptionsExport& options);
std::string exporterSdd(const ModeleCle& modele, const OptionsExport& options);

}  // namespace arbolys::exportation
