// The settings a key is read with when nothing else is said: the start of a comment line
// (`Rem`), the sub-key marker (`Devient`) and the largest couplet number a tree accepts
// (`Maxi`). The actions' parameters, the analysis's settings and arbolys-cli's options start
// from them.
#pragma once

#include <string_view>

namespace arbolys::defaut {

inline constexpr std::string_view Rem = "Rem ";
inline constexpr std::string_view Devient = "CS";
inline constexpr int Maxi = 99;

}  // namespace arbolys::defaut
