#include "tools/cut/CutGrid.h"

#include <algorithm>
#include <cmath>

namespace vexa::CutOrder {

namespace {

// The grid never gets more cells than this per expected point, nor more than this many
// along one side, whatever the extent's shape.
constexpr double kCellsPerPoint = 1;
constexpr std::int64_t kMostCellsAlong = 4096;

}  // namespace

TCutGrid::TCutGrid(const CutPath::TCutBox& extent, std::size_t expected, std::size_t ids)
    : cellOf_(ids, kAbsent), slotOf_(ids, kAbsent), allSlotOf_(ids, kAbsent) {
  // An extent beyond what doubles can measure gets a single cell: slow, never wrong.
  const bool empty = !(extent.Left <= extent.Right && extent.Bottom <= extent.Top) ||
                     !std::isfinite(extent.Right - extent.Left) || !std::isfinite(extent.Top - extent.Bottom);
  left_ = empty ? 0 : extent.Left;
  bottom_ = empty ? 0 : extent.Bottom;
  const double width = empty ? 0 : extent.Right - extent.Left;
  const double height = empty ? 0 : extent.Top - extent.Bottom;
  const double area = std::max(width * height, 1e-12);
  cell_ = std::max({std::sqrt(area / (kCellsPerPoint * static_cast<double>(std::max<std::size_t>(expected, 1)))),
                    width / kMostCellsAlong, height / kMostCellsAlong, 1e-6});
  if (!std::isfinite(cell_)) cell_ = std::max(width, height);
  columns_ = std::clamp<std::int64_t>(static_cast<std::int64_t>(width / cell_) + 1, 1, kMostCellsAlong + 1);
  rows_ = std::clamp<std::int64_t>(static_cast<std::int64_t>(height / cell_) + 1, 1, kMostCellsAlong + 1);
  cells_.resize(static_cast<std::size_t>(columns_ * rows_));
}

std::pair<std::int64_t, std::int64_t> TCutGrid::CellOf(CutPath::TCutPoint p) const {
  // Points outside the extent (and NaN) go to the nearest edge cell; the search's bound
  // only grows for them.
  const auto index = [&](double offset, std::int64_t count) {
    const double cell = offset / cell_;
    if (!(cell > 0)) return std::int64_t{0};
    return std::min<std::int64_t>(static_cast<std::int64_t>(std::min(cell, 1e15)), count - 1);
  };
  return {index(p.X - left_, columns_), index(p.Y - bottom_, rows_)};
}

void TCutGrid::Insert(std::size_t id, CutPath::TCutPoint at) {
  Erase(id);
  const auto [column, row] = CellOf(at);
  const std::size_t c = static_cast<std::size_t>(row * columns_ + column);
  cellOf_[id] = c;
  slotOf_[id] = cells_[c].size();
  cells_[c].push_back(id);
  allSlotOf_[id] = all_.size();
  all_.push_back(id);
}

void TCutGrid::Erase(std::size_t id) {
  if (cellOf_[id] == kAbsent) return;
  std::vector<std::size_t>& cell = cells_[cellOf_[id]];
  const std::size_t moved = cell.back();
  cell[slotOf_[id]] = moved;
  slotOf_[moved] = slotOf_[id];
  cell.pop_back();
  const std::size_t movedAll = all_.back();
  all_[allSlotOf_[id]] = movedAll;
  allSlotOf_[movedAll] = allSlotOf_[id];
  all_.pop_back();
  cellOf_[id] = slotOf_[id] = allSlotOf_[id] = kAbsent;
}

}  // namespace vexa::CutOrder
