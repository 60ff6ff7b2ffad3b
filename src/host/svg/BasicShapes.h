// The SVG basic shapes (rect, circle, ellipse, line, polyline, polygon) as the path
// data SVG defines for them, in user units: cubic segments, lines with their control
// points on their ends.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/svg/PathData.h"
#include "host/svg/Point.h"

namespace vexa::svg {

// A rectangle with corners rounded by quarter ellipses of radii rx, ry. The radii are
// taken as SVG resolves them: a negative one counts as missing, a missing one takes the
// other's value, and each is at most half the side. Starts at the end of the top-left
// corner's rounding and runs clockwise on screen; straight sides of no length are left
// out. Empty when the width or the height is not positive.
std::optional<Subpath> RectSubpath(double x, double y, double width, double height, std::optional<double> rx,
                                   std::optional<double> ry);

// An ellipse of four quarter arcs from (cx + rx, cy), clockwise on screen. Empty when a
// radius is not positive.
std::optional<Subpath> EllipseSubpath(double cx, double cy, double rx, double ry);

// Straight segments through the points, closed for a polygon. Empty with fewer than two
// points.
std::optional<Subpath> PolylineSubpath(const std::vector<Point>& points, bool closed);

// The `points` attribute: coordinate pairs separated by white space and/or commas. Reads
// up to the first error and drops an unpaired last number, as SVG renders them.
// `badNumber`, when given, tells whether reading stopped at a number out of range or at
// text that is no number.
std::vector<Point> ParsePointList(std::string_view text, bool* badNumber = nullptr);

}  // namespace vexa::svg
