/*
 * Builds the knife's polylines from the collected shapes and answers the geometric questions that
 * ordering and nesting ask about them. PathsFromShapes makes the paths; the box, length and
 * containment functions only read them.
 */
#include "tools/cut/CutPath.h"

#include "collector/ShapeData.h"

#include <algorithm>
#include <cmath>

namespace vexa::CutPath {

// NaN coordinates leave the box unchanged, because std::min and std::max keep their first argument
// when the comparison fails; swapping the arguments would let NaN in.
TCutBox BoxOf(const std::vector<TCutPoint>& points, TCutBox box) {
  for (const TCutPoint& p : points) {
    box.Left = std::min(box.Left, p.X);
    box.Right = std::max(box.Right, p.X);
    box.Bottom = std::min(box.Bottom, p.Y);
    box.Top = std::max(box.Top, p.Y);
  }
  return box;
}

std::vector<TCutPath> PathsFromShapes(const CollectorForm::TShapeData& shapes) {
  std::vector<TCutPath> paths;
  for (std::size_t s = 0; s < shapes.Shape.size(); ++s) {
    for (const CollectorForm::TSbpData& subpath : shapes.Shape[s].Sbp) {
      if (!subpath.IsCurve || subpath.Node.size() < 2) continue;
      TCutPath path;
      path.Closed = subpath.Closed;
      path.IsOutside = subpath.IsOutside;
      path.Shape = static_cast<std::int32_t>(s);
      path.Points.reserve(subpath.Node.size());
      for (const CollectorForm::TNodeData& node : subpath.Node) {
        // The flattening repeats a point where a straight segment ends on a curve's end.
        const TCutPoint point{node.X, node.Y};
        if (path.Points.empty() || !(path.Points.back() == point)) path.Points.push_back(point);
      }
      // Dropping repeats can leave a single point, which has nothing to cut. Only neighbours are
      // compared, so the closing point of a real contour stays.
      if (path.Points.size() < 2) continue;
      paths.push_back(std::move(path));
    }
  }
  return paths;
}

double Distance(TCutPoint a, TCutPoint b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

double PathLength(const std::vector<TCutPoint>& points) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

bool RingContains(const std::vector<TCutPoint>& ring, TCutPoint point) {
  if (ring.size() < 3) return false;
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const TCutPoint& a = ring[i];
    const TCutPoint& b = ring[j];
    // Counts the edges crossed by a ray to the right. In a square from 0 to 10, the point (4, 5)
    // crosses only the edge at X = 10, so it is inside. Horizontal edges, and the zero-length one
    // between the closing and first points, fail the first test, which also keeps the division
    // from being by zero.
    if ((a.Y > point.Y) != (b.Y > point.Y) && point.X < (b.X - a.X) * (point.Y - a.Y) / (b.Y - a.Y) + a.X) {
      inside = !inside;
    }
  }
  return inside;
}

bool PathInside(const TCutPath& inner, const TCutPath& outer) {
  return PathInside(inner, BoxOf(inner.Points), outer, BoxOf(outer.Points));
}

bool PathInside(const TCutPath& inner, const TCutBox& in, const TCutPath& outer, const TCutBox& out) {
  if (!outer.Closed || inner.Points.empty() || outer.Points.size() < 3) return false;
  // Rejects cheaply before the walk round the ring, and also catches a path that starts inside but
  // leaves the outer box.
  if (in.Left < out.Left || in.Right > out.Right || in.Bottom < out.Bottom || in.Top > out.Top) return false;
  return RingContains(outer.Points, inner.Points.front());
}

}  // namespace vexa::CutPath
