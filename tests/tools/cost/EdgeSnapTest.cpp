/*
 * Checks that SnapToWorkArea moves a window whose edge lies within 10 pixels of a work area edge
 * onto that edge, changing the position in place and leaving the size alone.
 */
#include <gtest/gtest.h>

#include "tools/cost/EdgeSnap.h"

namespace vexa::CostForm {
namespace {

TEST(EdgeSnap, EdgesWithinTenPixelsSnapToTheWorkArea) {
  const widgets::TRect workArea{0, 0, 1920, 1040};
  struct TCase {
    const char* what;
    int left, top;
    int snappedLeft, snappedTop;
  };
  const TCase cases[] = {
      {"far from every edge", 500, 400, 500, 400},
      {"10 from the left and the top", 10, 10, 0, 0},
      {"11 from the left and the top", 11, 11, 11, 11},
      {"left of the area", -10, -7, 0, 0},
      {"right edge 10 short", 1920 - 300 - 10, 500, 1920 - 300, 500},
      {"right edge 10 beyond", 1920 - 300 + 10, 500, 1920 - 300, 500},
      {"right edge 11 beyond", 1920 - 300 + 11, 500, 1920 - 300 + 11, 500},
      {"bottom edge 5 short", 700, 1040 - 200 - 5, 700, 1040 - 200},
  };
  for (const TCase& c : cases) {
    widgets::TWindowPos pos{c.left, c.top, 300, 200};
    SnapToWorkArea(pos, workArea);
    EXPECT_EQ(pos.Left, c.snappedLeft) << c.what;
    EXPECT_EQ(pos.Top, c.snappedTop) << c.what;
    EXPECT_EQ(pos.Width, 300) << c.what;
    EXPECT_EQ(pos.Height, 200) << c.what;
  }
}

TEST(EdgeSnap, TheFarEdgeWinsWhenBothAreNear) {
  // A window almost as wide as the area: the right edge is checked last.
  widgets::TWindowPos pos{5, 3, 1910, 1035};
  // 1920 - 1910 gives Left 10 and 1040 - 1035 gives Top 5; the near left and top edges alone would
  // have given 0 and 0.
  SnapToWorkArea(pos, {0, 0, 1920, 1040});
  EXPECT_EQ(pos.Left, 10);
  EXPECT_EQ(pos.Top, 5);
}

TEST(EdgeSnap, AWorkAreaBesideATaskBarOnTheLeftCounts) {
  // 58 is 2 pixels short of the area's own left edge, so the snap goes to 60 and not to 0.
  widgets::TWindowPos pos{58, 0, 300, 200};
  SnapToWorkArea(pos, {60, 0, 1920, 1080});
  EXPECT_EQ(pos.Left, 60);
}

}  // namespace
}  // namespace vexa::CostForm
