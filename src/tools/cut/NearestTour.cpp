#include "tools/cut/NearestTour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/cut/CutGrid.h"

namespace vexa::CutOrder {

using CutPath::TCutBox;
using CutPath::TCutPath;
using CutPath::TCutPoint;

namespace {

// Paths whose box reaches farther than this many grid cells from its middle are looked
// at on every step instead of through the grid, which keeps the grid's search short.
constexpr double kWideInCells = 4;

}  // namespace

double DistanceToBox(TCutPoint p, const TCutBox& box) {
  const double dx = std::max({box.Left - p.X, 0.0, p.X - box.Right});
  const double dy = std::max({box.Bottom - p.Y, 0.0, p.Y - box.Top});
  return std::hypot(dx, dy);
}

TCutPoint MiddleOf(const TCutBox& box) { return {(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2}; }

double HalfDiagonal(const TCutBox& box) { return std::hypot(box.Right - box.Left, box.Top - box.Bottom) / 2; }

TCutTour NearestTour(const std::vector<TCutPath>& paths, const std::vector<TCutBox>& boxes,
                     const std::vector<std::vector<std::size_t>>& around, TCutPoint start) {
  const std::size_t count = paths.size();
  TCutTour tour;
  tour.Entry.assign(count, 0);
  // How many paths inside each one are still to be cut.
  std::vector<std::size_t> waiting(count, 0);
  for (const std::vector<std::size_t>& outers : around) {
    for (std::size_t outer : outers) ++waiting[outer];
  }

  TCutBox extent = CutPath::BoxOf({start});
  for (const TCutBox& box : boxes) extent = CutPath::BoxOf({{box.Left, box.Bottom}, {box.Right, box.Top}}, extent);
  // An open path stands in the grid at both its ends, where alone it can be entered; a
  // closed one at its box's middle, or, when it reaches far, in a list looked at always.
  TCutGrid ready(extent, count, 2 * count);
  const double wideReach = kWideInCells * ready.Cell();
  double slack = 0;  // how far a closed path in the grid reaches beyond its box's middle
  std::vector<bool> wide(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    if (!paths[i].Closed) continue;
    wide[i] = HalfDiagonal(boxes[i]) > wideReach;
    if (!wide[i]) slack = std::max(slack, HalfDiagonal(boxes[i]));
  }
  std::vector<std::size_t> readyWide;
  const auto makeReady = [&](std::size_t i) {
    if (wide[i]) {
      readyWide.insert(std::lower_bound(readyWide.begin(), readyWide.end(), i), i);
    } else if (paths[i].Closed) {
      ready.Insert(2 * i, MiddleOf(boxes[i]));
    } else {
      ready.Insert(2 * i, paths[i].Points.front());
      ready.Insert(2 * i + 1, paths[i].Points.back());
    }
  };
  const auto notReady = [&](std::size_t i) {
    if (wide[i]) {
      readyWide.erase(std::remove(readyWide.begin(), readyWide.end(), i), readyWide.end());
    } else {
      ready.Erase(2 * i);
      ready.Erase(2 * i + 1);
    }
  };
  for (std::size_t i = 0; i < count; ++i) {
    if (waiting[i] == 0) makeReady(i);
  }

  std::vector<bool> cut(count, false);
  TCutPoint at = start;
  tour.Order.reserve(count);
  for (std::size_t taken = 0; taken < count; ++taken) {
    std::size_t pick = count;
    TEntry pickEntry{0, std::numeric_limits<double>::max()};
    const auto consider = [&](std::size_t i) {
      if (DistanceToBox(at, boxes[i]) > pickEntry.Travel) return;
      const TEntry entry = NearestEntry(paths[i], at);
      if (entry.Travel < pickEntry.Travel || (entry.Travel == pickEntry.Travel && i < pick)) {
        pick = i;
        pickEntry = entry;
      }
    };
    for (std::size_t i : readyWide) consider(i);
    ready.Search(at, slack, [&](std::size_t id) {
      consider(id / 2);
      return pickEntry.Travel;
    });
    if (pick == count) {
      // Nothing is free to cut: containment runs in a circle. The fewest waiting first.
      std::size_t fewest = std::numeric_limits<std::size_t>::max();
      for (std::size_t i = 0; i < count; ++i) {
        if (cut[i] || waiting[i] > fewest) continue;
        const TEntry entry = NearestEntry(paths[i], at);
        if (waiting[i] < fewest || entry.Travel < pickEntry.Travel) {
          pick = i;
          pickEntry = entry;
          fewest = waiting[i];
        }
      }
    }
    cut[pick] = true;
    notReady(pick);
    for (std::size_t outer : around[pick]) {
      if (waiting[outer] > 0 && --waiting[outer] == 0 && !cut[outer]) makeReady(outer);
    }
    tour.Entry[pick] = pickEntry.Point;
    tour.Order.push_back(pick);
    at = ExitPoint(paths[pick], pickEntry.Point);
  }
  return tour;
}

}  // namespace vexa::CutOrder
