#include "collector/OrderedSegments.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vexa::CollectorForm {

void BuildOrderedPointsAndSegments(TSbpData& sbp) {
  const std::int32_t n = sbp.BezierCount;
  if (n <= 0) return;

  const std::int64_t orderedCount = (std::int64_t{n} - 1) * 3 + 1;
  if (orderedCount > std::numeric_limits<std::int32_t>::max()) {
    throw std::length_error("BezierORDERED: too many anchors in one subpath");
  }
  sbp.BezierORDEREDCount = static_cast<std::int32_t>(orderedCount);
  std::vector<TOrderedXY> points;
  points.reserve(static_cast<std::size_t>(sbp.BezierORDEREDCount));
  for (std::int32_t a = 0; a < n; ++a) {
    const TBezierNodeData& anchor = sbp.Bezier[static_cast<std::size_t>(a)];
    if (a > 0) points.push_back({anchor.plx, anchor.ply});
    points.push_back({anchor.x, anchor.y});
    if (a < n - 1) points.push_back({anchor.prx, anchor.pry});
  }
  const auto shared = std::make_shared<const std::vector<TOrderedXY>>(std::move(points));
  sbp.BezierORDERED = TOrderedPoints(shared);
  sbp.Segment = TSegments(shared);
  sbp.SegmentCount = static_cast<std::int32_t>(sbp.Segment.size());
}

void BuildAllOrderedPointsAndSegments() {
  for (TOneShapeData& shape : clD.Shape) {
    for (TSbpData& sbp : shape.Sbp) BuildOrderedPointsAndSegments(sbp);
  }
}

}  // namespace vexa::CollectorForm
