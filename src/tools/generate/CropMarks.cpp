/*
 * Computes crop-mark geometry from plain numbers, without touching the host. ReferenceBox gives
 * the box that Marks and CircleCorners both take; they derive the same four vertices from it, so
 * they need the same box and sizes.
 */
#include "tools/generate/CropMarks.h"

namespace vexa::CropMarks {

using Illustrator_TLB::TPoint;

TReferenceBox ReferenceBox(const CollectorForm::TBoundRect& B, bool roland) {
  TReferenceBox box{B.Left, B.Bottom, B.Right - B.Left, B.Top - B.Bottom};
  if (roland) {
    // The origin moves by one margin and the size grows by two: a 100 x 50 box at (0, 0) becomes
    // 120 x 70 at (-10, -10).
    box.x -= kRolandMargin;
    box.y -= kRolandMargin;
    box.w += 2 * kRolandMargin;
    box.h += 2 * kRolandMargin;
  }
  return box;
}

std::array<std::vector<TPoint>, 4> Marks(const TReferenceBox& b, const TMarkSizes& s) {
  const double left = b.x - s.pl, right = b.x + b.w + s.pr;
  const double bottom = b.y - s.pb, top = b.y + b.h + s.pt;
  return {{
      {{left - s.pw, bottom}, {left, bottom}, {left, bottom - s.ph}},
      {{left - s.pw, top}, {left, top}, {left, top + s.ph}},
      {{right + s.pw, bottom}, {right, bottom}, {right, bottom - s.ph}},
      {{right + s.pw, top}, {right, top}, {right, top + s.ph}},
  }};
}

std::array<TPoint, 4> CircleCorners(const TReferenceBox& b, const TMarkSizes& s) {
  const double left = b.x - s.pl, right = b.x + b.w + s.pr;
  const double bottom = b.y - s.pb, top = b.y + b.h + s.pt;
  // With that box and no gaps the first corner is (-10, 0), so its circle spans -10 to 0 both ways
  // and just touches the selection's corner.
  return {{
      {left, bottom + kCircleSize},
      {left, top},
      {right - kCircleSize, bottom + kCircleSize},
      {right - kCircleSize, top},
  }};
}

}  // namespace vexa::CropMarks
