// P8 (renvois written at the end of lines) and P17 (renvois not written).
#pragma once

#include <string>

#include "core/actions/ContexteAction.h"

namespace arbolys {

// "Les renvois", three passes each reported as a step: the last marker `renvois` of a line
// becomes a tab; every line with a tab becomes a key line whose renvoi (or name) is what follows
// the tab; a line still ending in a number preceded by a blank gets a tab before that number,
// always or after the user confirms, according to `renvoisactions`.
void actionLesRenvois(ContexteAction& c);

// "Met les renvois non mentionnés": a line that names no renvoi leads to the couplet that the
// next line begins.
void actionRenvoisNonMentionnes(ContexteAction& c);

namespace renvois {

// Pass 1 on one line: its last marker followed by at least one character becomes a tab, and
// every blank right after a tab goes. False (line unchanged) when no such marker stands in it.
bool marquerRenvoi(std::string& ligne, const std::string& marqueur);

// Pass 2 on one line: «12 texte→3» becomes «12,3 $ texte», «12 texte→Nom» becomes
// «12,0 $ texte $ Nom». Lines that are no candidates are left unchanged.
void ecrireLigneCle(std::string& ligne, const TParametresActions& p);

// Pass 3 on one line: the 1-based position of the blank before a trailing number smaller than
// `Maxi` (the number may become a renvoi), or 0.
std::size_t blancAvantRenvoiFinal(const std::string& ligne, int Maxi);

// The question of pass 3 for the line whose trailing number follows the blank at `blanc`.
std::string questionRenvoi(const std::string& ligne, std::size_t blanc);

}  // namespace renvois

}  // namespace arbolys
