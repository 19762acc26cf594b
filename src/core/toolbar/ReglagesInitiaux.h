// The toolbar of the main window as the program ships it.
#pragma once

#include "core/text/Texte.h"

namespace arbolys {

// The settings file text of the initial toolbar, line for line, in Windows-1252: section
// "Bar Icone 1", 29 entries.
const Cle& texteInitialBarre();

}  // namespace arbolys
