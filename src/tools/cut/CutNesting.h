// Which closed paths each path lies inside: the contours that must be cut after it.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/cut/CutPath.h"

namespace vexa::CutOrder {

// For every path, the indices of the closed paths it lies inside, ascending. Two paths
// inside each other (drawn twice over) count once, the later one inside the earlier.
std::vector<std::vector<std::size_t>> PathsAround(const std::vector<CutPath::TCutPath>& paths,
                                                  const std::vector<CutPath::TCutBox>& boxes);

}  // namespace vexa::CutOrder
