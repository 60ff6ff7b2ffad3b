/*
 * Checks the crop mark geometry in two steps: a selection becomes a reference box, then the box
 * and six sizes give four three-point marks and four circle corners. Both results start from the
 * same box, so each case checks them side by side. Comparisons are exact, and the whole-number
 * inputs keep them free of rounding.
 */
#include "tools/generate/CropMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::CropMarks {
namespace {

using Illustrator_TLB::TPoint;
using Mark = std::vector<TPoint>;

// The selection spans x 10 to 50 and y 60 to 90 (mm).
const CollectorForm::TBoundRect kSelection{10, 50, 60, 90};

TEST(CropMarkGeometry, StandartMarksTheSelectionRolandTheBoxGrownByTheMargin) {
  const TReferenceBox standart = ReferenceBox(kSelection, false);
  EXPECT_EQ((std::vector<double>{standart.x, standart.y, standart.w, standart.h}),
            (std::vector<double>{10, 60, 50 - 10, 90 - 60}));
  const TReferenceBox roland = ReferenceBox(kSelection, true);
  // The margin of 10 applies on both sides, so the origin moves by 10 and each size grows by 20:
  // 40 x 30 becomes 60 x 50, starting at (0, 50).
  EXPECT_EQ((std::vector<double>{roland.x, roland.y, roland.w, roland.h}),
            (std::vector<double>{10 - 10, 60 - 10, 40 + 2 * 10, 30 + 2 * 10}));
}

struct TMarksCase {
  std::string what;
  TMarkSizes sizes;
  std::array<Mark, 4> marks;  // bottom-left, top-left, bottom-right, top-right
  std::array<TPoint, 4> circles;
};

TEST(CropMarkGeometry, GapsMoveEachCornerOutwardAndArmsPointAwayFromTheBox) {
  const TReferenceBox box = ReferenceBox(kSelection, false);
  // In the second case the corners move to x 10 - 1 = 9 and 50 + 2 = 52, y 60 - 3 = 57 and 90 + 4
  // = 94. The circle offset stays 10 whatever the arm lengths.
  const TMarksCase cases[] = {
      {"no gaps, arms of 10",
       {0, 0, 0, 0, 10, 10},
       {{{{10 - 10, 60}, {10, 60}, {10, 60 - 10}},
         {{10 - 10, 90}, {10, 90}, {10, 90 + 10}},
         {{50 + 10, 60}, {50, 60}, {50, 60 - 10}},
         {{50 + 10, 90}, {50, 90}, {50, 90 + 10}}}},
       {{{10, 60 + 10}, {10, 90}, {50 - 10, 60 + 10}, {50 - 10, 90}}}},
      {"gaps 1 left, 2 right, 3 bottom, 4 top; arms 5 wide, 6 high",
       {1, 2, 3, 4, 5, 6},
       {{{{9 - 5, 57}, {9, 57}, {9, 57 - 6}},
         {{9 - 5, 94}, {9, 94}, {9, 94 + 6}},
         {{52 + 5, 57}, {52, 57}, {52, 57 - 6}},
         {{52 + 5, 94}, {52, 94}, {52, 94 + 6}}}},
       {{{9, 57 + 10}, {9, 94}, {52 - 10, 57 + 10}, {52 - 10, 94}}}},
  };
  for (const TMarksCase& c : cases) {
    EXPECT_EQ(Marks(box, c.sizes), c.marks) << c.what;
    EXPECT_EQ(CircleCorners(box, c.sizes), c.circles) << c.what;
  }
}

}  // namespace
}  // namespace vexa::CropMarks
