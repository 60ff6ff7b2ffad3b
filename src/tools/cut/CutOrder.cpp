/*
 * Arranges the paths for the knife and measures the travel between them. OrderPaths gets the
 * containment from PathsAround, builds a tour of path indices and entry points by the chosen
 * strategy, and only then moves the paths out in that order. HolesFirstOrder is a topological sort
 * that prefers low indices; the shortest travel comes from NearestTour, whose result ShortenTour
 * then works on.
 */
#include "tools/cut/CutOrder.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>

#include "tools/cut/CutNesting.h"
#include "tools/cut/CutTour.h"
#include "tools/cut/NearestTour.h"
#include "tools/cut/TourSearch.h"

namespace vexa::CutOrder {

using CutPath::Distance;
using CutPath::TCutPath;
using CutPath::TCutPoint;

namespace {

// The document order with every path moved before the contours around it: always the
// first path that may be cut; failing that (containment in a circle), the first with the
// fewest paths still waiting inside it.
std::vector<std::size_t> HolesFirstOrder(const std::vector<std::vector<std::size_t>>& around) {
  const std::size_t count = around.size();
  std::vector<std::size_t> waiting(count, 0);
  for (const std::vector<std::size_t>& outers : around) {
    for (std::size_t outer : outers) ++waiting[outer];
  }
  // Smallest index on top, which keeps the result close to document order. If path 1 is a hole in
  // path 0 and path 2 stands alone, 1 and 2 start ready; cutting 1 releases 0, which goes before
  // 2, giving 1, 0, 2.
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
  for (std::size_t i = 0; i < count; ++i) {
    if (waiting[i] == 0) ready.push(i);
  }
  std::vector<bool> cut(count, false);
  std::vector<std::size_t> order;
  order.reserve(count);
  while (order.size() < count) {
    std::size_t pick = count;
    while (!ready.empty() && pick == count) {
      if (!cut[ready.top()]) pick = ready.top();
      ready.pop();
    }
    // Nothing is ready although paths remain, so one is taken anyway; each round thus cuts exactly
    // one path and the loop ends.
    if (pick == count) {
      std::size_t fewest = std::numeric_limits<std::size_t>::max();
      for (std::size_t i = 0; i < count; ++i) {
        if (!cut[i] && waiting[i] < fewest) {
          pick = i;
          fewest = waiting[i];
        }
      }
    }
    cut[pick] = true;
    order.push_back(pick);
    for (std::size_t outer : around[pick]) {
      // A path taken early to break a circle may still count down to zero here; the check on cut
      // keeps it from being queued again.
      if (waiting[outer] > 0 && --waiting[outer] == 0 && !cut[outer]) ready.push(outer);
    }
  }
  return order;
}

// The path entered at `entry`: a closed one starts and ends there, an open one entered
// at its end runs backwards.
void EnterAt(TCutPath& path, std::size_t entry) {
  if (entry == 0) return;
  if (!path.Closed) {
    std::reverse(path.Points.begin(), path.Points.end());
    return;
  }
  // The repeated closing point must go before the rotation, or it would end up in the middle.
  // Entering A B C D A at 2 gives C D A B C.
  path.Points.pop_back();
  std::rotate(path.Points.begin(), path.Points.begin() + static_cast<std::ptrdiff_t>(entry), path.Points.end());
  path.Points.push_back(path.Points.front());
}

}  // namespace

std::vector<TCutPath> OrderPaths(std::vector<TCutPath> paths, TCutOrder order, TCutPoint start) {
  if (order == TCutOrder::Document || paths.empty()) return paths;
  std::vector<CutPath::TCutBox> boxes;
  boxes.reserve(paths.size());
  for (const TCutPath& path : paths) boxes.push_back(CutPath::BoxOf(path.Points));
  const std::vector<std::vector<std::size_t>> around = PathsAround(paths, boxes);

  TCutTour tour;
  if (order == TCutOrder::HolesFirst) {
    tour.Order = HolesFirstOrder(around);
    tour.Entry.assign(paths.size(), 0);
  } else {
    tour = NearestTour(paths, boxes, around, start);
    ShortenTour(paths, boxes, around, start, tour);
  }
  std::vector<TCutPath> ordered;
  ordered.reserve(paths.size());
  // Order lists path indices by position, whereas Entry is indexed by path. Each path is moved
  // out, so an index may occur in Order only once.
  for (std::size_t i : tour.Order) {
    ordered.push_back(std::move(paths[i]));
    EnterAt(ordered.back(), tour.Entry[i]);
  }
  return ordered;
}

// Needs at least one point in every path, since it reads the first and last without a check.
double TravelLength(const std::vector<TCutPath>& paths, TCutPoint start) {
  double travel = 0;
  TCutPoint at = start;
  for (const TCutPath& path : paths) {
    travel += Distance(at, path.Points.front());
    at = path.Points.back();
  }
  return travel;
}

}  // namespace vexa::CutOrder
