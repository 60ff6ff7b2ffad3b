// The geometry of the weeding lines: how many spacings fill a height, and the pattern's
// paths in points from its bottom-left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "host/Illustrator_TLB.h"

namespace vexa::WeedingLines {

// The height that `count` spacings of `spacing` millimetres fill: their product in
// extended precision, as the platform computes it.
double FillHeight(double count, double spacing);

// How many whole spacings of `spacing` fit into `fill` millimetres: the quotient in
// extended precision, truncated, except that a quotient within rounding noise of a whole
// number is that number (1 at 0.1 gives 10). `spacing` must be above zero.
double SpacingsToFill(double fill, double spacing);

// The pattern in its own coordinates: N + 1 horizontal lines of length X (points) at the
// heights Y(i) = i x spacing (points from the millimetre spacing), from the bottom up.
struct TPattern {
  double X = 0;
  double spacingMM = 0;
  std::int32_t N = 0;
  double Y(std::int32_t i) const;
};

// One path zigzagging up: along the bottom line, up one spacing, back along the next line.
std::vector<Illustrator_TLB::TPoint> SnakePoints(const TPattern& p);

// The horizontal lines as two-point paths, alternating in direction so that the cutter
// goes on where it stopped; with sides, the left and the right edge follow, bottom to top.
std::vector<std::vector<Illustrator_TLB::TPoint>> LinePaths(const TPattern& p, bool withSides);

}  // namespace vexa::WeedingLines
