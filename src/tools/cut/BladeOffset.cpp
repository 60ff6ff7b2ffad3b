#include "tools/cut/BladeOffset.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexa::BladeOffset {

using CutPath::TCutPoint;

namespace {

// Steps of an arc are never finer than this, so that a tiny offset costs no more than
// a few hundred points a corner.
constexpr double kFinestArcStep = std::numbers::pi / 180;

struct TDirection {
  double X, Y;
};

TDirection DirectionOf(TCutPoint a, TCutPoint b) {
  const double length = CutPath::Distance(a, b);
  return {(b.X - a.X) / length, (b.Y - a.Y) / length};
}

TCutPoint Ahead(TCutPoint p, TDirection u, double offset) { return {p.X + u.X * offset, p.Y + u.Y * offset}; }

// The arc of the axis round `corner` from direction `from` to `to`, the short way,
// without its first point.
void AppendCornerArc(TCutPoint corner, TDirection from, TDirection to, double offset,
                     std::vector<TCutPoint>& out) {
  const double start = std::atan2(from.Y, from.X);
  double turn = std::atan2(to.Y, to.X) - start;
  if (turn > std::numbers::pi) turn -= 2 * std::numbers::pi;
  if (turn < -std::numbers::pi) turn += 2 * std::numbers::pi;
  const double step = offset > kArcTolerance ? std::max(kFinestArcStep, 2 * std::acos(1 - kArcTolerance / offset))
                                             : std::numbers::pi / 2;
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / step)));
  for (int k = 1; k <= steps; ++k) {
    const double angle = start + turn * k / steps;
    out.push_back({corner.X + offset * std::cos(angle), corner.Y + offset * std::sin(angle)});
  }
}

}  // namespace

std::vector<TCutPoint> Compensated(const std::vector<TCutPoint>& line, double offset) {
  std::vector<TCutPoint> points;
  for (const TCutPoint& p : line) {
    if (points.empty() || CutPath::Distance(points.back(), p) > 1e-9) points.push_back(p);
  }
  if (offset <= 0 || points.size() < 2) return line;

  std::vector<TCutPoint> axis;
  TDirection u = DirectionOf(points[0], points[1]);
  axis.push_back(Ahead(points[0], u, offset));
  for (std::size_t i = 1; i < points.size(); ++i) {
    axis.push_back(Ahead(points[i], u, offset));
    if (i + 1 == points.size()) break;
    const TDirection next = DirectionOf(points[i], points[i + 1]);
    AppendCornerArc(points[i], u, next, offset, axis);
    u = next;
  }
  return axis;
}

}  // namespace vexa::BladeOffset
