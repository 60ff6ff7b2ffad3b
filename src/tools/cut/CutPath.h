// The paths a cutter's knife follows, in millimetres in the document's frame (y up):
// flattened polylines of the collected subpaths, with whether each is closed and whether
// the flattening pass found it an outer contour or a hole.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace vexa::CollectorForm {
struct TShapeData;
}

namespace vexa::CutPath {

struct TCutPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const TCutPoint&, const TCutPoint&) = default;
};

struct TCutPath {
  std::vector<TCutPoint> Points;  // a closed path ends on its first point again
  bool Closed = false;
  bool IsOutside = true;    // outer contour (true) or hole of its shape (false)
  std::int32_t Shape = 0;   // index of the collected shape it came from; -1 for none
};

// Every real subpath of the store with at least two nodes, in document order (shapes,
// then their subpaths). Dummy rectangles of text frames, images and the like are left
// out: there is no outline to cut. Needs the flattening pass to have run.
std::vector<TCutPath> PathsFromShapes(const CollectorForm::TShapeData& shapes);

// A box; Left > Right when it holds nothing.
struct TCutBox {
  double Left, Right, Bottom, Top;
};
// The box of the points, grown from `box` (by default the box that holds nothing, which
// every finite point grows, however far out).
inline constexpr double kNoExtent = std::numeric_limits<double>::infinity();
TCutBox BoxOf(const std::vector<TCutPoint>& points, TCutBox box = {kNoExtent, -kNoExtent, kNoExtent, -kNoExtent});

double Distance(TCutPoint a, TCutPoint b);
// Length of the polyline; 0 for fewer than two points.
double PathLength(const std::vector<TCutPoint>& points);

// Whether `point` lies inside the closed polyline `ring` (even-odd rule); a ring of
// fewer than three points holds nothing.
bool RingContains(const std::vector<TCutPoint>& ring, TCutPoint point);

// Whether every point of `inner` lies inside the closed path `outer` (tested at its
// first point and its box, which is enough for contours that do not cross).
bool PathInside(const TCutPath& inner, const TCutPath& outer);
// The same with both boxes already known.
bool PathInside(const TCutPath& inner, const TCutBox& innerBox, const TCutPath& outer, const TCutBox& outerBox);

}  // namespace vexa::CutPath
