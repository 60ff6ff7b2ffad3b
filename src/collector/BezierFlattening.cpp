#include "collector/BezierFlattening.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "collector/WideSubdivision.h"

namespace vexa::CollectorForm {

namespace {

// Coordinates reach the store through points (mm -> pt -> mm), which leaves a drawn
// 100 mm a few units in the last place off: 99.99999999999999. Truncated, that would lie
// a whole grid step short and a 100 mm square would measure 99.9999 mm. A value this
// close to a grid line (in grid units, growing with the magnitude as the rounding noise
// does) counts as lying on it; every other value is truncated toward zero.
constexpr double kGridSnapAbsolute = 1e-6;
constexpr double kGridSnapRelative = 1e-13;

void BoxesAndLengths() {
  clD.BoundBox = EmptyBoundRect();
  for (TOneShapeData& shape : clD.Shape) {
    shape.BoundBox = EmptyBoundRect();
    shape.Length = 0;
    for (const TSbpData& sbp : shape.Sbp) {
      GrowBoundRect(shape.BoundBox, sbp.BoundBox);
      shape.Length += sbp.Length;
      GrowBoundRect(clD.BoundBox, sbp.BoundBox);
    }
  }
}

}  // namespace

void WriteSubpathPointsOneByOne(std::span<const TBezierINTNodeData> anchors) {
  TempPointCount = 0;
  if (anchors.empty()) return;
  Write_Temp_Point(anchors[0].x, anchors[0].y);
  for (std::size_t k = 0; k + 1 < anchors.size(); ++k) {
    const TBezierINTNodeData& from = anchors[k];
    const TBezierINTNodeData& to = anchors[k + 1];
    if (IsCurvedSegment(from, to)) DivideSegment(from.x, from.y, from.prx, from.pry, to.plx, to.ply, to.x, to.y);
    Write_Temp_Point(to.x, to.y);
  }
}

void WriteSubpathPoints(std::span<const TBezierINTNodeData> anchors) {
  if (!WriteSubpathPointsWide(anchors)) WriteSubpathPointsOneByOne(anchors);
}

std::optional<std::int32_t> ToGrid(double mm) {
  const double scaled = mm * kGridPerMm;
  const double snap = kGridSnapAbsolute + kGridSnapRelative * std::fabs(scaled);
  // Well inside the grid (and a number), the two whole numbers either side are the
  // truncation and its neighbour, and both differences are exact: no rounding calls.
  constexpr double kSafelyInside = 0x1p31 - 2;
  if (std::fabs(scaled) < kSafelyInside) {
    const auto whole = static_cast<std::int32_t>(scaled);
    const double fraction = std::fabs(scaled - whole);
    if (fraction <= snap || 1 - fraction > snap) return whole;
    return scaled > 0 ? whole + 1 : whole - 1;
  }
  const double nearest = std::nearbyint(scaled);
  const double grid = std::fabs(scaled - nearest) <= snap ? nearest : std::trunc(scaled);
  // Written so that a value that is not a number fails too.
  if (!(grid >= std::numeric_limits<std::int32_t>::min() && grid <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(grid);
}

TBezierINTNodeData TIntegerCopy::operator[](std::size_t index) const {
  const TBezierNodeData& from = (*anchors_)[index];
  auto grid = [](double mm) { return ToGrid(mm).value_or(0); };
  return {grid(from.x), grid(from.y), grid(from.plx), grid(from.ply), grid(from.prx), grid(from.pry), from.Type_};
}

namespace {

// The integer copy of sbp's anchors into `anchors`; false (and `anchors` left in no
// particular state) when a coordinate does not fit the grid.
bool GridAnchors(const TSbpData& sbp, std::vector<TBezierINTNodeData>& anchors) {
  const std::size_t n = sbp.Bezier.size();
  anchors.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const TBezierNodeData& from = sbp.Bezier[i];
    const std::optional<std::int32_t> x = ToGrid(from.x), y = ToGrid(from.y);
    const std::optional<std::int32_t> plx = ToGrid(from.plx), ply = ToGrid(from.ply);
    const std::optional<std::int32_t> prx = ToGrid(from.prx), pry = ToGrid(from.pry);
    if (!x || !y || !plx || !ply || !prx || !pry) return false;
    anchors[i] = {*x, *y, *plx, *ply, *prx, *pry, from.Type_};
  }
  return true;
}

// The polyline of grid anchors into sbp.Node and its box.
void FlattenGridAnchors(TSbpData& sbp, std::span<const TBezierINTNodeData> anchors) {
  sbp.BoundBox = EmptyBoundRect();
  if (anchors.empty()) {
    sbp.Node.clear();
    sbp.NodeCount = 0;
    return;
  }
  WriteSubpathPoints(anchors);
  const auto count = static_cast<std::size_t>(TempPointCount);
  sbp.Node.AssignGrid(TempPoint.data(), count);
  sbp.NodeCount = TempPointCount;
  // Dividing by the grid step keeps the order of the values, so the box of the nodes is
  // the box of the grid points divided.
  TIntPoint low = TempPoint[0], high = TempPoint[0];
  for (std::size_t i = 1; i < count; ++i) {
    const TIntPoint p = TempPoint[i];
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
  }
  sbp.BoundBox = {low.X / kGridPerMm, high.X / kGridPerMm, low.Y / kGridPerMm, high.Y / kGridPerMm};
}

}  // namespace

bool MakeIntegerCopy(TSbpData& sbp) {
  const bool made = GridAnchors(sbp, FlatteningState.gridAnchors);
  const std::size_t n = made ? sbp.Bezier.size() : 0;
  sbp.BezierINT.madeAnchors_ = n;
  sbp.BezierINTCount = static_cast<std::int32_t>(n);
  return made;
}

void FlattenSubpath(TSbpData& sbp) {
  std::vector<TBezierINTNodeData>& anchors = FlatteningState.gridAnchors;
  const bool made = sbp.BezierINTCount > 0 && GridAnchors(sbp, anchors);
  FlattenGridAnchors(sbp, made ? std::span<const TBezierINTNodeData>(anchors) : std::span<const TBezierINTNodeData>());
}

void CollectShapeDataDivBezier(std::int32_t parLevel, double parTolerance) {
  RecDivMaxLev = parLevel;
  m_distance_tolerance = parTolerance;
  // Each subpath's integer copy is flattened as soon as it is made, from the pass's own
  // buffer: the store reads the copy from the anchors when asked.
  for (TOneShapeData& shape : clD.Shape) {
    for (TSbpData& sbp : shape.Sbp) {
      const bool made = MakeIntegerCopy(sbp);
      FlattenGridAnchors(sbp, made ? std::span<const TBezierINTNodeData>(FlatteningState.gridAnchors)
                                   : std::span<const TBezierINTNodeData>());
    }
  }
  BoxesAndLengths();
  for (TOneShapeData& shape : clD.Shape) MarkOuterContours(shape);
}

}  // namespace vexa::CollectorForm
