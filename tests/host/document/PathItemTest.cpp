/*
 * Covers the path item itself: its anchors and segments, the bounds and length derived from them,
 * and the path point objects through which a host client reads them. Most paths come from
 * PathFromText, so the first two tests pin down how that text turns into anchors before the others
 * build on it. Later ones replace the anchors and check that length, bounds and points already
 * handed out follow the change. The last one reads a path of a million anchors point by point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/document/PathItem.h"
#include "host/document/PathText.h"

namespace vexa::document {
namespace {

using Illustrator_TLB::EHostError;
using testing::PathFromText;

TEST(PathItem, PathTextBuildsAnchorsWithTheirDirectionPoints) {
  auto path = PathFromText("M 0,0 C 1,2 3,4 5,6 L 7,8");
  const auto& anchors = path->Anchors();
  ASSERT_EQ(anchors.size(), 3u);
  EXPECT_EQ(anchors[0].anchor, (TPoint{0, 0}));
  // A curve's two control points end up on different anchors: the first becomes the right
  // direction of the anchor it leaves, the second the left direction of the one it reaches.
  EXPECT_EQ(anchors[0].rightDirection, (TPoint{1, 2}));
  EXPECT_EQ(anchors[1].leftDirection, (TPoint{3, 4}));
  EXPECT_EQ(anchors[1].anchor, (TPoint{5, 6}));
  // A line follows, so this side has no handle and its direction point lies on the anchor.
  EXPECT_EQ(anchors[1].rightDirection, (TPoint{5, 6}));
  EXPECT_EQ(anchors[2], CornerAnchor({7, 8}));
  EXPECT_FALSE(path->IsClosed());
  EXPECT_EQ(path->SegmentCount(), 2u);
}

TEST(PathItem, ClosingOnTheFirstAnchorMergesIt) {
  auto path = PathFromText("M 0,0 L 10,0 C 10,5 5,10 0,0 Z");
  // The text names three anchors, but the last repeats the first. It is dropped and its arriving
  // handle {5, 10} moves to the first anchor; otherwise the closed path would end in a segment of
  // zero length.
  ASSERT_EQ(path->Anchors().size(), 2u);
  EXPECT_TRUE(path->IsClosed());
  EXPECT_EQ(path->Anchors()[0].leftDirection, (TPoint{5, 10}));
  EXPECT_EQ(path->SegmentCount(), 2u);
  // In a closed path the last segment runs from the last anchor back to the first, so two anchors
  // give two segments.
  TCubic closing = path->Segment(1);
  EXPECT_EQ(closing.p0, (TPoint{10, 0}));
  EXPECT_EQ(closing.p3, (TPoint{0, 0}));
}

TEST(PathItem, BoundsAreThoseOfTheCurveNotOfItsControlPoints) {
  // One segment bulging 22.5 above its anchors, with controls at 30.
  auto path = PathFromText("M 0,0 C 0,30 10,30 10,0");
  // At the middle of the curve the height is 3/4 of the control height: 0.75 * 30 = 22.5.
  EXPECT_EQ(path->Position(), (TPoint{0, 22.5}));
  EXPECT_DOUBLE_EQ(path->Width(), 10);
  EXPECT_DOUBLE_EQ(path->Height(), 22.5);
}

TEST(PathItem, ClosingSegmentCountsForBoundsAndLength) {
  auto open = PathFromText("M 0,0 L 30,0 L 30,40");
  auto closed = PathFromText("M 0,0 L 30,0 L 30,40 Z");
  EXPECT_DOUBLE_EQ(open->Length(), 30 + 40);
  // The closing segment from {30, 40} to {0, 0} is the long side of a 3-4-5 triangle, 50 long.
  EXPECT_DOUBLE_EQ(closed->Length(), 30 + 40 + 50);
  // The closing segment bulges left of the anchors here.
  auto bulging = PathFromText("M 0,0 L 10,0 C 10,10 -10,10 0,0 Z");
  EXPECT_LT(bulging->Position().x, 0);
}

TEST(PathItem, PathWithoutAnchorsOrWithOneHasNoExtent) {
  auto empty = std::make_shared<TPathItem>();
  EXPECT_EQ(empty->Position(), (TPoint{0, 0}));
  EXPECT_EQ(empty->Width(), 0);
  EXPECT_EQ(empty->Length(), 0);
  // Position falls back to {0, 0} for an empty path, so Bounds is what tells "no extent" from a
  // path that really lies at the origin.
  EXPECT_FALSE(empty->Bounds().has_value());
  auto single = PathFromText("M 4,5");
  EXPECT_EQ(single->Position(), (TPoint{4, 5}));
  EXPECT_EQ(single->Height(), 0);
  EXPECT_EQ(single->Length(), 0);
}

TEST(PathItem, PathPointsReadEachAnchorCountedFromOne) {
  auto path = PathFromText("M 0,0 C 1,2 3,4 5,6");
  // A copy, because Anchors() is read-only here; the change reaches the path through SetAnchors.
  // The text reader makes corners, so a smooth point has to be set by hand.
  std::vector<TAnchor> anchors = path->Anchors();
  anchors[1].pointType = Illustrator_TLB::aiSmooth;
  path->SetAnchors(anchors);
  auto points = path->PathPoints();
  ASSERT_EQ(points->Count(), 2);
  EXPECT_EQ(points->Item(1)->Anchor(), (TPoint{0, 0}));
  EXPECT_EQ(points->Item(1)->RightDirection(), (TPoint{1, 2}));
  EXPECT_EQ(points->Item(1)->PointType(), Illustrator_TLB::aiCorner);
  EXPECT_EQ(points->Item(2)->LeftDirection(), (TPoint{3, 4}));
  EXPECT_EQ(points->Item(2)->Anchor(), (TPoint{5, 6}));
  EXPECT_EQ(points->Item(2)->PointType(), Illustrator_TLB::aiSmooth);
  EXPECT_THROW(points->Item(0), EHostError);
  EXPECT_THROW(points->Item(3), EHostError);
}

TEST(PathItem, PathPointOfAnAnchorThatIsGoneRaises) {
  auto path = PathFromText("M 0,0 L 1,1 L 2,2");
  auto third = path->PathPoints()->Item(3);
  path->SetEntirePath({{0, 0}});
  // The point still stands for number 3 while the path has one anchor left. It has to raise, not
  // read past the end.
  EXPECT_THROW(third->Anchor(), EHostError);
  EXPECT_EQ(path->PathPoints()->Count(), 1);
}

TEST(PathItem, PathPointsFollowTheAnchorsAndKeepThePathAlive) {
  auto path = PathFromText("M 0,0 L 1,1");
  auto points = path->PathPoints();
  auto first = points->Item(1);
  path->SetEntirePath({{5, 5}, {6, 6}, {7, 7}});
  EXPECT_EQ(first->Anchor(), (TPoint{5, 5}));  // a point taken before reads the change
  EXPECT_EQ(points->Count(), 3);
  auto added = points->Item(3);  // an anchor the path did not have at the first request
  path->SetEntirePath({{1, 2}, {3, 4}, {8, 9}});
  // Drops the test's own reference. The collection and the points must keep the path alive for the
  // reads below.
  path.reset();
  EXPECT_EQ(first->Anchor(), (TPoint{1, 2}));
  EXPECT_EQ(added->Anchor(), (TPoint{8, 9}));
  EXPECT_EQ(points->Item(2)->Anchor(), (TPoint{3, 4}));
}

TEST(PathItem, APointLetGoOfServesTheNextRequestAndAHeldOneKeepsItsAnchor) {
  auto path = PathFromText("M 0,0 L 1,1 L 2,2");
  auto other = PathFromText("M 7,7 L 8,8");
  auto point = path->PathPoints()->Item(1);
  // Kept for comparing identity and not dereferenced, since the object may be gone once point is
  // reset.
  const Illustrator_TLB::IPathPoint* object = point.get();
  point.reset();
  auto second = path->PathPoints()->Item(2);
  EXPECT_EQ(second.get(), object);  // no new object for a reader that reads one by one
  EXPECT_EQ(second->Anchor(), (TPoint{1, 1}));
  auto third = path->PathPoints()->Item(3);
  // The earlier point is still held, so reusing its object would silently turn it into the third
  // anchor. A new object is needed.
  EXPECT_NE(third.get(), second.get());
  EXPECT_EQ(second->Anchor(), (TPoint{1, 1}));
  EXPECT_EQ(third->Anchor(), (TPoint{2, 2}));
  second.reset();
  third.reset();
  // With both points let go, a reused object may have served another path before. Reading from two
  // paths in turn shows that it takes on the new path as well as the new number.
  EXPECT_EQ(other->PathPoints()->Item(2)->Anchor(), (TPoint{8, 8}));
  EXPECT_EQ(path->PathPoints()->Item(1)->Anchor(), (TPoint{0, 0}));
}

TEST(PathItem, SetEntirePathMakesCornersAndKeepsClosedness) {
  auto path = PathFromText("M 0,0 C 1,2 3,4 5,6 Z");
  path->SetEntirePath({{1, 1}, {4, 1}, {4, 5}});
  const auto& anchors = path->Anchors();
  ASSERT_EQ(anchors.size(), 3u);
  for (const TAnchor& a : anchors) {
    EXPECT_EQ(a.leftDirection, a.anchor);
    EXPECT_EQ(a.rightDirection, a.anchor);
    EXPECT_EQ(a.pointType, Illustrator_TLB::aiCorner);
  }
  // The path was closed before, and replacing its points does not open it. The length below
  // therefore includes the way back from {4, 5} to {1, 1}, which is 5.
  EXPECT_TRUE(path->Closed());
  EXPECT_DOUBLE_EQ(path->Length(), 3 + 4 + 5);
  EXPECT_EQ(path->Position(), (TPoint{1, 5}));
}

TEST(PathItem, BadGeometryIsRefused) {
  auto path = PathFromText("M 0,0 L 1,1");
  double nan = std::nan("");
  EXPECT_THROW(path->SetEntirePath({{0, 0}, {nan, 1}}), EHostError);
  // The first point was valid, yet nothing was taken over: the points are checked before the path
  // changes.
  EXPECT_EQ(path->Anchors().size(), 2u);
  EXPECT_THROW(path->SetAnchors({CornerAnchor({INFINITY, 0})}), EHostError);
  TAnchor wrongType = CornerAnchor({0, 0});
  // Neither a corner nor a smooth point, so the anchor is refused although its coordinates are
  // fine.
  wrongType.pointType = 3;
  EXPECT_THROW(path->SetAnchors({wrongType}), EHostError);
}

// Length is read after each kind of change, so a remembered value that one of them failed to
// discard would show. Scaling to 12 x 16 gives 20, and closing a single line adds the way back,
// making 40.
TEST(PathItem, LengthFollowsGeometryChanges) {
  auto path = PathFromText("M 0,0 L 3,4");
  EXPECT_DOUBLE_EQ(path->Length(), 5);
  path->SetEntirePath({{0, 0}, {6, 8}});
  EXPECT_DOUBLE_EQ(path->Length(), 10);
  path->SetWidth(12);
  path->SetHeight(16);
  EXPECT_DOUBLE_EQ(path->Length(), 20);
  path->SetClosed(true);
  EXPECT_DOUBLE_EQ(path->Length(), 40);
}

TEST(PathItem, MillionAnchorPathIsReadPointByPoint) {
  // A staircase of unit steps: its length is known exactly.
  const int steps = 500000;
  std::vector<TAnchor> anchors;
  anchors.reserve(2 * steps + 1);
  anchors.push_back(CornerAnchor({0, 0}));
  // Each step goes one unit right, then one unit up, so it adds two anchors with the same x.
  for (int i = 0; i < steps; ++i) {
    anchors.push_back(CornerAnchor({static_cast<double>(i + 1), static_cast<double>(i)}));
    anchors.push_back(CornerAnchor({static_cast<double>(i + 1), static_cast<double>(i + 1)}));
  }
  auto path = NewPath(std::move(anchors), false);
  auto points = path->PathPoints();
  ASSERT_EQ(points->Count(), 2 * steps + 1);
  double sum = 0;
  // Calls Count and Item about a million times, so both must take constant time; a walk through
  // the anchors on each call would make the loop quadratic.
  for (int j = 1; j <= points->Count(); ++j) sum += points->Item(j)->Anchor().x;
  // Worked out in double because the product, about 2.5e11, does not fit an int. Whole numbers of
  // this size are still exact, so plain equality is enough.
  EXPECT_EQ(sum, 2.0 * (steps * (steps + 1.0) / 2));  // each x from 1 to steps, twice
  EXPECT_EQ(points->Item(2 * steps + 1)->Anchor(), (TPoint{steps, steps}));
  EXPECT_DOUBLE_EQ(path->Length(), 2.0 * steps);
  EXPECT_EQ(path->Position(), (TPoint{0, steps}));
}

}  // namespace
}  // namespace vexa::document
