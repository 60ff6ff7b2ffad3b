#include "collector/OuterContours.h"

#include <algorithm>
#include <cstddef>

namespace vexa::CollectorForm {

namespace {

// How far an edge end at the ray's height is moved up.
constexpr double kRaise = 0.0001;

bool BoxesOverlap(const TBoundRect& a, const TBoundRect& b) {
  return b.Right >= a.Left && a.Right >= b.Left && b.Top >= a.Bottom && a.Top >= b.Bottom;
}

bool CrossesEdge(const TNodeData& p, const TNodeData& from, const TNodeData& to) {
  const double x1 = from.X, x2 = to.X;
  double y1 = from.Y, y2 = to.Y;
  // The upper end first, then the lower one; the second end when both are level.
  if (y1 > y2) {
    if (p.Y == y1) y1 += kRaise;
  } else if (p.Y == y2) {
    y2 += kRaise;
  }
  if (y1 < y2) {
    if (p.Y == y1) y1 += kRaise;
  } else if (p.Y == y2) {
    y2 += kRaise;
  }
  if (!(std::min(y1, y2) < p.Y && p.Y < std::max(y1, y2))) return false;
  if (p.X > std::max(x1, x2)) return true;
  if (std::min(x1, x2) <= p.X && p.X <= std::max(x1, x2)) {
    const double x = ((x2 - x1) * p.Y + x1 * y2 - x2 * y1) / (y2 - y1);
    return x < p.X;
  }
  return false;
}

}  // namespace

std::int32_t RayCrossings(const TNodeData& point, const TSbpData& sbp) {
  std::int32_t crossings = 0;
  for (std::size_t m = 0; m + 1 < sbp.Node.size(); ++m) {
    if (CrossesEdge(point, sbp.Node[m], sbp.Node[m + 1])) ++crossings;
  }
  return crossings;
}

void MarkOuterContours(TOneShapeData& shape) {
  for (std::size_t j = 0; j < shape.Sbp.size(); ++j) {
    TSbpData& sbp = shape.Sbp[j];
    sbp.IsOutside = true;
    if (!sbp.Closed || sbp.Node.empty()) continue;
    for (std::size_t k = 0; k < shape.Sbp.size(); ++k) {
      const TSbpData& other = shape.Sbp[k];
      if (k == j || !other.Closed || other.Node.empty() || !BoxesOverlap(sbp.BoundBox, other.BoundBox)) continue;
      if (RayCrossings(sbp.Node[0], other) % 2 != 0) sbp.IsOutside = !sbp.IsOutside;
    }
  }
}

}  // namespace vexa::CollectorForm
