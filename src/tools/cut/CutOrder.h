// The order in which the knife takes the paths. A path that lies inside a closed contour
// (the counter of an "O", a letter inside the weed border) is cut before that contour
// in every order but the document's own: once the contour around it is cut, the vinyl
// there has come loose and shifts under the knife.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/cut/CutPath.h"

namespace vexa::CutOrder {

enum class TCutOrder : std::int32_t {
  Document = 0,     // as collected
  HolesFirst = 1,   // as collected, but every path before the contours around it
  ShortTravel = 2,  // holes first, and as little travel with the knife up as moves find
};

// The paths in cutting order. ShortTravel starts from `start` with the nearest path
// next, then shortens that order (tools/cut/TourSearch.h); it may begin a closed path at
// another of its points, or run an open one backwards. The other orders keep every path
// as it is. Paths whose containment runs in a circle (crossing contours) never stop the
// order: the nearest or first one is taken. Always the same order for the same paths.
std::vector<CutPath::TCutPath> OrderPaths(std::vector<CutPath::TCutPath> paths, TCutOrder order,
                                          CutPath::TCutPoint start);

// The pen-up travel from `start` through the paths in the given order.
double TravelLength(const std::vector<CutPath::TCutPath>& paths, CutPath::TCutPoint start);

}  // namespace vexa::CutOrder
