// A uniform grid of points for finding what lies near the knife fast: each id sits at
// one point, and a search visits the ids ring of cells by ring of cells outwards, nearest
// rings first, until no farther ring can hold anything nearer than the caller's best.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "tools/cut/CutPath.h"

namespace vexa::CutOrder {

class TCutGrid {
 public:
  // A grid over `extent` with cells for about `expected` points; ids run below `ids`.
  TCutGrid(const CutPath::TCutBox& extent, std::size_t expected, std::size_t ids);

  void Insert(std::size_t id, CutPath::TCutPoint at);
  void Erase(std::size_t id);  // an id not in the grid is left alone
  std::size_t Size() const { return all_.size(); }
  double Cell() const { return cell_; }  // side of a cell

  // Calls visit(id) for the ids round `from`, nearest cells first; visit returns the
  // distance the caller still has to beat. The search stops once every id left lies
  // farther than that plus `slack` from `from`, which must cover how far what an id
  // stands for reaches beyond its point.
  template <class Visit>
  void Search(CutPath::TCutPoint from, double slack, Visit visit) const {
    const auto [column, row] = CellOf(from);
    double beat = std::numeric_limits<double>::max();
    const std::int64_t rings = std::max(columns_, rows_);
    std::size_t cellsSeen = 0;
    for (std::int64_t ring = 0; ring <= rings; ++ring) {
      if (static_cast<double>(ring - 1) * cell_ - slack > beat) return;
      // Once the rings hold more cells than there are ids, going through the ids is cheaper.
      cellsSeen += ring == 0 ? 1 : static_cast<std::size_t>(8 * ring);
      if (cellsSeen > all_.size()) {
        for (std::size_t k = 0; k < all_.size(); ++k) beat = visit(all_[k]);
        return;
      }
      ForRing(column, row, ring, [&](std::size_t c) {
        for (std::size_t id : cells_[c]) beat = visit(id);
      });
    }
  }

 private:
  std::pair<std::int64_t, std::int64_t> CellOf(CutPath::TCutPoint p) const;
  template <class Each>
  void ForRing(std::int64_t column, std::int64_t row, std::int64_t ring, Each each) const {
    const auto cellAt = [&](std::int64_t c, std::int64_t r) {
      if (c >= 0 && r >= 0 && c < columns_ && r < rows_) each(static_cast<std::size_t>(r * columns_ + c));
    };
    if (ring == 0) return cellAt(column, row);
    for (std::int64_t c = column - ring; c <= column + ring; ++c) {
      cellAt(c, row - ring);
      cellAt(c, row + ring);
    }
    for (std::int64_t r = row - ring + 1; r <= row + ring - 1; ++r) {
      cellAt(column - ring, r);
      cellAt(column + ring, r);
    }
  }

  static constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();
  double left_, bottom_, cell_;
  std::int64_t columns_, rows_;
  std::vector<std::vector<std::size_t>> cells_;
  std::vector<std::size_t> cellOf_, slotOf_, allSlotOf_;  // per id
  std::vector<std::size_t> all_;                          // every id in the grid
};

}  // namespace vexa::CutOrder
