/*
 * Derives the point and segment counts of a subpath from its anchor count and records that count
 * for both views, without copying any point.
 */
#include "collector/OrderedSegments.h"

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace vexa::CollectorForm {

void BuildOrderedPointsAndSegments(TSbpData& sbp) {
  const std::int32_t n = sbp.BezierCount;
  if (n <= 0) return;

  // Multiplied in 64 bits so the limit check sees the true value; 4 anchors give 3 * 3 + 1 = 10
  // points.
  const std::int64_t orderedCount = (std::int64_t{n} - 1) * 3 + 1;
  if (orderedCount > std::numeric_limits<std::int32_t>::max()) {
    throw std::length_error("BezierORDERED: too many anchors in one subpath");
  }
  sbp.BezierORDEREDCount = static_cast<std::int32_t>(orderedCount);
  sbp.BezierORDERED.builtAnchors_ = sbp.Segment.builtAnchors_ = static_cast<std::size_t>(n);
  sbp.SegmentCount = n - 1;
}

void BuildAllOrderedPointsAndSegments() {
  for (TOneShapeData& shape : clD.Shape) {
    for (TSbpData& sbp : shape.Sbp) BuildOrderedPointsAndSegments(sbp);
  }
}

}  // namespace vexa::CollectorForm
