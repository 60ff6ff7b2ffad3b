// How failing expectations show the geometry values of the SVG layer.
#pragma once

#include <ostream>

#include "host/svg/PathData.h"
#include "host/svg/Transform.h"

namespace vexa::svg {

inline void PrintTo(const Point& p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }

inline void PrintTo(const CubicSegment& s, std::ostream* out) {
  *out << "{c1 ";
  PrintTo(s.c1, out);
  *out << " c2 ";
  PrintTo(s.c2, out);
  *out << " p3 ";
  PrintTo(s.p3, out);
  *out << '}';
}

inline void PrintTo(const Transform& t, std::ostream* out) {
  *out << "matrix(" << t.a << ' ' << t.b << ' ' << t.c << ' ' << t.d << ' ' << t.e << ' ' << t.f << ')';
}

}  // namespace vexa::svg
