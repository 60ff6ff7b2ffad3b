// Cubic Bezier segments: exact bounds and arc length.
#pragma once

#include "host/Illustrator_TLB.h"

namespace vexa::document {

using Illustrator_TLB::TPoint;
using Illustrator_TLB::TRect;

// One cubic segment: from p0 with control points p1 and p2 to p3.
struct TCubic {
  TPoint p0, p1, p2, p3;
};

// The point at parameter t in [0, 1].
TPoint PointAt(const TCubic& cubic, double t);

// The exact bounds of the curve: its end points and the extrema where the derivative of
// x or y vanishes inside the segment (the control points themselves do not count).
TRect ExactBounds(const TCubic& cubic);
// The smallest rectangle holding both.
TRect Union(const TRect& a, const TRect& b);
// What two rectangles have in common; where they do not overlap, a rectangle that
// IsEmpty.
TRect Intersection(const TRect& a, const TRect& b);
// Whether a rectangle holds no point: right below left or top below bottom. (A line or
// a point, of no area, is not empty.)
bool IsEmpty(const TRect& rect);

// Relative tolerance that keeps the arc length's error well below 1e-9 of the length.
inline constexpr double kArcLengthTolerance = 1e-12;

// The arc length, by adaptive Gauss-Legendre quadrature of the speed with a bounded
// subdivision depth, to within about `relativeTolerance` of the length. A segment whose
// control points sit on its end points is a straight line and gives the chord exactly.
double ArcLength(const TCubic& cubic, double relativeTolerance = kArcLengthTolerance);

}  // namespace vexa::document
