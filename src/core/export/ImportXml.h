// Reading the keys of XML files of other tools into the strict line form (libxml2; no
// network, no external entity, no DTD loaded).
// - TaxPub (a journal article): every `table-wrap` with content-type "key", in document order;
//   the first is the main key, the others sub-keys headed by their caption, label or section
//   title. A row's first cell is the couplet label ("–", "-", "—" or empty: the couplet of the
//   row before), the second the statement, the last the target: a link to another key table
//   is that sub-key, a `tp:taxon-name` or any text that is no couplet number a name, digits
//   and "/" a couplet, an empty cell nothing.
// - SDD 1.1: every `IdentificationKey`; its leads grouped into couplets by the lead they
//   follow (`Parent`), a lead ending on a `TaxonName` (its label from the data set's
//   `TaxonNames`), on a `Subkey` (another key of the file) or on the couplet of the leads
//   whose parent it is. Keys used as sub-keys follow the others.
#pragma once

#include <string_view>

#include "core/export/ImportKeyBase.h"

namespace arbolys::exportation {

ImportKeyBase importerTaxPub(std::string_view octets, std::string_view devient);
ImportKeyBase importerSdd(std::string_view octets, std::string_view devient);

}  // namespace arbolys::exportation
