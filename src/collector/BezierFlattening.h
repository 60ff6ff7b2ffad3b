// The flattening pass over clD: integer copies of the anchors, flattened polylines, boxes
// and lengths, and which closed subpaths are holes. Needs a collection with Bezier data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "collector/BezierSubdivision.h"
#include "collector/OuterContours.h"
#include "collector/ShapeData.h"

namespace vexa::CollectorForm {

// The flattening the area and cost tools ask for: a segment split at most six levels deep
// (64 pieces), a piece accepted when its control points lie, together, within about
// 0.0316 mm (the square root of the tolerance) of its chord.
inline constexpr std::int32_t kDivLevel = 5;
inline constexpr double kDivTolerance = 0.001;

// Stores parLevel in RecDivMaxLev and parTolerance in m_distance_tolerance, then over the
// whole of clD: integer copies, polylines (each curved segment subdivided, see
// BezierSubdivision.h), subpath, shape and clD boxes from the nodes, shape lengths from
// the subpaths', and IsOutside for every subpath. Running it again on the same clD gives
// the same result and, once the buffers are large enough, allocates nothing.
//
// A subpath without anchors, or with a coordinate that does not fit the 32-bit grid
// (beyond +-214748.3647 mm, or not a number), is left with BezierINTCount 0, no nodes and
// an empty box: it adds nothing to any box or area and is an outer contour.
void CollectShapeDataDivBezier(std::int32_t parLevel, double parTolerance);

// A millimetre value on the grid (times 10000, truncated toward zero, except that a value
// within rounding noise of a grid line lies on it: 99.99999999999999 mm is 1000000);
// nothing when it does not fit 32 bits.
std::optional<std::int32_t> ToGrid(double mm);

// Makes sbp.BezierINT of sbp.Bezier (read from the anchors when asked; the flattening's
// state keeps the grid anchors of the last subpath copied); false (and no integer copy)
// when a coordinate does not fit the grid.
bool MakeIntegerCopy(TSbpData& sbp);

// A segment is curved when either control point is off its own anchor.
inline bool IsCurvedSegment(const TBezierINTNodeData& from, const TBezierINTNodeData& to) {
  return from.prx != from.x || from.pry != from.y || to.plx != to.x || to.ply != to.y;
}

// Writes the polyline of a subpath's anchors into TempPoint from TempPointCount 0: the
// first anchor, then for every segment its interior points (curved segments only, by
// DivideSegment) and its end anchor. WriteSubpathPointsWide writes the same points faster
// where it can.
void WriteSubpathPointsOneByOne(std::span<const TBezierINTNodeData> anchors);

// The same points as WriteSubpathPointsOneByOne, written the fastest way this processor
// has: the flattening pass's own.
void WriteSubpathPoints(std::span<const TBezierINTNodeData> anchors);

// Flattens sbp.BezierINT into sbp.Node (through TempPoint, as grid points) and sets
// sbp.BoundBox to the nodes' box; no nodes and an empty box without an integer copy.
void FlattenSubpath(TSbpData& sbp);

}  // namespace vexa::CollectorForm
