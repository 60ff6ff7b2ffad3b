// Outer contours and holes: a closed subpath whose first node lies inside an odd number of
// the shape's other closed subpaths is a hole, otherwise an outer contour.
#pragma once

#include <cstdint>

#include "collector/ShapeData.h"

namespace vexa::CollectorForm {

// How often the ray from `point` toward decreasing x crosses the polyline of `sbp`, edge by
// edge. An edge end at the ray's height is raised by 0.0001 mm first (the upper end, then
// the lower one; the second end when both are level), so that a ray through a vertex
// counts once; level edges never count.
std::int32_t RayCrossings(const TNodeData& point, const TSbpData& sbp);

// Sets IsOutside for every subpath of the shape: open subpaths, and subpaths without
// nodes, are outer contours; a closed one is inverted once for every other closed subpath
// with nodes whose box overlaps its own and whose polyline the ray from its first node
// crosses an odd number of times.
void MarkOuterContours(TOneShapeData& shape);

}  // namespace vexa::CollectorForm
