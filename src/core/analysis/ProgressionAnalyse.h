// The analysis of a long key reports its progress so that a window can stay responsive
// (repaint, let events run) while it works. `fait` counts the steps done out of `total`.
#pragma once

#include <cstddef>
#include <functional>

namespace arbolys {

using ProgressionAnalyse = std::function<void(std::size_t fait, std::size_t total)>;

}  // namespace arbolys
