// The first shortest-travel order: from where the knife is, always the nearest path that
// may be cut now (every path inside it already cut), entered at its nearest point.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/cut/CutPath.h"
#include "tools/cut/CutTour.h"

namespace vexa::CutOrder {

// The nearest-next tour from `start`; `around` gives for each path the contours it lies
// inside. Where containment runs in a circle, the path with the fewest paths still
// waiting inside it goes next.
TCutTour NearestTour(const std::vector<CutPath::TCutPath>& paths, const std::vector<CutPath::TCutBox>& boxes,
                     const std::vector<std::vector<std::size_t>>& around, CutPath::TCutPoint start);

// The distance from `p` to the nearest point of the box; 0 inside it. No point of a path
// lies nearer than its box.
double DistanceToBox(CutPath::TCutPoint p, const CutPath::TCutBox& box);

// The middle of the box and the distance from there to its corners.
CutPath::TCutPoint MiddleOf(const CutPath::TCutBox& box);
double HalfDiagonal(const CutPath::TCutBox& box);

}  // namespace vexa::CutOrder
