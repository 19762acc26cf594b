// The action that reads a printed key with the reader of printed keys (core/lecture).
#pragma once

#include "core/actions/ContexteAction.h"
#include "core/lecture/LecteurCle.h"

namespace arbolys {

// The reading the parameters ask for: StructureLecture and SuitesLecture, each -1 for "found by
// the reader" (the most coherent reading is kept).
lecture::Lecture lectureDemandee(const Cle& cle, const TParametresActions& p);
// Replaces the key by its strict form as the reader reads it (comment lines begin with `Rem`,
// sub-key headings with `Devient`).
void actionLectureCleImprimee(ContexteAction& c);

}  // namespace arbolys
