/*
 * Computes with affine maps: applying them to points, chaining them, and bounding a mapped
 * rectangle. Compose follows the coefficient layout that Apply evaluates, so the two must change
 * together. MappedBox builds on Apply.
 */
#include "host/document/Affine.h"

#include <algorithm>

namespace vexa::document {

// Compares exactly, without a tolerance.
bool IsIdentity(const TAffine& map) { return map == TAffine{}; }

TPoint Apply(const TAffine& map, TPoint point) {
  return {map.a * point.x + map.c * point.y + map.e, map.b * point.x + map.d * point.y + map.f};
}

TAffine Compose(const TAffine& then, const TAffine& first) {
  // Order matters: moving by 10 and then doubling about 0 gives e = 2 * 10 = 20, while doubling
  // first gives e = 10.
  return {
      then.a * first.a + then.c * first.b,          then.b * first.a + then.d * first.b,
      then.a * first.c + then.c * first.d,          then.b * first.c + then.d * first.d,
      then.a * first.e + then.c * first.f + then.e, then.b * first.e + then.d * first.f + then.f};
}

Illustrator_TLB::TRect MappedBox(const Illustrator_TLB::TRect& rect, const TAffine& map) {
  const TPoint corners[] = {Apply(map, {rect.left, rect.top}), Apply(map, {rect.right, rect.top}),
                            Apply(map, {rect.right, rect.bottom}), Apply(map, {rect.left, rect.bottom})};
  // Starts from a real corner so that the origin is not drawn in. Since y grows upwards, top takes
  // the maximum.
  Illustrator_TLB::TRect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const TPoint& p : corners) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.bottom = std::min(box.bottom, p.y);
    box.top = std::max(box.top, p.y);
  }
  return box;
}

TAffine Translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

TAffine ScalingAbout(double originX, double originY, double sx, double sy) {
  // The offset keeps the origin fixed: with originX 10 and sx 3, e is -20, and x = 10 maps to 30 -
  // 20 = 10.
  return {sx, 0, 0, sy, originX - sx * originX, originY - sy * originY};
}

}  // namespace vexa::document
