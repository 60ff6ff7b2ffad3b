// The flat control-point sequence and the cubic segments of a collected subpath.
#pragma once

#include "collector/ShapeData.h"

namespace vexa::CollectorForm {

// Builds BezierORDERED (anchor, out-control, in-control, anchor, ...; (n - 1) * 3 + 1 points
// for n anchors) and one segment per pair of neighbouring anchors, both read from the
// anchors when asked. A straight segment (each control point on its own anchor) gets both
// control points at the chord's middle. A subpath without anchors gets neither. Raises std::length_error when the point count
// would not fit its 32-bit count.
void BuildOrderedPointsAndSegments(TSbpData& sbp);

// BuildOrderedPointsAndSegments for every subpath of every shape in clD.
void BuildAllOrderedPointsAndSegments();

}  // namespace vexa::CollectorForm
