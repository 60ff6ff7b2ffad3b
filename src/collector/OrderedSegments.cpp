#include "collector/OrderedSegments.h"

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace vexa::CollectorForm {

void BuildOrderedPointsAndSegments(TSbpData& sbp) {
  const std::int32_t n = sbp.BezierCount;
  if (n <= 0) return;

  const std::int64_t orderedCount = (std::int64_t{n} - 1) * 3 + 1;
  if (orderedCount > std::numeric_limits<std::int32_t>::max()) {
    throw std::length_error("BezierORDERED: too many anchors in one subpath");
  }
  sbp.BezierORDEREDCount = static_cast<std::int32_t>(orderedCount);
  sbp.BezierORDERED.assign(static_cast<std::size_t>(sbp.BezierORDEREDCount), TBezierNodeData{});
  std::size_t at = 0;
  auto put = [&](double x, double y) {
    sbp.BezierORDERED[at].x = x;
    sbp.BezierORDERED[at].y = y;
    ++at;
  };
  for (std::int32_t a = 0; a < n; ++a) {
    const TBezierNodeData& anchor = sbp.Bezier[static_cast<std::size_t>(a)];
    if (a > 0) put(anchor.plx, anchor.ply);
    put(anchor.x, anchor.y);
    if (a < n - 1) put(anchor.prx, anchor.pry);
  }

  sbp.SegmentCount = sbp.BezierORDEREDCount / 3;
  sbp.Segment.assign(static_cast<std::size_t>(sbp.SegmentCount), TSegmentData{});
  for (std::size_t s = 0; s < sbp.Segment.size(); ++s) {
    const TBezierNodeData* p = &sbp.BezierORDERED[3 * s];
    TSegmentData& segment = sbp.Segment[s];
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
  }
}

void BuildAllOrderedPointsAndSegments() {
  for (TOneShapeData& shape : clD.Shape) {
    for (TSbpData& sbp : shape.Sbp) BuildOrderedPointsAndSegments(sbp);
  }
}

}  // namespace vexa::CollectorForm
