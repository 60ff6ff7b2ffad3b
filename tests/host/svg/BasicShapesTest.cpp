/*
 * Checks the cubic segments that the rectangle, ellipse and polyline builders produce, and how far
 * a point list is read. The builders return an optional Subpath, and an empty one stands for a
 * shape that draws nothing. Straight sides are compared through Line, curved ones through control
 * points worked out from document::kEllipseKappa.
 */
#include "host/svg/BasicShapes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/document/Shapes.h"
#include "host/svg/Printers.h"

namespace vexa::svg {
namespace {

using ::testing::ElementsAre;

// A straight side is a cubic whose first control point sits on its start and whose second sits on
// its end.
CubicSegment Line(Point from, Point to) { return {from, to, to}; }

TEST(BasicShapes, RectRunsClockwiseFromItsTopLeftCorner) {
  const std::optional<Subpath> rect = RectSubpath(1, 2, 3, 4, std::nullopt, std::nullopt);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->start, (Point{1, 2}));
  EXPECT_TRUE(rect->closed);
  // Three segments do for four sides: the closed flag stands for the last one, from (1,6) back to
  // (1,2).
  EXPECT_THAT(rect->segments, ElementsAre(Line({1, 2}, {4, 2}), Line({4, 2}, {4, 6}), Line({4, 6}, {1, 6})));
}

TEST(BasicShapes, RoundedCornersAreQuarterArcsWithSvgsRadiusRules) {
  const double k = document::kEllipseKappa;
  const std::optional<Subpath> rect = RectSubpath(0, 0, 10, 6, 2, std::nullopt);  // ry takes rx
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->start, (Point{2, 0}));
  ASSERT_EQ(rect->segments.size(), 8u);
  EXPECT_EQ(rect->segments[0], Line({2, 0}, {8, 0}));
  // The control points lie k radii from the arc's ends, towards the corner (10,0): 8 + 2k along
  // the top and 2 - 2k on the right side.
  EXPECT_EQ(rect->segments[1], (CubicSegment{{8 + 2 * k, 0}, {10, 2 - 2 * k}, {10, 2}}));
  EXPECT_EQ(rect->segments.back().p3, rect->start);  // the last arc closes it
  // Radii are at most half a side; sides of no length are left out.
  const std::optional<Subpath> pill = RectSubpath(0, 0, 10, 4, std::nullopt, 50);
  ASSERT_TRUE(pill);
  // The 50 serves for both radii and is cut to rx = 5 and ry = 2. All four sides then have no
  // length, and only the arcs remain.
  EXPECT_EQ(pill->start, (Point{5, 0}));
  EXPECT_EQ(pill->segments.size(), 4u);
  // A negative radius counts as missing.
  EXPECT_EQ(RectSubpath(0, 0, 10, 4, -1, -1)->segments.size(), 3u);
  // Only rx is refused here, so it takes ry = 1 and the corners are round: four sides and four
  // arcs.
  EXPECT_EQ(RectSubpath(0, 0, 10, 4, -1, 1)->segments.size(), 8u);
}

TEST(BasicShapes, EmptyShapesDrawNothing) {
  EXPECT_FALSE(RectSubpath(0, 0, 0, 4, std::nullopt, std::nullopt));
  EXPECT_FALSE(RectSubpath(0, 0, 4, -1, std::nullopt, std::nullopt));
  EXPECT_FALSE(EllipseSubpath(0, 0, 0, 4));
  EXPECT_FALSE(EllipseSubpath(0, 0, 4, -2));
  EXPECT_FALSE(PolylineSubpath({{1, 1}}, true));
  EXPECT_FALSE(PolylineSubpath({}, false));
}

TEST(BasicShapes, EllipseIsFourQuarterArcsFromItsRightEnd) {
  const std::optional<Subpath> ellipse = EllipseSubpath(10, 20, 4, 2);
  ASSERT_TRUE(ellipse);
  EXPECT_EQ(ellipse->start, (Point{14, 20}));
  ASSERT_EQ(ellipse->segments.size(), 4u);
  EXPECT_EQ(ellipse->segments[0].p3, (Point{10, 22}));
  EXPECT_EQ(ellipse->segments[1].p3, (Point{6, 20}));
  EXPECT_EQ(ellipse->segments[2].p3, (Point{10, 18}));
  EXPECT_EQ(ellipse->segments[3].p3, (Point{14, 20}));
  // The tangent at the right end is vertical, so the control point keeps x = 14 and moves by ry
  // times kappa.
  EXPECT_EQ(ellipse->segments[0].c1, (Point{14, 20 + 2 * document::kEllipseKappa}));
}

TEST(BasicShapes, PointListsReadUpToTheirFirstError) {
  EXPECT_THAT(ParsePointList(" 1,2 3 4,5,6 "), ElementsAre(Point{1, 2}, Point{3, 4}, Point{5, 6}));
  // The 3 has no partner and is dropped.
  EXPECT_THAT(ParsePointList("1 2 3"), ElementsAre(Point{1, 2}));
  EXPECT_THAT(ParsePointList("1 2 x 4 5 6"), ElementsAre(Point{1, 2}));
  EXPECT_THAT(ParsePointList("1e999 2"), ElementsAre());
  EXPECT_THAT(ParsePointList(""), ElementsAre());
  // Whether a number was refused, as against a list that simply ends.
  for (const auto& [text, bad] : {std::pair{"1e999 2", true}, {"1 2 x 4", true}, {"1 2 3 NaN", true},
                                  {"1 2 3", false}, {" 1,2 3 4 ", false}, {"", false}}) {
    // Starts as the opposite of the expected value, so a flag that is never written fails the
    // check.
    bool badNumber = !bad;
    ParsePointList(text, &badNumber);
    EXPECT_EQ(badNumber, bad) << text;
  }
  const std::optional<Subpath> polygon = PolylineSubpath({{0, 0}, {1, 0}, {1, 1}}, true);
  ASSERT_TRUE(polygon);
  EXPECT_TRUE(polygon->closed);
  EXPECT_THAT(polygon->segments, ElementsAre(Line({0, 0}, {1, 0}), Line({1, 0}, {1, 1})));
}

}  // namespace
}  // namespace vexa::svg
