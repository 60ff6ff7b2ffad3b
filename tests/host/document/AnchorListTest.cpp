/*
 * Checks that a TAnchorList built from a vector of TAnchor gives the same anchors back, whether
 * read whole by index, point by point, by iteration or by conversion to a vector. Coordinates are
 * compared bit for bit, because a handle may be left out only when it equals its anchor exactly.
 * The inputs therefore mix anchors with no handles, one or both, in short and long lists.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "host/document/AnchorList.h"

namespace vexa::document {
namespace {

using Illustrator_TLB::aiCorner;
using Illustrator_TLB::aiSmooth;

// Stricter than ==, which takes -0.0 and 0.0 as equal and would hide a lost sign.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void ExpectSameBits(const TAnchor& actual, const TAnchor& expected) {
  const TPoint a[] = {actual.anchor, actual.leftDirection, actual.rightDirection};
  const TPoint e[] = {expected.anchor, expected.leftDirection, expected.rightDirection};
  // The order is anchor, left handle, right handle; k in a failure message refers to it.
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(SameBits(a[k].x, e[k].x)) << "point " << k << ": " << a[k].x << " against " << e[k].x;
    EXPECT_TRUE(SameBits(a[k].y, e[k].y)) << "point " << k << ": " << a[k].y << " against " << e[k].y;
  }
  EXPECT_EQ(actual.pointType, expected.pointType);
}

TEST(AnchorList, EveryMixOfHeldAndMissingHandlesReadsBackExactly) {
  const std::vector<TAnchor> anchors = {
      {{1, 2}, {1, 2}, {1, 2}, aiCorner},              // no handles
      {{3, 4}, {2.5, 4}, {3, 4}, aiCorner},            // left handle only
      {{5, 6}, {5, 6}, {5.5, 6.25}, aiCorner},         // right handle only
      {{7, 8}, {6, 7}, {8, 9}, aiSmooth},              // both
      {{0.0, 1}, {-0.0, 1}, {0.0, -1}, aiCorner},      // -0 is not the anchor's 0
      {{0.1 + 0.2, 0}, {0.3, 0}, {0.1 + 0.2, 0}, aiSmooth},  // one ulp off is held
  };
  // The list is const, so the checks below use only its reading side.
  const TAnchorList list(anchors);
  ASSERT_EQ(list.size(), anchors.size());
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameBits(list[i], anchors[i]);
    EXPECT_TRUE(SameBits(list.AnchorPoint(i).x, anchors[i].anchor.x));
  }
  EXPECT_TRUE(list == anchors);
  // The conversion back to a vector must restore the handles that coincide with their anchor.
  const std::vector<TAnchor> copied = list;
  EXPECT_EQ(copied, anchors);
  std::size_t visited = 0;
  for (const TAnchor& a : list) EXPECT_EQ(a, anchors[visited++]);
  // Catches an iteration that stops early, which the loop alone would not notice.
  EXPECT_EQ(visited, anchors.size());
}

TEST(AnchorList, AnchorsFarIntoALongMixedPathReadBackExactly) {
  // Every pattern of held handles at every place of several blocks of anchors, so that
  // each anchor's points are found past differently held ones.
  std::vector<TAnchor> anchors;
  for (int i = 0; i < 45; ++i) {
    const TPoint at{i * 10.0, -i * 0.5};
    // The pattern repeats every four anchors. For i = 0, 1, 2, 3 the product i * 7 is 0, 7, 14,
    // 21, which gives no handle, both, left only, right only.
    const bool left = (i * 7) % 4 >= 2, right = (i * 7) % 2 == 1;
    // Offsets depend on i, so a handle taken from a neighbouring anchor shows up. Anchor 5 is at
    // (50, -2.5) with handles (49, 2.5) and (52, -7.5). The point type changes every three
    // anchors, so it pairs with every handle pattern within twelve.
    anchors.push_back({at, left ? TPoint{at.x - 1, at.y + i} : at, right ? TPoint{at.x + 2, at.y - i} : at,
                       i % 3 == 0 ? aiSmooth : aiCorner});
  }
  const TAnchorList list(anchors);
  ASSERT_EQ(list.size(), anchors.size());
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameBits(list[i], anchors[i]);
    // The single-point readers are checked apart from operator[], as each must find its own point
    // among the anchors.
    EXPECT_EQ(list.AnchorPoint(i), anchors[i].anchor);
    EXPECT_EQ(list.LeftDirection(i), anchors[i].leftDirection);
    EXPECT_EQ(list.RightDirection(i), anchors[i].rightDirection);
    EXPECT_EQ(list.PointType(i), anchors[i].pointType);
  }
  EXPECT_EQ(list.back(), anchors.back());
}

TEST(AnchorList, ListsCompareByTheirAnchors) {
  const std::vector<TAnchor> corner = {{{1, 2}, {1, 2}, {1, 2}, aiCorner}};
  const std::vector<TAnchor> smooth = {{{1, 2}, {1, 2}, {1, 2}, aiSmooth}};
  // Differs from `corner` only in its left handle, at x = 0 instead of 1.
  const std::vector<TAnchor> handle = {{{1, 2}, {0, 2}, {1, 2}, aiCorner}};
  EXPECT_EQ(TAnchorList(corner), TAnchorList(corner));
  EXPECT_FALSE(TAnchorList(corner) == TAnchorList(smooth));
  EXPECT_FALSE(TAnchorList(corner) == TAnchorList(handle));
  // A list also compares directly with a plain vector, including one of another length.
  EXPECT_FALSE(TAnchorList(corner) == handle);
  EXPECT_FALSE(TAnchorList(corner) == std::vector<TAnchor>{});
  EXPECT_TRUE(TAnchorList().empty());
}

}  // namespace
}  // namespace vexa::document
