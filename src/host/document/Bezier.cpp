#include "host/document/Bezier.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexa::document {

namespace {

// Subdivision stops at this depth (intervals of 2^-24 of the parameter) whatever the
// error estimate says; only a cusp, where the speed has a kink, gets that deep.
constexpr int kArcLengthMaxDepth = 24;

// The eight-point Gauss-Legendre rule on [-1, 1]: nodes +-x with weights w.
constexpr std::array<double, 4> kGaussNodes = {0.1834346424956498, 0.525532409916329,
                                               0.7966664774136268, 0.9602898564975363};
constexpr std::array<double, 4> kGaussWeights = {0.362683783378362, 0.3137066458778874,
                                                 0.22238103445337445, 0.10122853629037618};

double Distance(TPoint a, TPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Below this size of the control polygon the speed's square cannot overflow, and the
// plain square root serves (hypot's care costs a quarter of the quadrature).
constexpr double kPlainSpeedLimit = 1e150;

// |B'(t)|; `careful` for a curve too large to square its derivative.
double Speed(const TCubic& c, double t, bool careful) {
  double u = 1 - t;
  double dx =
      3 * ((c.p1.x - c.p0.x) * u * u + 2 * (c.p2.x - c.p1.x) * u * t + (c.p3.x - c.p2.x) * t * t);
  double dy =
      3 * ((c.p1.y - c.p0.y) * u * u + 2 * (c.p2.y - c.p1.y) * u * t + (c.p3.y - c.p2.y) * t * t);
  return careful ? std::hypot(dx, dy) : std::sqrt(dx * dx + dy * dy);
}

double GaussLegendre(const TCubic& c, double from, double to, bool careful) {
  double half = (to - from) / 2;
  double middle = (from + to) / 2;
  double sum = 0;
  for (std::size_t i = 0; i < kGaussNodes.size(); ++i) {
    sum += kGaussWeights[i] * (Speed(c, middle - half * kGaussNodes[i], careful) +
                               Speed(c, middle + half * kGaussNodes[i], careful));
  }
  return sum * half;
}

// `whole` is the rule's value on [from, to]; the halves are accepted when they agree with
// it to within `tolerance`, which halves with every level.
double AdaptiveLength(const TCubic& c, double from, double to, double whole, double tolerance,
                      int depth, bool careful) {
  double middle = (from + to) / 2;
  double left = GaussLegendre(c, from, middle, careful);
  double right = GaussLegendre(c, middle, to, careful);
  // A value that is not finite cannot get better by subdividing.
  if (depth >= kArcLengthMaxDepth || !std::isfinite(left + right) ||
      std::abs(left + right - whole) <= tolerance) {
    return left + right;
  }
  return AdaptiveLength(c, from, middle, left, tolerance / 2, depth + 1, careful) +
         AdaptiveLength(c, middle, to, right, tolerance / 2, depth + 1, careful);
}

// Parameters in (0, 1) where a t^2 + b t + c = 0.
int RootsInside(double a, double b, double c, std::array<double, 2>& roots) {
  int count = 0;
  auto keep = [&](double t) {
    if (t > 0 && t < 1) roots[count++] = t;
  };
  if (a == 0) {
    if (b != 0) keep(-c / b);
    return count;
  }
  double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return 0;
  // The stable form: no cancellation between b and the root.
  double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
  keep(q / a);
  if (q != 0) keep(c / q);
  return count;
}

// Grows [low, high] by the extrema of one coordinate of the curve.
void GrowByExtrema(double p0, double p1, double p2, double p3, double& low, double& high) {
  // B'(t) / 3 = a t^2 + b t + c.
  double a = -p0 + 3 * p1 - 3 * p2 + p3;
  double b = 2 * (p0 - 2 * p1 + p2);
  double c = p1 - p0;
  std::array<double, 2> roots{};
  int count = RootsInside(a, b, c, roots);
  for (int i = 0; i < count; ++i) {
    double t = roots[i];
    double u = 1 - t;
    double value = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    low = std::min(low, value);
    high = std::max(high, value);
  }
}

}  // namespace

TPoint PointAt(const TCubic& c, double t) {
  double u = 1 - t;
  double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * c.p0.x + w1 * c.p1.x + w2 * c.p2.x + w3 * c.p3.x,
          w0 * c.p0.y + w1 * c.p1.y + w2 * c.p2.y + w3 * c.p3.y};
}

TRect ExactBounds(const TCubic& c) {
  double left = std::min(c.p0.x, c.p3.x), right = std::max(c.p0.x, c.p3.x);
  double bottom = std::min(c.p0.y, c.p3.y), top = std::max(c.p0.y, c.p3.y);
  GrowByExtrema(c.p0.x, c.p1.x, c.p2.x, c.p3.x, left, right);
  GrowByExtrema(c.p0.y, c.p1.y, c.p2.y, c.p3.y, bottom, top);
  return {left, top, right, bottom};
}

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

TRect Intersection(const TRect& a, const TRect& b) {
  return {std::max(a.left, b.left), std::min(a.top, b.top), std::min(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

bool IsEmpty(const TRect& rect) { return rect.right < rect.left || rect.top < rect.bottom; }

double ArcLength(const TCubic& c, double relativeTolerance) {
  if (c.p1 == c.p0 && c.p2 == c.p3) return Distance(c.p0, c.p3);
  // The control polygon is at least as long as the curve: a scale for the tolerance.
  double polygon = Distance(c.p0, c.p1) + Distance(c.p1, c.p2) + Distance(c.p2, c.p3);
  if (polygon == 0 || !std::isfinite(polygon)) return polygon;
  const bool careful = polygon >= kPlainSpeedLimit;
  return AdaptiveLength(c, 0, 1, GaussLegendre(c, 0, 1, careful), relativeTolerance * polygon, 0, careful);
}

}  // namespace vexa::document
