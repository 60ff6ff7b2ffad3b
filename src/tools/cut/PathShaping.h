// What the knife does to a path beyond following it: an overcut past the start of a
// closed path, so that the last corner comes free; a flexcut (perforation) that leaves
// bridges uncut; and the weed border, a rectangle around the whole job.
#pragma once

#include <vector>

#include "tools/cut/CutPath.h"

namespace vexa::PathShaping {

using Polyline = std::vector<CutPath::TCutPoint>;

// The closed polyline `ring` (ending on its first point) followed once more along its
// start for `overcut` millimetres, at most once round; 0 or less leaves it as it is.
Polyline WithOvercut(const Polyline& ring, double overcut);

// The polyline cut in pieces of `cutLength` along it with bridges of `bridgeLength`
// left between them, starting with a cut; the last piece may be shorter. A length below
// kShortestFlexLength leaves the polyline whole (the pattern would have no meaning and
// no end).
std::vector<Polyline> Flexcut(const Polyline& line, double cutLength, double bridgeLength);
inline constexpr double kShortestFlexLength = 0.1;

// A closed rectangle round the box grown by `margin` on every side, from its bottom-left
// corner, counter-clockwise.
CutPath::TCutPath WeedBorder(double left, double bottom, double right, double top, double margin);

}  // namespace vexa::PathShaping
