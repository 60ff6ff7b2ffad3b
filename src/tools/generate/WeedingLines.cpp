#include "tools/generate/WeedingLines.h"

#include <cmath>
#include <limits>

#include "host/IllustratorTLB.h"
#include "ui/ExtendedFloat.h"

namespace vexa::WeedingLines {

using ConvertUnits::SoftExtended;
using Illustrator_TLB::TPoint;
using IllustratorTLB::PSP;

namespace {

// How near, relative to it, a quotient may come to a whole number and still count as
// that number: the two typed decimals each carry half a unit in the last place of their
// binary rounding, a few units together.
constexpr double kQuotientNoise = 4 * std::numeric_limits<double>::epsilon();

}  // namespace

double FillHeight(double count, double spacing) {
  return (SoftExtended::FromDouble(count) * SoftExtended::FromDouble(spacing)).ToDouble();
}

double SpacingsToFill(double fill, double spacing) {
  const SoftExtended quotient = SoftExtended::FromDouble(fill) / SoftExtended::FromDouble(spacing);
  // 1 / 0.1 in binary lands just below 10: a height that is a whole multiple of the
  // spacing as typed gives that number, not one less.
  const double nearest = std::nearbyint(quotient.ToDouble());
  if (std::fabs(quotient.ToDouble() - nearest) <= nearest * kQuotientNoise) return nearest;
  return quotient.Trunc().ToDouble();
}

double TPattern::Y(std::int32_t i) const { return i * spacingMM / PSP; }

std::vector<TPoint> SnakePoints(const TPattern& p) {
  std::vector<TPoint> points{{0, 0}};
  for (std::int32_t i = 0; i <= p.N; ++i) {
    const double x = i % 2 == 0 ? p.X : 0;
    points.push_back({x, p.Y(i)});
    if (i < p.N) points.push_back({x, p.Y(i + 1)});
  }
  return points;
}

std::vector<std::vector<TPoint>> LinePaths(const TPattern& p, bool withSides) {
  std::vector<std::vector<TPoint>> paths;
  for (std::int32_t i = 0; i <= p.N; ++i) {
    if (i % 2 == 0) {
      paths.push_back({{0, p.Y(i)}, {p.X, p.Y(i)}});
    } else {
      paths.push_back({{p.X, p.Y(i)}, {0, p.Y(i)}});
    }
  }
  if (withSides) {
    paths.push_back({{0, 0}, {0, p.Y(p.N)}});
    paths.push_back({{p.X, 0}, {p.X, p.Y(p.N)}});
  }
  return paths;
}

}  // namespace vexa::WeedingLines
