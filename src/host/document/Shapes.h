// The anchors of the host's ready-made shapes, in points.
#pragma once

#include <vector>

#include "host/document/PathItem.h"

namespace vexa::document {

// How far the direction points of a quarter-circle arc reach, as a share of the radius:
// 4 (sqrt 2 - 1) / 3, which puts the arc's middle exactly on the circle.
inline constexpr double kEllipseKappa = 0.5522847498307936;

// Four corners of the box with its top-left corner at (left, top), going down the left
// side first (counter-clockwise, y up); `reversed` gives them in reverse order.
// A negative width or height draws the box to the other side. Raises EHostError
// (naming "Rectangle") for a value that is not finite.
std::vector<TAnchor> RectangleAnchors(double top, double left, double width, double height,
                                      bool reversed);

// Four smooth anchors at the middles of the box's sides, joined by quarter arcs, starting
// at the top and going counter-clockwise (top, left, bottom, right); `reversed` gives
// in reverse order. Raises EHostError (naming "Ellipse") like RectangleAnchors.
std::vector<TAnchor> EllipseAnchors(double top, double left, double width, double height,
                                    bool reversed);

}  // namespace vexa::document
