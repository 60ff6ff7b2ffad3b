#include "collector/OuterContours.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vexa::CollectorForm {

namespace {

// How far an edge end at the ray's height is moved up.
constexpr double kRaise = 0.0001;
// The bands the boxes stand in, on average per box, at most.
constexpr std::size_t kPlacesPerBox = 4;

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

namespace {

// Horizontal bands of equal height that the boxes are sorted into: a box is in every band
// it reaches into, and two boxes that overlap share the band of the higher of their
// bottom edges, where their pair is tested.
class TBands {
 public:
  // Bands `height` high, at most `limit` of them, from `bottom` to `top`; a single band
  // when no height fits.
  TBands(double bottom, double top, double height, std::size_t limit) : bottom_(bottom) {
    const double range = top - bottom;
    if (!(range > 0 && height > 0 && std::isfinite(range))) return;
    height_ = std::max(height, range / static_cast<double>(limit));
    count_ = static_cast<std::size_t>(range / height_) + 1;
  }
  // The same bands twice as high.
  TBands Doubled(double top) const {
    return count_ == 1 ? *this : TBands(bottom_, top, 2 * height_, count_);
  }

  std::size_t Count() const { return count_; }
  // The band of height y, for every y from `bottom` to `top`.
  std::size_t Of(double y) const {
    if (count_ == 1) return 0;
    const double place = std::floor((y - bottom_) / height_);
    return std::min(static_cast<std::size_t>(std::max(place, 0.0)), count_ - 1);
  }

 private:
  double bottom_;
  double height_ = 0;
  std::size_t count_ = 1;
};

bool HasNumbers(const TBoundRect& box) {
  return !std::isnan(box.Left) && !std::isnan(box.Right) && !std::isnan(box.Bottom) && !std::isnan(box.Top);
}

}  // namespace

// Every closed subpath with nodes is tested against every other one whose box overlaps
// its own. Instead of looking at all pairs, the boxes are sorted into horizontal bands,
// and each band's boxes are swept from left to right: a box meets only those earlier in
// the sweep whose right edge it has not yet passed. A shape of thousands of subpaths in
// many lines (one group holding a whole job) so costs about as much as its neighbouring
// pairs.
void MarkOuterContours(TOneShapeData& shape) {
  std::vector<std::size_t> order;
  for (std::size_t j = 0; j < shape.Sbp.size(); ++j) {
    TSbpData& sbp = shape.Sbp[j];
    sbp.IsOutside = true;
    // A box with an edge that is not a number overlaps nothing.
    if (sbp.Closed && !sbp.Node.empty() && HasNumbers(sbp.BoundBox)) order.push_back(j);
  }
  if (order.size() < 2) return;
  auto box = [&shape](std::size_t j) -> const TBoundRect& { return shape.Sbp[j].BoundBox; };
  std::sort(order.begin(), order.end(), [&box](std::size_t a, std::size_t b) { return box(a).Left < box(b).Left; });

  std::vector<double> heights;
  heights.reserve(order.size());
  double bottom = box(order[0]).Bottom, top = box(order[0]).Top;
  for (std::size_t j : order) {
    heights.push_back(box(j).Top - box(j).Bottom);
    bottom = std::min(bottom, box(j).Bottom);
    top = std::max(top, box(j).Top);
  }
  // Bands about as high as the median box, made higher while the boxes would stand in
  // more than a few bands each on average (many tall boxes among small ones).
  std::nth_element(heights.begin(), heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2), heights.end());
  TBands bands(bottom, top, heights[heights.size() / 2], order.size());
  auto places = [&](const TBands& of) {
    std::size_t total = 0;
    for (std::size_t j : order) total += of.Of(box(j).Top) - of.Of(box(j).Bottom) + 1;
    return total;
  };
  while (bands.Count() > 1 && places(bands) > kPlacesPerBox * order.size()) bands = bands.Doubled(top);
  // Each band's boxes, left edges in order.
  std::vector<std::vector<std::size_t>> members(bands.Count());
  for (std::size_t j : order) {
    for (std::size_t b = bands.Of(box(j).Bottom), last = bands.Of(box(j).Top); b <= last; ++b) members[b].push_back(j);
  }

  auto invertWhenInside = [&shape](TSbpData& sbp, std::size_t other) {
    if (RayCrossings(sbp.Node[0], shape.Sbp[other]) % 2 != 0) sbp.IsOutside = !sbp.IsOutside;
  };
  std::vector<std::size_t> open;  // earlier in the band's sweep, right edge not yet passed
  for (std::size_t b = 0; b < members.size(); ++b) {
    open.clear();
    for (std::size_t j : members[b]) {
      TSbpData& sbp = shape.Sbp[j];
      // Every later box starts at or right of this one: a box ending before it meets none.
      std::erase_if(open, [&](std::size_t k) { return box(k).Right < sbp.BoundBox.Left; });
      for (std::size_t k : open) {
        TSbpData& other = shape.Sbp[k];
        if (!BoxesOverlap(sbp.BoundBox, other.BoundBox)) continue;
        if (bands.Of(std::max(sbp.BoundBox.Bottom, other.BoundBox.Bottom)) != b) continue;  // met in another band
        invertWhenInside(sbp, k);
        invertWhenInside(other, j);
      }
      open.push_back(j);
    }
  }
}

}  // namespace vexa::CollectorForm
