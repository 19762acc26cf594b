// What the printed forms share: labels of leads, targets as printed, sub-key headings. UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/export/Exportation.h"
#include "core/export/ModeleCle.h"

namespace arbolys::exportation {

std::string u8(std::string_view cp);
// Characters of a UTF-8 text.
std::size_t largeur(std::string_view utf8);
// Label of lead `k` of a couplet: "1.", "–", "1a.", "1'.", with the back-reference when asked.
std::string etiquette(const Section& s, const Couplet& c, std::size_t k, const OptionsExport& o);
// What a lead leads to, as printed: a couplet number, a name, "Clé 2", "?" for nothing.
std::string cibleImprimee(const ModeleCle& m, const Section& s, const Branche& b);
// "Clé 2 – title".
std::string enteteSection(const ModeleCle& m, std::size_t k);
bool avecEntetes(const ModeleCle& m);

}  // namespace arbolys::exportation
