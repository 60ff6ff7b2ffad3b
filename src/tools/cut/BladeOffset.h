// Blade offset for a swivel (drag) knife. The cutter moves the knife's axis; the tip
// trails it by the offset and swings round behind it. So the axis is led that far ahead
// along every straight run, and at each corner it is turned on an arc round the corner
// point while the tip stays there, as cutters without compensation in their firmware
// need. The knife is taken to point along the first run when the path starts.
#pragma once

#include <vector>

#include "tools/cut/CutPath.h"

namespace vexa::BladeOffset {

// Largest distance between an arc and its chords at a corner.
inline constexpr double kArcTolerance = 0.005;  // mm

// The axis path that makes the tip follow `line`; an offset of 0 or less, or a line of
// fewer than two distinct points, returns the line as it is.
std::vector<CutPath::TCutPoint> Compensated(const std::vector<CutPath::TCutPoint>& line, double offset);

}  // namespace vexa::BladeOffset
