// Affine maps of the plane in document points, as SVG writes them:
// x' = a x + c y + e, y' = b x + d y + f.
#pragma once

#include "host/Illustrator_TLB.h"

namespace vexa::document {

using Illustrator_TLB::TPoint;

struct TAffine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  friend bool operator==(const TAffine&, const TAffine&) = default;
};

bool IsIdentity(const TAffine& map);
TPoint Apply(const TAffine& map, TPoint point);
// The map that applies `first`, then `then`.
TAffine Compose(const TAffine& then, const TAffine& first);

// The bounds of a rectangle's four corners mapped by `map`.
Illustrator_TLB::TRect MappedBox(const Illustrator_TLB::TRect& rect, const TAffine& map);

TAffine Translation(double dx, double dy);
// Scales x by `sx` about x = `originX` and y by `sy` about y = `originY`.
TAffine ScalingAbout(double originX, double originY, double sx, double sy);

}  // namespace vexa::document
