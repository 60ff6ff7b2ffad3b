// A cutting order being worked on: the paths' indices in order and, for each path, the
// point where the knife enters it. A closed path may be entered at any of its points and
// is left there again; an open one is entered at one end and left at the other.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/cut/CutPath.h"

namespace vexa::CutOrder {

struct TCutTour {
  std::vector<std::size_t> Order;  // path indices in cutting order
  std::vector<std::size_t> Entry;  // per path: index of the point the knife enters at
};

// The straight way between two points. The order measures millions of them: a plain
// square root, not hypot, which guards against overflow that millimetres never reach.
inline double Gap(CutPath::TCutPoint a, CutPath::TCutPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  return std::sqrt(dx * dx + dy * dy);
}

// Where the knife enters and leaves `path` when it enters at point `entry`.
CutPath::TCutPoint EntryPoint(const CutPath::TCutPath& path, std::size_t entry);
CutPath::TCutPoint ExitPoint(const CutPath::TCutPath& path, std::size_t entry);

// The entry that lies nearest `from`, as the knife's travel to it: for a closed path any
// point, for an open one either end.
struct TEntry {
  std::size_t Point = 0;
  double Travel = 0;
};
TEntry NearestEntry(const CutPath::TCutPath& path, CutPath::TCutPoint from);

// The entry that makes the way from `from` into the path and from its exit on to `to`
// shortest; without `to` (the last path) only the way in counts.
std::size_t BestEntryBetween(const CutPath::TCutPath& path, CutPath::TCutPoint from, const CutPath::TCutPoint* to);

// The travel from `from` into the path and, with `to`, on from its exit, at `entry`.
double TravelThrough(const CutPath::TCutPath& path, std::size_t entry, CutPath::TCutPoint from,
                     const CutPath::TCutPoint* to);

}  // namespace vexa::CutOrder
