// A point of the drawing plane in SVG user units (y grows downward, as in the file).
#pragma once

namespace vexa::svg {

struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace vexa::svg
