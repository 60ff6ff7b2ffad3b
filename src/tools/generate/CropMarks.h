// The geometry of the crop marks, in millimetres with y growing upward: the box they
// stand on and the corners of the marks and of the "Roland" circles.
#pragma once

#include <array>
#include <vector>

#include "collector/ShapeData.h"
#include "host/Illustrator_TLB.h"

namespace vexa::CropMarks {

// "Roland": how far the marks stand off the selection, and the circles' diameter.
inline constexpr double kRolandMargin = 10;
inline constexpr double kCircleSize = 10;

// What the user entered, millimetres.
struct TMarkSizes {
  double pl = 0, pr = 0, pb = 0, pt = 0;  // gaps outside the box
  double pw = 0, ph = 0;                  // arm lengths
};

// The box the marks stand on: left edge, bottom edge, width, height (mm).
struct TReferenceBox {
  double x = 0, y = 0, w = 0, h = 0;
};

// The selection's box B, with `roland` grown by kRolandMargin on every side.
TReferenceBox ReferenceBox(const CollectorForm::TBoundRect& B, bool roland);

// The four marks in drawing order (bottom-left, top-left, bottom-right, top-right), each
// as the end of its horizontal arm, its vertex and the end of its vertical arm (mm). Both
// arms point away from the box.
std::array<std::vector<Illustrator_TLB::TPoint>, 4> Marks(const TReferenceBox& b, const TMarkSizes& s);

// The circles' top-left corners (x left, y top; mm), in the marks' order: each in the
// quarter by its mark's vertex that faces the inside of the box.
std::array<Illustrator_TLB::TPoint, 4> CircleCorners(const TReferenceBox& b, const TMarkSizes& s);

}  // namespace vexa::CropMarks
