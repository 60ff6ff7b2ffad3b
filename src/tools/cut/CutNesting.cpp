/*
 * Finds the closed paths around each path without testing every pair. PathsAround enters the
 * closed paths in a grid by their boxes, looks up the cell of each path's first point, and runs
 * the exact PathInside test only on the contours found there. The grid merely narrows the
 * candidates, so its cell size affects speed and not the result.
 */
#include "tools/cut/CutNesting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vexa::CutOrder {

using CutPath::TCutBox;
using CutPath::TCutPath;

namespace {

// A closed path whose box spans more cells than this is tried for every path instead of
// being entered in each cell (a weed border round the whole job).
constexpr std::int64_t kMostCellsPerContour = 64;

// Closed paths by the cells of a grid their boxes cover; a path can only lie inside the
// contours entered in the cell of its first point.
class TContourCells {
 public:
  TContourCells(const TCutBox& extent, std::size_t count) : left_(extent.Left), bottom_(extent.Bottom) {
    const double width = std::max(extent.Right - extent.Left, 0.0);
    const double height = std::max(extent.Top - extent.Bottom, 0.0);
    // Aims at about one cell per path: 25 paths over 100 by 100 mm give cells of 20 mm, and 6
    // columns and rows. The 1/1024 terms keep a long thin job from getting a huge number of cells,
    // and the last term keeps the side above zero when the extent is a point or a line.
    cell_ = std::max({std::sqrt(std::max(width * height, 1e-12) / static_cast<double>(std::max<std::size_t>(count, 1))),
                      width / 1024, height / 1024, 1e-6});
    if (!std::isfinite(cell_)) cell_ = std::max(width, height);
    columns_ = static_cast<std::int64_t>(width / cell_) + 1;
    rows_ = static_cast<std::int64_t>(height / cell_) + 1;
    cells_.resize(static_cast<std::size_t>(columns_ * rows_));
  }

  void Enter(std::size_t contour, const TCutBox& box) {
    const std::int64_t c0 = Column(box.Left), c1 = Column(box.Right), r0 = Row(box.Bottom), r1 = Row(box.Top);
    // A box over 8 by 8 cells is still entered cell by cell; one over 5 by 13 goes to the wide
    // list. A contour is in the cells or in the list but not both, so a lookup visits it at most
    // once.
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMostCellsPerContour) {
      wide_.push_back(contour);
      return;
    }
    for (std::int64_t r = r0; r <= r1; ++r) {
      for (std::int64_t c = c0; c <= c1; ++c) cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(contour);
    }
  }

  template <class Each>
  void ForContoursAt(CutPath::TCutPoint p, Each each) const {
    for (std::size_t contour : cells_[static_cast<std::size_t>(Row(p.Y) * columns_ + Column(p.X))]) each(contour);
    for (std::size_t contour : wide_) each(contour);
  }

 private:
  static std::int64_t Index(double offset, double cell, std::int64_t count) {
    const double at = offset / cell;
    // Written as a negation so that NaN also lands in cell 0. The cap at 1e15 comes before the
    // cast because converting a double too large for the integer type is undefined.
    if (!(at > 0)) return 0;
    return std::min<std::int64_t>(static_cast<std::int64_t>(std::min(at, 1e15)), count - 1);
  }
  std::int64_t Column(double x) const { return Index(x - left_, cell_, columns_); }
  std::int64_t Row(double y) const { return Index(y - bottom_, cell_, rows_); }

  double left_, bottom_, cell_ = 1;
  std::int64_t columns_ = 1, rows_ = 1;
  std::vector<std::vector<std::size_t>> cells_;
  std::vector<std::size_t> wide_;
};

}  // namespace

std::vector<std::vector<std::size_t>> PathsAround(const std::vector<TCutPath>& paths,
                                                  const std::vector<TCutBox>& boxes) {
  std::vector<std::vector<std::size_t>> around(paths.size());
  TCutBox extent = CutPath::BoxOf({});
  for (const TCutBox& box : boxes) {
    extent = {std::min(extent.Left, box.Left), std::max(extent.Right, box.Right), std::min(extent.Bottom, box.Bottom),
              std::max(extent.Top, box.Top)};
  }
  const bool measurable = extent.Left <= extent.Right && extent.Bottom <= extent.Top &&
                          std::isfinite(extent.Right - extent.Left) && std::isfinite(extent.Top - extent.Bottom);
  // Beyond what doubles can measure, one cell holds every contour: slow, never wrong.
  TContourCells contours(measurable ? extent : TCutBox{0, 0, 0, 0}, paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (paths[i].Closed) contours.Enter(i, boxes[i]);
  }
  for (std::size_t inner = 0; inner < paths.size(); ++inner) {
    if (paths[inner].Points.empty()) continue;
    const auto inside = [&](std::size_t a, std::size_t b) {
      return CutPath::PathInside(paths[a], boxes[a], paths[b], boxes[b]);
    };
    contours.ForContoursAt(paths[inner].Points.front(), [&](std::size_t outer) {
      if (outer == inner || !inside(inner, outer)) return;
      // Settles paths that each test as inside the other. For indices 2 and 5, path 2 skips 5 here
      // while path 5 keeps 2, so 5 is cut first and the two never wait for each other.
      if (inner < outer && inside(outer, inner)) return;
      around[inner].push_back(outer);
    });
    // The wide contours are visited after those of the cell, so the indices can arrive out of
    // order.
    std::sort(around[inner].begin(), around[inner].end());
  }
  return around;
}

}  // namespace vexa::CutOrder
