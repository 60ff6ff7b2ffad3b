/*
 * Holds the collected selection and computes a subpath's ordered points and cubic segments from
 * its anchors at each read. Both take their length from the same clamped anchor count. The element
 * reads check no bounds, so callers must stay below size().
 */
#include "collector/ShapeData.h"

#include <algorithm>
#include <limits>

namespace vexa::CollectorForm {

TShapeData clD;

TBoundRect EmptyBoundRect() {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return {kLargest, -kLargest, kLargest, -kLargest};
}

namespace {

// Anchors the records can read: as many as were built and are still there.
std::size_t ReadableAnchors(const std::vector<TBezierNodeData>& anchors, std::size_t built) {
  return std::min(anchors.size(), built);
}

}  // namespace

template <>
std::size_t TOrderedPoints::size() const {
  const std::size_t n = ReadableAnchors(*anchors_, builtAnchors_);
  // Zero is caught first because n - 1 would wrap round in the unsigned type; 4 anchors give 10
  // points.
  return n == 0 ? 0 : (n - 1) * 3 + 1;
}

template <>
TBezierNodeData TOrderedPoints::operator[](std::size_t index) const {
  // Point 3a is anchor a; the one before it its left direction, the one after its right.
  const TBezierNodeData& anchor = (*anchors_)[(index + 1) / 3];
  TBezierNodeData record;
  // Index 2 gives 3 / 3 = anchor 1, remainder 0: its left direction. Index 0 gives anchor 0,
  // remainder 1: the anchor itself.
  switch ((index + 1) % 3) {
    case 0:
      record.x = anchor.plx;
      record.y = anchor.ply;
      break;
    case 1:
      record.x = anchor.x;
      record.y = anchor.y;
      break;
    default:
      record.x = anchor.prx;
      record.y = anchor.pry;
      break;
  }
  return record;
}

template <>
std::size_t TSegments::size() const {
  const std::size_t n = ReadableAnchors(*anchors_, builtAnchors_);
  return n == 0 ? 0 : n - 1;
}

template <>
TSegmentData TSegments::operator[](std::size_t index) const {
  const TBezierNodeData& from = (*anchors_)[index];
  const TBezierNodeData& to = (*anchors_)[index + 1];
  TSegmentData segment;
  segment.StartNodePositionX = from.x;
  segment.StartNodePositionY = from.y;
  segment.StartingControlPointX = from.prx;
  segment.StartingControlPointY = from.pry;
  segment.EndingControlPointX = to.plx;
  segment.EndingControlPointY = to.ply;
  segment.EndNodePositionX = to.x;
  segment.EndNodePositionY = to.y;
  // The comparison is exact, so a control point even slightly off its anchor keeps its position. A
  // straight segment from (0, 0) to (4, 2) gets both controls at (2, 1).
  const bool straight = from.prx == from.x && from.pry == from.y && to.plx == to.x && to.ply == to.y;
  if (straight) {
    const double midX = (from.x + to.x) / 2;
    const double midY = (from.y + to.y) / 2;
    segment.StartingControlPointX = segment.EndingControlPointX = midX;
    segment.StartingControlPointY = segment.EndingControlPointY = midY;
  }
  segment.Type_ = 0;
  return segment;
}

}  // namespace vexa::CollectorForm
