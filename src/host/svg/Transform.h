// 2D affine transforms as SVG writes them, matrix(a b c d e f):
//   x' = a x + c y + e
//   y' = b x + d y + f
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/svg/Point.h"

namespace vexa::svg {

struct Transform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double e = 0;
  double f = 0;

  friend bool operator==(const Transform&, const Transform&) = default;
};

// The matrix product: applies `right` first, then `left`, as the transform list
// "left right" does and as a parent's transform (left) does to its child's (right).
Transform Multiply(const Transform& left, const Transform& right);

// The inverse; empty when the transform is singular or its inverse does not fit a double.
std::optional<Transform> Inverse(const Transform& transform);

Point Apply(const Transform& transform, Point point);

// How much a transform scales lengths on average: the square root of its area factor
// (what stroke widths are scaled by).
double AverageScale(const Transform& transform);

Transform Translation(double tx, double ty);
Transform Scaling(double sx, double sy);
// Rotation by `degrees` (positive turns from the x axis toward the y axis); multiples
// of 90 degrees are exact.
Transform Rotation(double degrees);

// Parses the value of a `transform` attribute: matrix, translate, scale, rotate (with an
// optional centre), skewX and skewY, separated by white space and commas; empty text or
// "none" is the identity. Empty when the list is in error anywhere: the element is then
// drawn as if it had no transform, as browsers do, so callers take value_or({}).
std::optional<Transform> ParseTransformList(std::string_view text);

// A number of a transform list or path data: a value within rounding noise of a short
// decimal as that decimal (ShortDecimal.h: 3.0000000000000004 is written 3), every other
// value in the shortest digits that read back to the same double (std::to_chars); -0
// written as 0.
std::string FormatSvgNumber(double value);

// "matrix(a b c d e f)" with its numbers as FormatSvgNumber writes them. For finite
// transforms.
std::string FormatTransform(const Transform& transform);

}  // namespace vexa::svg
