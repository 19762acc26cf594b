// P6: couplet labels, written in the numbering style of the source key, rewritten as plain
// decimal couplet numbers so that the cross-reference actions and the line format can work on
// numbers.
#pragma once

#include <string>

#include "core/actions/ContexteAction.h"
#include "core/actions/TParametresActions.h"

namespace arbolys {

// Styles of `Formatindice`.
enum StyleNumerotation : int {
  Numerotation1 = 0,        // "Numérotation type 1"
  Numerotation1Point1 = 1,  // "Numérotation type 1.1"
  Numerotation1PointA = 2,  // "Numérotation type 1.a"
  NumerotationAPointA = 3,  // "Numérotation type A.a"
  NumerotationAPoint1 = 4,  // "Numérotation type A.1"
  NumerotationA = 5,        // "Numérotation type A"
};

void actionNumerotation(ContexteAction& c);

// Rewrites the label at the start of one line in the style `p.Formatindice`. Empty lines,
// comment lines, lines that do not fit the style and styles outside 0..5 are left as they are.
void numeroterLigne(std::string& ligne, const TParametresActions& p);

}  // namespace arbolys
