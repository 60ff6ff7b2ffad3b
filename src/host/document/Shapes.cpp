/*
 * Lays out the anchors of a rectangle or an ellipse from the top-left corner and size of its box,
 * with y pointing up, so the bottom is top minus height. Both builders check their values, list
 * four anchors counter-clockwise and pass them through Reversed when the other direction is
 * wanted.
 */
#include "host/document/Shapes.h"

#include <algorithm>

#include "host/document/Errors.h"

namespace vexa::document {

namespace {

void RequireFiniteBox(std::string_view member, double top, double left, double width,
                      double height) {
  for (double value : {top, left, width, height}) RequireFinite(member, value);
}

// The same outline run the other way: the anchors in reverse order, each with its two
// direction points swapped.
std::vector<TAnchor> Reversed(std::vector<TAnchor> anchors) {
  std::reverse(anchors.begin(), anchors.end());
  // Running backwards, the point a curve arrived by is the one it leaves by; without the swap the
  // curves would bend by the wrong handles.
  for (TAnchor& a : anchors) std::swap(a.leftDirection, a.rightDirection);
  return anchors;
}

}  // namespace

std::vector<TAnchor> RectangleAnchors(double top, double left, double width, double height,
                                      bool reversed) {
  RequireFiniteBox("Rectangle", top, left, width, height);
  double right = left + width, bottom = top - height;
  // For top 10, left 0, width 20 and height 10 this gives (0, 10), (0, 0), (20, 0), (20, 10);
  // reversed, the list starts at (20, 10).
  std::vector<TAnchor> anchors = {CornerAnchor({left, top}), CornerAnchor({left, bottom}),
                                  CornerAnchor({right, bottom}), CornerAnchor({right, top})};
  return reversed ? Reversed(std::move(anchors)) : anchors;
}

std::vector<TAnchor> EllipseAnchors(double top, double left, double width, double height,
                                    bool reversed) {
  RequireFiniteBox("Ellipse", top, left, width, height);
  double right = left + width, bottom = top - height;
  double cx = left + width / 2, cy = top - height / 2;
  // The reach is a share of each half side: a width of 20 gives a radius of 10 and kx of about
  // 5.52.
  double kx = kEllipseKappa * width / 2, ky = kEllipseKappa * height / 2;
  auto smooth = [](TPoint at, TPoint arriving, TPoint leaving) {
    return TAnchor{at, arriving, leaving, Illustrator_TLB::aiSmooth};
  };
  // The outline leaves the top towards the left, so there the arriving point lies to the right of
  // the anchor and the leaving one to the left.
  std::vector<TAnchor> anchors = {
      smooth({cx, top}, {cx + kx, top}, {cx - kx, top}),
      smooth({left, cy}, {left, cy + ky}, {left, cy - ky}),
      smooth({cx, bottom}, {cx - kx, bottom}, {cx + kx, bottom}),
      smooth({right, cy}, {right, cy - ky}, {right, cy + ky}),
  };
  return reversed ? Reversed(std::move(anchors)) : anchors;
}

}  // namespace vexa::document
