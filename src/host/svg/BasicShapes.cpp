/*
 * Builds the outlines of SVG's basic shapes as runs of cubic segments, with y growing downwards,
 * and reads the point lists of polylines and polygons. Rounded rectangles and ellipses are put
 * together from QuarterArc, with each segment starting where the one before it ended. Sizes that
 * draw nothing give an empty result. Points read by ParsePointList are in the form that
 * PolylineSubpath takes.
 */
#include "host/svg/BasicShapes.h"

#include <algorithm>

#include "host/document/Shapes.h"
#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

using document::kEllipseKappa;

// A quarter arc from `from` to `to` whose tangents meet at `corner`.
CubicSegment QuarterArc(Point from, Point corner, Point to) {
  // Each control point lies kEllipseKappa of the way from its end of the arc to the corner. From
  // (10, 0) by corner (10, 10) to (0, 10), they are about (10, 5.52) and (5.52, 10).
  return {{from.x + kEllipseKappa * (corner.x - from.x), from.y + kEllipseKappa * (corner.y - from.y)},
          {to.x + kEllipseKappa * (corner.x - to.x), to.y + kEllipseKappa * (corner.y - to.y)},
          to};
}

// Appends a straight side unless it has no length.
void AddSide(Subpath& subpath, Point from, Point to) {
  if (from != to) subpath.segments.push_back(StraightSegment(from, to));
}

}  // namespace

std::optional<Subpath> RectSubpath(double x, double y, double width, double height, std::optional<double> rx,
                                   std::optional<double> ry) {
  // Written as a negated test so that a NaN size also gives no shape.
  if (!(width > 0 && height > 0)) return std::nullopt;
  // Negative radii must be dropped before the missing ones are filled in: rx -1 with ry 5 ends as
  // 5 and 5. With neither usable, both stay missing and count as 0 below.
  if (rx && *rx < 0) rx.reset();
  if (ry && *ry < 0) ry.reset();
  if (!rx) rx = ry;
  if (!ry) ry = rx;
  // Each radius is limited on its own, after the filling in. In a box 40 wide and 100 high, rx 30
  // without ry becomes 20 across and 30 down.
  const double radiusX = std::min(rx.value_or(0), width / 2);
  const double radiusY = std::min(ry.value_or(0), height / 2);
  const double right = x + width;
  const double bottom = y + height;

  Subpath subpath;
  subpath.closed = true;
  // One radius of zero is enough to make all corners square. Three sides are listed; the closed
  // flag stands for the fourth, back to the start.
  if (radiusX <= 0 || radiusY <= 0) {
    subpath.start = {x, y};
    subpath.segments = {StraightSegment({x, y}, {right, y}), StraightSegment({right, y}, {right, bottom}),
                        StraightSegment({right, bottom}, {x, bottom})};
    return subpath;
  }
  // Each corner: where its rounding begins and ends, and the corner itself.
  const Point topStart{x + radiusX, y};
  const Point topEnd{right - radiusX, y};
  const Point rightStart{right, y + radiusY};
  const Point rightEnd{right, bottom - radiusY};
  const Point bottomStart{right - radiusX, bottom};
  const Point bottomEnd{x + radiusX, bottom};
  const Point leftStart{x, bottom - radiusY};
  const Point leftEnd{x, y + radiusY};
  subpath.start = topStart;
  // When the radius is half the side, as with width 20 and radius 10, the side's two ends coincide
  // and AddSide leaves it out.
  AddSide(subpath, topStart, topEnd);
  subpath.segments.push_back(QuarterArc(topEnd, {right, y}, rightStart));
  AddSide(subpath, rightStart, rightEnd);
  subpath.segments.push_back(QuarterArc(rightEnd, {right, bottom}, bottomStart));
  AddSide(subpath, bottomStart, bottomEnd);
  subpath.segments.push_back(QuarterArc(bottomEnd, {x, bottom}, leftStart));
  AddSide(subpath, leftStart, leftEnd);
  // This arc ends on the starting point, so closing the subpath adds no visible side.
  subpath.segments.push_back(QuarterArc(leftEnd, {x, y}, topStart));
  return subpath;
}

std::optional<Subpath> EllipseSubpath(double cx, double cy, double rx, double ry) {
  if (!(rx > 0 && ry > 0)) return std::nullopt;
  const Point east{cx + rx, cy};
  const Point south{cx, cy + ry};
  const Point west{cx - rx, cy};
  const Point north{cx, cy - ry};
  Subpath subpath;
  subpath.start = east;
  subpath.closed = true;
  // The middle argument of each arc is a corner of the surrounding box, where the tangents at its
  // two ends meet.
  subpath.segments = {QuarterArc(east, {cx + rx, cy + ry}, south), QuarterArc(south, {cx - rx, cy + ry}, west),
                      QuarterArc(west, {cx - rx, cy - ry}, north), QuarterArc(north, {cx + rx, cy - ry}, east)};
  return subpath;
}

std::optional<Subpath> PolylineSubpath(const std::vector<Point>& points, bool closed) {
  if (points.size() < 2) return std::nullopt;
  Subpath subpath;
  subpath.start = points.front();
  subpath.closed = closed;
  // Segments join neighbouring points, so three points give two; for a polygon the closed flag
  // stands for the third. Repeated points are kept as segments of no length.
  for (std::size_t i = 1; i < points.size(); ++i) {
    subpath.segments.push_back(StraightSegment(points[i - 1], points[i]));
  }
  return subpath;
}

std::vector<Point> ParsePointList(std::string_view text, bool* badNumber) {
  std::vector<Point> points;
  Scanner scanner(text);
  // Whether the number just scanned ends the list; a refused one is a bad number unless
  // the text simply ended.
  auto ends = [&](const ScannedNumber& number) {
    if (number.status == NumberStatus::Ok) return false;
    // Running out of text is no bad number: "1,2 3" gives the point (1, 2) and drops the 3,
    // whereas "1,2 a" reports one. A number out of range counts even at the very end.
    if (badNumber != nullptr) *badNumber = number.status == NumberStatus::OutOfRange || !scanner.AtEnd();
    return true;
  };
  if (badNumber != nullptr) *badNumber = false;
  scanner.SkipWhitespace();
  while (!scanner.AtEnd()) {
    // A comma is accepted here only after a first point, so a leading comma stops the reading as a
    // bad number.
    if (!points.empty()) scanner.SkipCommaWhitespace();
    const ScannedNumber x = scanner.Number();
    if (ends(x)) break;
    scanner.SkipCommaWhitespace();
    const ScannedNumber y = scanner.Number();
    if (ends(y)) break;
    points.push_back({x.value, y.value});
    scanner.SkipWhitespace();
  }
  return points;
}

}  // namespace vexa::svg
