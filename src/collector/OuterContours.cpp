#include "collector/OuterContours.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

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
  const std::size_t n = sbp.Node.size();
  if (n == 0) return 0;
  // Each node is made once: an edge starts where the last one ended.
  TNodeData from = sbp.Node[0];
  for (std::size_t m = 1; m < n; ++m) {
    const TNodeData to = sbp.Node[m];
    if (CrossesEdge(point, from, to)) ++crossings;
    from = to;
  }
  return crossings;
}

// Every closed subpath with nodes is tested against every other one whose box overlaps
// its own. Instead of looking at all pairs, the boxes are swept from left to right: a box
// meets only those earlier in the sweep whose right edge it has not yet passed, so a
// shape of thousands of subpaths (one group holding a whole job) costs about as much as
// its neighbouring pairs.
void MarkOuterContours(TOneShapeData& shape) {
  std::vector<std::size_t> order;
  for (std::size_t j = 0; j < shape.Sbp.size(); ++j) {
    TSbpData& sbp = shape.Sbp[j];
    sbp.IsOutside = true;
    // A box whose left edge is not a number overlaps nothing.
    if (sbp.Closed && !sbp.Node.empty() && !std::isnan(sbp.BoundBox.Left)) order.push_back(j);
  }
  auto left = [&shape](std::size_t j) { return shape.Sbp[j].BoundBox.Left; };
  std::sort(order.begin(), order.end(), [&left](std::size_t a, std::size_t b) { return left(a) < left(b); });
  auto invertWhenInside = [&shape](TSbpData& sbp, std::size_t other) {
    if (RayCrossings(sbp.Node[0], shape.Sbp[other]) % 2 != 0) sbp.IsOutside = !sbp.IsOutside;
  };
  std::vector<std::size_t> open;  // earlier in the sweep, right edge not yet passed
  for (std::size_t j : order) {
    TSbpData& sbp = shape.Sbp[j];
    // Every later box starts at or right of this one: a box ending before it meets none.
    std::erase_if(open, [&](std::size_t k) { return shape.Sbp[k].BoundBox.Right < sbp.BoundBox.Left; });
    for (std::size_t k : open) {
      TSbpData& other = shape.Sbp[k];
      if (!BoxesOverlap(sbp.BoundBox, other.BoundBox)) continue;
      invertWhenInside(sbp, k);
      invertWhenInside(other, j);
    }
    open.push_back(j);
  }
}

}  // namespace vexa::CollectorForm
