// The English titles of the eighteen actions, shown by the English interface beside the order
// names (which stay French: they are what .cfg files and order lists hold).
#pragma once

#include <string>

namespace arbolys::catalogue {

// The page title in English ("Replace ... with ... (simple)"), empty outside 0..17. ASCII.
const std::string& titreAnglais(int action);
// The short label of the actions tree in English ("Simple"), empty outside 0..17. ASCII.
const std::string& libelleAnglais(int action);

}  // namespace arbolys::catalogue
