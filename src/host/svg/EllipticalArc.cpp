#include "host/svg/EllipticalArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexa::svg {

namespace {

// A sweep may exceed a multiple of a quarter turn by this much (radians) from rounding
// and still be split into that many pieces, so a half circle gives two cubics, not three.
constexpr double kQuarterTurnSlack = 1e-9;
constexpr double kQuarterTurn = std::numbers::pi / 2;

double DegreesToRadians(double degrees) { return degrees * std::numbers::pi / 180; }

// Angle from vector u to vector v, in (-pi, pi].
double AngleBetween(double ux, double uy, double vx, double vy) {
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

}  // namespace

std::vector<CubicSegment> ArcToCubics(const EndpointArc& arc) {
  const Point from = arc.from;
  const Point to = arc.to;
  if (from == to) return {};
  double rx = std::fabs(arc.rx);
  double ry = std::fabs(arc.ry);
  if (rx == 0 || ry == 0) return {StraightSegment(from, to)};

  // Endpoint to centre parameterisation: work in the ellipse's own axes, where the
  // middle of the chord is the origin.
  const double phi = DegreesToRadians(std::fmod(arc.xAxisRotation, 360.0));
  const double cosPhi = std::cos(phi);
  const double sinPhi = std::sin(phi);
  const double halfDx = (from.x - to.x) / 2;
  const double halfDy = (from.y - to.y) / 2;
  const double x1 = cosPhi * halfDx + sinPhi * halfDy;
  const double y1 = -sinPhi * halfDx + cosPhi * halfDy;

  // How far the end points lie out on the ellipse: 1 when they are on it.
  const double lambda = (x1 / rx) * (x1 / rx) + (y1 / ry) * (y1 / ry);
  // A chord too short to register against the radii: the arc is that chord.
  if (lambda == 0) return {StraightSegment(from, to)};
  // Radii too small for the chord grow evenly until the ellipse just reaches.
  if (lambda > 1) {
    const double grow = std::sqrt(lambda);
    rx *= grow;
    ry *= grow;
  }
  // (rx^2 ry^2 - rx^2 y1^2 - ry^2 x1^2) / (rx^2 y1^2 + ry^2 x1^2), written so that large
  // radii do not overflow; negative only from rounding once the radii grew.
  const double radicand = std::max(lambda > 1 ? 0.0 : 1 / lambda - 1, 0.0);
  const double sign = (arc.largeArc != arc.sweep) ? 1.0 : -1.0;
  const double factor = sign * std::sqrt(radicand);
  const double cxPrime = factor * rx * y1 / ry;
  const double cyPrime = -factor * ry * x1 / rx;
  const double cx = cosPhi * cxPrime - sinPhi * cyPrime + (from.x + to.x) / 2;
  const double cy = sinPhi * cxPrime + cosPhi * cyPrime + (from.y + to.y) / 2;

  const double ux = (x1 - cxPrime) / rx;
  const double uy = (y1 - cyPrime) / ry;
  const double vx = (-x1 - cxPrime) / rx;
  const double vy = (-y1 - cyPrime) / ry;
  const double startAngle = AngleBetween(1, 0, ux, uy);
  double sweepAngle = AngleBetween(ux, uy, vx, vy);
  if (!arc.sweep && sweepAngle > 0) sweepAngle -= 2 * std::numbers::pi;
  if (arc.sweep && sweepAngle < 0) sweepAngle += 2 * std::numbers::pi;

  // Numbers that overflowed leave a non-finite sweep; it shows in the points, which the
  // caller checks.
  const double quarterTurns = std::fabs(sweepAngle) / kQuarterTurn - kQuarterTurnSlack;
  const int pieces = std::isfinite(quarterTurns) ? std::clamp(static_cast<int>(std::ceil(quarterTurns)), 1, 4) : 1;
  const double step = sweepAngle / pieces;
  // Tangent length of a cubic that matches a circular arc of `step` at its ends.
  const double handle = 4.0 / 3.0 * std::tan(step / 4);

  auto onEllipse = [&](double angle) {
    const double ex = rx * std::cos(angle);
    const double ey = ry * std::sin(angle);
    return Point{cosPhi * ex - sinPhi * ey + cx, sinPhi * ex + cosPhi * ey + cy};
  };
  auto tangent = [&](double angle) {
    const double dx = -rx * std::sin(angle);
    const double dy = ry * std::cos(angle);
    return Point{cosPhi * dx - sinPhi * dy, sinPhi * dx + cosPhi * dy};
  };

  std::vector<CubicSegment> segments;
  segments.reserve(static_cast<std::size_t>(pieces));
  Point pieceStart = from;
  for (int i = 0; i < pieces; ++i) {
    const double a0 = startAngle + step * i;
    const double a1 = a0 + step;
    const Point end = (i == pieces - 1) ? to : onEllipse(a1);
    const Point t0 = tangent(a0);
    const Point t1 = tangent(a1);
    segments.push_back({{pieceStart.x + handle * t0.x, pieceStart.y + handle * t0.y},
                        {end.x - handle * t1.x, end.y - handle * t1.y},
                        end});
    pieceStart = end;
  }
  return segments;
}

}  // namespace vexa::svg
