// Ordered control points and segments of a subpath, and the straight-segment rule.
#include "collector/OrderedSegments.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "collector/SubpathText.h"

namespace vexa::CollectorForm {
namespace {

using testing::SubpathFromText;

// Reduces the ordered points to x and y pairs so a whole run can be compared in one go. The
// handles and Type_ are dropped here; OnlyXAndYAreSet looks at those.
std::vector<std::pair<double, double>> Ordered(const TSbpData& sbp) {
  std::vector<std::pair<double, double>> points;
  for (const TBezierNodeData& p : sbp.BezierORDERED) points.emplace_back(p.x, p.y);
  return points;
}

TEST(OrderedPoints, RunAnchorOutControlInControlAnchor) {
  const TSbpData sbp = SubpathFromText("M 0,0 C 1,2 3,4 5,6 C 7,8 9,10 11,12");
  // Three anchors make two segments. Each adds an out control, an in control and its end anchor to
  // the first point, so 2 * 3 + 1 = 7.
  EXPECT_EQ(sbp.BezierORDEREDCount, (3 - 1) * 3 + 1);
  EXPECT_EQ(Ordered(sbp), (std::vector<std::pair<double, double>>{
                              {0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}}));
  EXPECT_EQ(sbp.SegmentCount, 2);
  // Neighbouring segments share an anchor: this one starts at ordered point 3, which is (5,6), and
  // ends at point 6.
  const TSegmentData& second = sbp.Segment[1];
  EXPECT_EQ(second.StartNodePositionX, 5);
  EXPECT_EQ(second.StartNodePositionY, 6);
  EXPECT_EQ(second.StartingControlPointX, 7);
  EXPECT_EQ(second.StartingControlPointY, 8);
  EXPECT_EQ(second.EndingControlPointX, 9);
  EXPECT_EQ(second.EndingControlPointY, 10);
  EXPECT_EQ(second.EndNodePositionX, 11);
  EXPECT_EQ(second.EndNodePositionY, 12);
  EXPECT_EQ(second.Type_, 0);
}

TEST(OrderedPoints, OnlyXAndYAreSet) {
  const TSbpData sbp = SubpathFromText("M 1,2 C 3,4 5,6 7,8");
  for (const TBezierNodeData& p : sbp.BezierORDERED) {
    EXPECT_EQ(std::tie(p.plx, p.ply, p.prx, p.pry, p.Type_), std::make_tuple(0.0, 0.0, 0.0, 0.0, 0));
  }
}

TEST(OrderedPoints, ACopyKeepsItsPointsAndSegmentsWhenTheOriginalIsRebuilt) {
  TSbpData original = SubpathFromText("M 0,0 C 1,2 3,4 5,6");
  const TSbpData copy = original;
  // Bezier[1] ends the first segment, so after the rebuild it is ordered point 3.
  original.Bezier[1].x = 50;
  BuildOrderedPointsAndSegments(original);
  EXPECT_EQ(original.BezierORDERED[3].x, 50);
  // A copy that still read the original's anchors would give 50 here.
  EXPECT_EQ(Ordered(copy).back(), (std::pair<double, double>{5, 6}));
  EXPECT_EQ(copy.Segment[0].EndNodePositionX, 5);
}

TEST(OrderedPoints, SubpathsMovedAsTheirListGrowsReadTheirOwnAnchors) {
  std::vector<TSbpData> list;
  // Without a reserve the list reallocates as it grows and relocates the subpaths already in it.
  // Each one starts at its own index, so a read from another subpath's anchors shows up as a wrong
  // number.
  for (int i = 0; i < 40; ++i) list.push_back(SubpathFromText("M " + std::to_string(i) + ",0 C 1,2 3,4 5,6"));
  TSbpData moved = std::move(list[7]);
  EXPECT_EQ(list[0].BezierORDERED[0].x, 0);
  EXPECT_EQ(list[39].Segment[0].StartNodePositionX, 39);
  EXPECT_EQ(moved.BezierORDERED[0].x, 7);
  EXPECT_EQ(moved.Segment.size(), 1u);
  EXPECT_TRUE(list[7].BezierORDERED.empty());  // what is left behind holds no anchors
  // Assigns over a subpath that already has anchors of its own, then alters the source. The target
  // must keep 39.
  list[8] = list[39];
  list[39].Bezier[0].x = -1;
  EXPECT_EQ(list[8].Segment[0].StartNodePositionX, 39);
}

TEST(OrderedPoints, AnchorsDroppedSinceTheBuildAreNotRead) {
  TSbpData sbp = SubpathFromText("M 0,0 C 1,2 3,4 5,6 C 7,8 9,10 11,12");
  // No rebuild follows, so both sizes must come from the anchors held now: (2 - 1) * 3 + 1 = 4
  // points and one segment.
  sbp.Bezier.pop_back();
  EXPECT_EQ(sbp.BezierORDERED.size(), 4u);  // two anchors left
  EXPECT_EQ(sbp.Segment.size(), 1u);
  sbp.Bezier.clear();
  EXPECT_TRUE(sbp.BezierORDERED.empty());
  EXPECT_TRUE(sbp.Segment.empty());
}

TEST(OrderedPoints, AClosedPathEndsOnItsFirstAnchorThroughItsLeftDirection) {
  const TSbpData sbp = SubpathFromText("M 0,0 L 10,0 C 12,4 4,12 0,0 Z");
  ASSERT_EQ(sbp.BezierCount, 3);  // the closing anchor sat on the first
  EXPECT_EQ(sbp.BezierORDEREDCount, 7);
  EXPECT_EQ(Ordered(sbp).back(), (std::pair<double, double>{0, 0}));
  // Point 5 is the control just before the last anchor, the left direction that the curve back to
  // the start brings with it.
  EXPECT_EQ(Ordered(sbp)[5], (std::pair<double, double>{4, 12}));
}

TEST(Segments, AStraightSegmentHasBothControlPointsAtTheChordsMiddle) {
  const TSbpData rectangle = SubpathFromText("M 0,0 L 100,0 L 100,50 L 0,50 Z");
  ASSERT_EQ(rectangle.SegmentCount, 4);
  // The fourth middle belongs to the closing side, from (0,50) back to (0,0).
  const double middles[4][2] = {{50, 0}, {100, 25}, {50, 50}, {0, 25}};
  for (int s = 0; s < 4; ++s) {
    const TSegmentData& segment = rectangle.Segment[s];
    EXPECT_EQ(segment.StartingControlPointX, middles[s][0]) << s;
    EXPECT_EQ(segment.StartingControlPointY, middles[s][1]) << s;
    EXPECT_EQ(segment.EndingControlPointX, middles[s][0]) << s;
    EXPECT_EQ(segment.EndingControlPointY, middles[s][1]) << s;
  }
  // The ordered points keep the control points where they were.
  EXPECT_EQ(Ordered(rectangle)[1], (std::pair<double, double>{0, 0}));
}

TEST(Segments, OneControlPointOffItsAnchorKeepsBoth) {
  // The first control sits on its anchor but (8,2) is off (10,0), so the segment is no straight
  // one and neither control moves to the middle, x = 5.
  const TSbpData sbp = SubpathFromText("M 0,0 C 0,0 8,2 10,0");
  EXPECT_EQ(sbp.Segment[0].StartingControlPointX, 0);
  EXPECT_EQ(sbp.Segment[0].EndingControlPointX, 8);
}

TEST(OrderedPoints, ASubpathWithoutAnchorsGetsNone) {
  TSbpData sbp;
  // The usual formula would give (0 - 1) * 3 + 1 = -2 points and -1 segments, so no anchors needs
  // a case of its own.
  BuildOrderedPointsAndSegments(sbp);
  EXPECT_EQ(sbp.BezierORDEREDCount, 0);
  EXPECT_EQ(sbp.SegmentCount, 0);
  EXPECT_TRUE(sbp.BezierORDERED.empty());
  EXPECT_TRUE(sbp.Segment.empty());
}

TEST(OrderedPoints, OneAnchorIsOneOrderedPointAndNoSegment) {
  const TSbpData sbp = SubpathFromText("M 3,4");
  EXPECT_EQ(sbp.BezierORDEREDCount, 1);
  EXPECT_EQ(sbp.SegmentCount, 0);
}

}  // namespace
}  // namespace vexa::CollectorForm
