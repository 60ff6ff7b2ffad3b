#include "tools/cut/CutOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::CutOrder {

using CutPath::Distance;
using CutPath::TCutPath;
using CutPath::TCutPoint;

namespace {

// For every path, the paths that lie inside it. Two paths inside each other (drawn twice
// over) count once, the later one inside the earlier.
std::vector<std::vector<std::size_t>> PathsInside(const std::vector<TCutPath>& paths) {
  std::vector<std::vector<std::size_t>> inside(paths.size());
  for (std::size_t outer = 0; outer < paths.size(); ++outer) {
    if (!paths[outer].Closed) continue;
    for (std::size_t inner = 0; inner < paths.size(); ++inner) {
      if (inner == outer || !CutPath::PathInside(paths[inner], paths[outer])) continue;
      if (inner < outer && CutPath::PathInside(paths[outer], paths[inner])) continue;
      inside[outer].push_back(inner);
    }
  }
  return inside;
}

// Where the knife would enter the path nearest to `from`: the point index for a closed
// path, 0 or the last index for an open one.
struct TEntry {
  std::size_t Point = 0;
  double Travel = 0;
};

TEntry NearestEntry(const TCutPath& path, TCutPoint from) {
  TEntry best{0, Distance(from, path.Points.front())};
  if (path.Closed) {
    for (std::size_t k = 1; k + 1 < path.Points.size(); ++k) {
      const double d = Distance(from, path.Points[k]);
      if (d < best.Travel) best = {k, d};
    }
  } else if (const double d = Distance(from, path.Points.back()); d < best.Travel) {
    best = {path.Points.size() - 1, d};
  }
  return best;
}

// The path entered at `entry`: a closed one starts and ends there, an open one entered
// at its end runs backwards.
void EnterAt(TCutPath& path, std::size_t entry) {
  if (entry == 0) return;
  if (!path.Closed) {
    std::reverse(path.Points.begin(), path.Points.end());
    return;
  }
  path.Points.pop_back();
  std::rotate(path.Points.begin(), path.Points.begin() + static_cast<std::ptrdiff_t>(entry), path.Points.end());
  path.Points.push_back(path.Points.front());
}

// The distance from `p` to the nearest point of the box; 0 inside it. No point of a path
// lies nearer than its box.
double DistanceToBox(TCutPoint p, const CutPath::TCutBox& box) {
  const double dx = std::max({box.Left - p.X, 0.0, p.X - box.Right});
  const double dy = std::max({box.Bottom - p.Y, 0.0, p.Y - box.Top});
  return std::hypot(dx, dy);
}

}  // namespace

std::vector<TCutPath> OrderPaths(std::vector<TCutPath> paths, TCutOrder order, TCutPoint start) {
  if (order == TCutOrder::Document || paths.empty()) return paths;
  const std::vector<std::vector<std::size_t>> inside = PathsInside(paths);
  // How many paths inside each one are still to be cut.
  std::vector<std::size_t> waiting(paths.size());
  std::vector<std::vector<std::size_t>> around(paths.size());
  for (std::size_t outer = 0; outer < paths.size(); ++outer) {
    waiting[outer] = inside[outer].size();
    for (std::size_t inner : inside[outer]) around[inner].push_back(outer);
  }

  std::vector<CutPath::TCutBox> boxes;
  boxes.reserve(paths.size());
  for (const TCutPath& path : paths) boxes.push_back(CutPath::BoxOf(path.Points));

  std::vector<bool> cut(paths.size(), false);
  std::vector<TCutPath> ordered;
  ordered.reserve(paths.size());
  TCutPoint at = start;
  for (std::size_t taken = 0; taken < paths.size(); ++taken) {
    std::size_t pick = paths.size();
    TEntry pickEntry{0, std::numeric_limits<double>::max()};
    std::size_t fewestWaiting = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < paths.size(); ++i) {
      if (cut[i]) continue;
      if (order == TCutOrder::HolesFirst) {
        // The first ready path; failing that, the first with the fewest paths inside.
        if (waiting[i] < fewestWaiting) {
          pick = i;
          fewestWaiting = waiting[i];
          if (waiting[i] == 0) break;
        }
        continue;
      }
      if (waiting[i] == fewestWaiting && DistanceToBox(at, boxes[i]) >= pickEntry.Travel) continue;
      if (waiting[i] > fewestWaiting) continue;
      const TEntry entry = NearestEntry(paths[i], at);
      if (waiting[i] < fewestWaiting || (waiting[i] == fewestWaiting && entry.Travel < pickEntry.Travel)) {
        pick = i;
        pickEntry = entry;
        fewestWaiting = waiting[i];
      }
    }
    cut[pick] = true;
    for (std::size_t outer : around[pick]) {
      if (waiting[outer] > 0) --waiting[outer];
    }
    TCutPath path = std::move(paths[pick]);
    if (order == TCutOrder::ShortTravel) EnterAt(path, pickEntry.Point);
    at = path.Points.back();
    ordered.push_back(std::move(path));
  }
  return ordered;
}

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
