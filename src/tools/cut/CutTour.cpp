/*
 * Answers, for one path, where the knife goes in, where it comes out and what pen-up travel that
 * costs. The functions keep no state and need a path with at least one point. Comparisons are
 * strict, so on equal travel the lowest point index wins.
 */
#include "tools/cut/CutTour.h"

namespace vexa::CutOrder {

using CutPath::TCutPath;
using CutPath::TCutPoint;

TCutPoint EntryPoint(const TCutPath& path, std::size_t entry) { return path.Points[entry]; }

// For an open path the index is mirrored: with 5 points, entry 0 leaves at 4 and entry 4 at 0.
// Only an end is a valid entry there.
TCutPoint ExitPoint(const TCutPath& path, std::size_t entry) {
  return path.Closed ? path.Points[entry] : path.Points[path.Points.size() - 1 - entry];
}

TEntry NearestEntry(const TCutPath& path, TCutPoint from) {
  TEntry best{0, Gap(from, path.Points.front())};
  if (path.Closed) {
    // Stops before the last point, which on a closed path repeats the first.
    for (std::size_t k = 1; k + 1 < path.Points.size(); ++k) {
      const double d = Gap(from, path.Points[k]);
      if (d < best.Travel) best = {k, d};
    }
  } else if (const double d = Gap(from, path.Points.back()); d < best.Travel) {
    best = {path.Points.size() - 1, d};
  }
  return best;
}

double TravelThrough(const TCutPath& path, std::size_t entry, TCutPoint from, const TCutPoint* to) {
  const double in = Gap(from, EntryPoint(path, entry));
  return to ? in + Gap(ExitPoint(path, entry), *to) : in;
}

std::size_t BestEntryBetween(const TCutPath& path, TCutPoint from, const TCutPoint* to) {
  // A closed path's last point repeats its first; an open one has only its two ends.
  const std::size_t last = path.Points.size() - 1;
  std::size_t best = 0;
  double bestTravel = TravelThrough(path, 0, from, to);
  const auto consider = [&](std::size_t k) {
    const double travel = TravelThrough(path, k, from, to);
    if (travel < bestTravel) {
      best = k;
      bestTravel = travel;
    }
  };
  if (path.Closed) {
    for (std::size_t k = 1; k < last; ++k) consider(k);
  } else {
    consider(last);
  }
  return best;
}

}  // namespace vexa::CutOrder
