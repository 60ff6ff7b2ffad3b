#include "collector/ShapeData.h"

#include <algorithm>
#include <limits>

namespace vexa::CollectorForm {

TShapeData clD;

TBoundRect EmptyBoundRect() {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return {kLargest, -kLargest, kLargest, -kLargest};
}

template <>
TBezierNodeData TOrderedPoints::operator[](std::size_t index) const {
  const TOrderedXY& p = (*points_)[index];
  TBezierNodeData record;
  record.x = p.x;
  record.y = p.y;
  return record;
}

template <>
TSegmentData TSegments::operator[](std::size_t index) const {
  const TOrderedXY* p = &(*points_)[3 * index];
  TSegmentData segment;
  segment.StartNodePositionX = p[0].x;
  segment.StartNodePositionY = p[0].y;
  segment.StartingControlPointX = p[1].x;
  segment.StartingControlPointY = p[1].y;
  segment.EndingControlPointX = p[2].x;
  segment.EndingControlPointY = p[2].y;
  segment.EndNodePositionX = p[3].x;
  segment.EndNodePositionY = p[3].y;
  const bool straight = p[1].x == p[0].x && p[1].y == p[0].y && p[2].x == p[3].x && p[2].y == p[3].y;
  if (straight) {
    const double midX = (p[0].x + p[3].x) / 2;
    const double midY = (p[0].y + p[3].y) / 2;
    segment.StartingControlPointX = segment.EndingControlPointX = midX;
    segment.StartingControlPointY = segment.EndingControlPointY = midY;
  }
  segment.Type_ = 0;
  return segment;
}

}  // namespace vexa::CollectorForm
