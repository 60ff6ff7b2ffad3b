// What a drag knife cuts when its axis follows a path: the tip trails the axis at the
// offset and swings in behind it (a tractrix), simulated in small steps. The cut tool's
// tests measure its result against the drawn contour.
#pragma once

#include <cmath>
#include <vector>

#include "tools/cut/CutPath.h"

namespace vexa::testing {

using CutPath::TCutPoint;

// The tip's path for the axis path, the tip starting at `tip`.
inline std::vector<TCutPoint> TipPath(const std::vector<TCutPoint>& axis, double offset, TCutPoint tip) {
  constexpr double kStep = 0.005;  // mm of axis travel per simulated step
  std::vector<TCutPoint> tips{tip};
  for (std::size_t i = 1; i < axis.size(); ++i) {
    const TCutPoint a = axis[i - 1];
    const TCutPoint b = axis[i];
    const int steps = std::max(1, static_cast<int>(std::ceil(CutPath::Distance(a, b) / kStep)));
    for (int k = 1; k <= steps; ++k) {
      const TCutPoint p{a.X + (b.X - a.X) * k / steps, a.Y + (b.Y - a.Y) * k / steps};
      const double dx = p.X - tip.X;
      const double dy = p.Y - tip.Y;
      const double length = std::hypot(dx, dy);
      if (length > offset) tip = {p.X - dx / length * offset, p.Y - dy / length * offset};
      tips.push_back(tip);
    }
  }
  return tips;
}

inline double DistanceToSegment(TCutPoint p, TCutPoint a, TCutPoint b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / lengthSquared : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

inline double DistanceToPolyline(TCutPoint p, const std::vector<TCutPoint>& line) {
  double best = CutPath::Distance(p, line.front());
  for (std::size_t i = 1; i < line.size(); ++i) best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
  return best;
}

// The farthest any point of `from` lies from the polyline `to`.
inline double FarthestFrom(const std::vector<TCutPoint>& from, const std::vector<TCutPoint>& to) {
  double farthest = 0;
  for (const TCutPoint& p : from) farthest = std::max(farthest, DistanceToPolyline(p, to));
  return farthest;
}

}  // namespace vexa::testing
