// The flattening pass over clD: integer copies, polylines, boxes and lengths, the grid's
// limits, and repeated runs.
#include "collector/BezierFlattening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "collector/SubpathText.h"

namespace vexa::CollectorForm {
namespace {

using testing::ShapeFromTexts;
using testing::StoreShapes;
using testing::SubpathFromText;

// A circle of four quarter arcs around (cx, cy), counter-clockwise from the right.
std::string Circle(double cx, double cy, double r) {
  // The control reach of a quarter arc, 4 (sqrt 2 - 1) / 3 of the radius: about 27.614 for a
  // radius of 50.
  const double k = r * 0.5522847498307936;
  // std::to_string writes six decimals, so a coordinate is off by at most half a millionth, far
  // below the grid step of 0.0001.
  auto p = [](double x, double y) { return std::to_string(x) + "," + std::to_string(y) + " "; };
  // Four arcs make five anchors, the last one on the first. The node counts expected below rely on
  // this.
  return "M " + p(cx + r, cy) + "C " + p(cx + r, cy + k) + p(cx + k, cy + r) + p(cx, cy + r) + "C " +
         p(cx - k, cy + r) + p(cx - r, cy + k) + p(cx - r, cy) + "C " + p(cx - r, cy - k) + p(cx - k, cy - r) +
         p(cx, cy - r) + "C " + p(cx + k, cy - r) + p(cx + r, cy - k) + p(cx + r, cy) + "Z";
}

// The pass works on the global clD and the global point buffer, so both are reset after each test;
// otherwise one test's shapes and buffer size would reach the next.
class Flattening : public ::testing::Test {
 protected:
  ~Flattening() override {
    clD = TShapeData{};
    ReleaseTempPoint();
  }
  // Uses at(), so a shape or subpath that is not there throws instead of reading past the end.
  static const TSbpData& Sbp(std::size_t shape, std::size_t sbp) { return clD.Shape.at(shape).Sbp.at(sbp); }
};

TEST(ToGrid, TruncatesTowardZeroAndRejectsWhatDoesNotFit) {
  EXPECT_EQ(ToGrid(1.23456789), 12345);
  EXPECT_EQ(ToGrid(-1.23456789), -12345);
  EXPECT_EQ(ToGrid(0.00009), 0);
  EXPECT_EQ(ToGrid(200000), 2000000000);  // 200 m
  // Scaled by 10000 this is exactly -2147483648, the lowest 32-bit value; one step further,
  // -214748.3649, no longer fits.
  EXPECT_EQ(ToGrid(-214748.3648), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ToGrid(214748.3647), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ToGrid(214748.3648), std::nullopt);
  EXPECT_EQ(ToGrid(-214748.3649), std::nullopt);
  EXPECT_EQ(ToGrid(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(ToGrid(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(ToGrid, RoundingNoiseOfThePointRoundTripLandsOnTheGridLine) {
  // 100 mm drawn, read through points: a few units in the last place either side.
  EXPECT_EQ(ToGrid(99.99999999999999), 1000000);
  EXPECT_EQ(ToGrid(100.00000000000001), 1000000);
  EXPECT_EQ(ToGrid(9.9999999999999822), 100000);
  EXPECT_EQ(ToGrid(-9.9999999999999822), -100000);
  EXPECT_EQ(ToGrid(199999.99999999997), 2000000000);
  // A real fraction of a grid step is still cut off.
  EXPECT_EQ(ToGrid(99.99999), 999999);
  EXPECT_EQ(ToGrid(0.29), 2900);
}

// The rule written out plainly: the nearest grid line where the value lies within
// rounding noise of it, else truncation; nothing outside 32 bits.
std::optional<std::int32_t> ToGridPlainly(double mm) {
  const double scaled = mm * 10000;
  const double nearest = std::nearbyint(scaled);
  // The band is absolute plus relative. 99.99999 scales to 999999.9, where the band is about
  // 0.0000011 wide; the nearest line is 0.1 away, so the value is truncated to 999999.
  const double grid = std::fabs(scaled - nearest) <= 1e-6 + 1e-13 * std::fabs(scaled) ? nearest : std::trunc(scaled);
  // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
  // rejected too. It must come before the cast, which is undefined for values that do not fit.
  if (!(grid >= std::numeric_limits<std::int32_t>::min() && grid <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(grid);
}

TEST(ToGrid, AgreesWithThePlainRuleEverywhere) {
  // A fixed seed, so a failing value comes up again on the next run.
  std::mt19937_64 random(7);
  std::vector<double> values;
  for (int i = 0; i < 200000; ++i) {
    // Grid lines and their neighbours in the last places, values anywhere, and values at
    // the edge of the noise band, at every magnitude up to beyond the grid.
    const double magnitude = std::pow(10.0, static_cast<double>(random() % 1200) / 100 - 5);
    // The double nearest to a grid line, with either sign. The magnitudes run from 0.00001 to just
    // under 10000000, well past the grid's limit of about 214748.
    const double line = std::round(magnitude * 10000) / 10000 * (random() % 2 ? 1 : -1);
    double v = line;
    // Walks zero to four representable doubles up or down from the line; the counter moves toward
    // zero from either side.
    for (int ulps = static_cast<int>(random() % 9) - 4; ulps != 0; ulps += ulps > 0 ? -1 : 1) {
      v = std::nextafter(v, ulps > 0 ? INFINITY : -INFINITY);
    }
    values.push_back(v);
    // The top 53 bits scaled by 2^-53, a share from 0 up to but not including 1.
    const double share = static_cast<double>(random() >> 11) * 0x1p-53;
    values.push_back(magnitude * (share - 0.5));
    // Around the edge of the noise band: up to three times its width off the line.
    values.push_back(line + (6 * share - 3) * (1e-6 + 1e-13 * std::fabs(line * 10000)) / 10000);
  }
  // Hand-picked cases: the ends of the range, both zeros and values just off a line. For example
  // 0.99999999999 scales to 9999.9999999, which is within the band and gives 10000.
  for (const double v : {214748.3646, -214748.3647, 214748.3645999999, 0.0, -0.0, 4.9999e-11, 0.99999999999}) {
    values.push_back(v);
  }
  // Stops at the first mismatch and prints it in hexadecimal, which shows the exact double where
  // decimal output would round it.
  for (const double v : values) ASSERT_EQ(ToGrid(v), ToGridPlainly(v)) << std::hexfloat << v;
}

TEST_F(Flattening, ARectangleGivesFiveNodesAndItsOwnBox) {
  StoreShapes({ShapeFromTexts({"M 0,0 L 100,0 L 100,50 L 0,50 Z"})});
  CollectShapeDataDivBezier(5, 0.001);

  const TSbpData& sbp = Sbp(0, 0);
  EXPECT_EQ(sbp.BezierINTCount, 5);
  EXPECT_EQ(sbp.BezierINT[2].x, 100 * 10000);
  // At a corner between straight sides the arriving control lies on the anchor itself, so its y is
  // the anchor's 50 mm.
  EXPECT_EQ(sbp.BezierINT[2].ply, 50 * 10000);
  EXPECT_EQ(sbp.BezierINT[2].Type_, sbp.Bezier[2].Type_);
  // Four corners plus the closing node, which repeats the first.
  ASSERT_EQ(sbp.NodeCount, 5);
  EXPECT_EQ(sbp.Node[2].X, 100);
  EXPECT_EQ(sbp.Node[2].Y, 50);
  EXPECT_EQ(sbp.Node[4].X, sbp.Node[0].X);
  // The box is given as left, right, bottom, top, with y growing upward.
  EXPECT_EQ(sbp.BoundBox, (TBoundRect{0, 100, 0, 50}));
  EXPECT_TRUE(sbp.IsOutside);
}

TEST_F(Flattening, TheIntegerCopyIsThatOfTheSubpathsOwnAnchorsOnTheGrid) {
  StoreShapes({ShapeFromTexts({"M 0.00019,-0.00019 C 1.5,2.5 3.99999999999999,4 5,6", "M 1,1 L 2,2"})});
  CollectShapeDataDivBezier(5, 0.001);
  const std::vector<TOneShapeData> kept = clD.Shape;  // copies outlive the store's subpaths
  // The store is emptied before anything is read, so the copies must hold their integer anchors
  // themselves.
  clD = TShapeData{};
  const TSbpData& sbp = kept[0].Sbp[0];
  ASSERT_EQ(sbp.BezierINT.size(), 2u);
  const TBezierINTNodeData first = sbp.BezierINT[0];
  // 0.00019 mm is 1.9 grid steps and is cut to 1; -1.9 is cut toward zero, to -1.
  EXPECT_EQ(std::tie(first.x, first.y, first.prx, first.pry), std::make_tuple(1, -1, 15000, 25000));
  const TBezierINTNodeData second = sbp.BezierINT[1];
  // 3.99999999999999 mm is rounding noise away from a grid line and becomes 40000, not 39999.
  EXPECT_EQ(std::tie(second.plx, second.ply, second.x, second.y), std::make_tuple(40000, 40000, 50000, 60000));
  EXPECT_EQ(kept[0].Sbp[1].BezierINT[1].x, 20000);
}

TEST_F(Flattening, AStraightSegmentAddsOnlyItsEndAnchor) {
  StoreShapes({ShapeFromTexts({"M 1,2 L 30,40"})});
  CollectShapeDataDivBezier(5, 0.001);
  ASSERT_EQ(Sbp(0, 0).NodeCount, 2);
  EXPECT_EQ(Sbp(0, 0).Node[1].X, 30);
  EXPECT_EQ(Sbp(0, 0).Node[1].Y, 40);
}

TEST_F(Flattening, AQuarterCircleOfTenMetresGetsSixtyFourInteriorNodes) {
  const double r = 10000, k = r * 0.5522847498307936;
  StoreShapes({ShapeFromTexts({"M " + std::to_string(r) + ",0 C " + std::to_string(r) + "," + std::to_string(k) +
                               " " + std::to_string(k) + "," + std::to_string(r) + " 0," + std::to_string(r)})});
  CollectShapeDataDivBezier(5, 0.001);
  // Level 0 already splits once into two pieces, so depth 5 allows 2^6 = 64 pieces with one node
  // each; the two anchors come on top.
  EXPECT_EQ(Sbp(0, 0).NodeCount, 1 + 64 + 1);
  // The arc reaches its extremes at its end anchors, so the box is exact although the interior
  // nodes are approximate.
  EXPECT_EQ(Sbp(0, 0).BoundBox, (TBoundRect{0, r, 0, r}));
}

TEST_F(Flattening, LevelZeroGivesTwoInteriorNodesPerCurvedSegment) {
  // A circle's four arcs and a straight side.
  StoreShapes({ShapeFromTexts({Circle(0, 0, 20)}), ShapeFromTexts({"M 0,0 C 0,5 5,10 10,10 L 30,10"})});
  CollectShapeDataDivBezier(0, 0.001);
  // The pass leaves its two arguments in these globals, where the subdivision reads them.
  EXPECT_EQ(RecDivMaxLev, 0);
  EXPECT_EQ(m_distance_tolerance, 0.001);
  EXPECT_EQ(Sbp(0, 0).NodeCount, 5 + 4 * 2);
  // Three anchors and two nodes for the curve; the straight side adds none of its own.
  EXPECT_EQ(Sbp(1, 0).NodeCount, 3 + 1 * 2);
}

TEST_F(Flattening, ACircleAtTheToleranceUsedByTheToolsStaysWithinItOfTheCurve) {
  StoreShapes({ShapeFromTexts({Circle(0, 0, 50)})});
  CollectShapeDataDivBezier(5, 0.001);
  const TSbpData& sbp = Sbp(0, 0);
  // More than the 13 nodes of level 0, so the arcs were really split further.
  EXPECT_GT(sbp.NodeCount, 5 + 4 * 2);
  for (const TNodeData& node : sbp.Node) EXPECT_NEAR(std::hypot(node.X, node.Y), 50, 0.02);
  EXPECT_NEAR(sbp.BoundBox.Left, -50, 0.001);
  EXPECT_NEAR(sbp.BoundBox.Top, 50, 0.001);
}

TEST_F(Flattening, BoxesAndLengthsAreRecomputedFromTheSubpaths) {
  TOneShapeData first = ShapeFromTexts({"M 0,0 L 10,0 L 10,10 Z", "M 20,-5 L 25,30"});
  // Made-up lengths, unlike the real outlines: a sum of 3.75 shows that the pass adds up the
  // stored lengths and does not measure the geometry.
  first.Sbp[0].Length = 1.5;
  first.Sbp[1].Length = 2.25;
  first.BoundBox = {1, 2, 3, 4};  // the host's box, replaced
  first.Length = 99;
  StoreShapes({first, ShapeFromTexts({"M -40,7 L -30,8"})});
  CollectShapeDataDivBezier(5, 0.001);

  EXPECT_EQ(clD.Shape[0].BoundBox, (TBoundRect{0, 25, -5, 30}));
  EXPECT_EQ(clD.Shape[0].Length, 1.5 + 2.25);
  EXPECT_EQ(clD.Shape[1].BoundBox, (TBoundRect{-40, -30, 7, 8}));
  EXPECT_EQ(clD.Shape[1].Length, 0);
  // The union of the two shape boxes: left and the far ends of each axis come from whichever shape
  // reaches further.
  EXPECT_EQ(clD.BoundBox, (TBoundRect{-40, 25, -5, 30}));
}

TEST_F(Flattening, ASubpathWithoutAnchorsHasNoNodesAndAddsNothing) {
  TOneShapeData shape = ShapeFromTexts({"M 0,0 L 10,10"});
  shape.Sbp.emplace_back();  // as a host path without points, or a collection without Bezier data
  shape.Sbp.back().Closed = true;
  // The count is a separate field from the vector and has to be kept in step by hand.
  shape.SbpCount = 2;
  StoreShapes({shape, TOneShapeData{}});
  CollectShapeDataDivBezier(5, 0.001);

  const TSbpData& empty = Sbp(0, 1);
  EXPECT_EQ(empty.BezierINTCount, 0);
  EXPECT_EQ(empty.NodeCount, 0);
  EXPECT_TRUE(empty.Node.empty());
  EXPECT_EQ(empty.BoundBox, EmptyBoundRect());
  EXPECT_TRUE(empty.IsOutside);
  EXPECT_EQ(clD.Shape[0].BoundBox, (TBoundRect{0, 10, 0, 10}));
  EXPECT_EQ(clD.Shape[1].BoundBox, EmptyBoundRect());  // a shape without subpaths
}

TEST_F(Flattening, ACoordinateOutsideTheGridLeavesItsSubpathWithoutNodes) {
  StoreShapes({ShapeFromTexts({"M 0,0 L 10,0 L 10,10 Z", "M 0,0 L 300000,0 L 0,10 Z", "M 1,1 L 2,2"})});
  // Only a control is spoiled here, not an anchor; that is enough to drop the whole subpath. In
  // the subpath before it, 300000 mm would need 3000000000 steps, more than 32 bits hold.
  clD.Shape[0].Sbp[2].Bezier[1].prx = std::numeric_limits<double>::quiet_NaN();
  CollectShapeDataDivBezier(5, 0.001);

  for (std::size_t j : {1, 2}) {
    EXPECT_EQ(Sbp(0, j).BezierINTCount, 0) << j;
    EXPECT_TRUE(Sbp(0, j).BezierINT.empty()) << j;
    EXPECT_EQ(Sbp(0, j).NodeCount, 0) << j;
    EXPECT_EQ(Sbp(0, j).BoundBox, EmptyBoundRect()) << j;
    EXPECT_TRUE(Sbp(0, j).IsOutside) << j;
  }
  EXPECT_EQ(Sbp(0, 0).NodeCount, 3 + 1);
  // The dropped subpaths do not widen the shape's box, which would otherwise reach to 300000.
  EXPECT_EQ(clD.Shape[0].BoundBox, (TBoundRect{0, 10, 0, 10}));
}

TEST_F(Flattening, ADrawingTwoHundredMetresOutFlattensLikeOneAtTheOrigin) {
  // The far circle ends at 199030 mm, still inside the grid's limit of about 214748 mm.
  StoreShapes({ShapeFromTexts({Circle(0, 0, 30)}), ShapeFromTexts({Circle(199000, -199000, 30)})});
  CollectShapeDataDivBezier(5, 0.001);
  const TSbpData& near = Sbp(0, 0);
  const TSbpData& far = Sbp(1, 0);
  EXPECT_GT(far.NodeCount, 5 + 4 * 2);
  // The counts need not be equal, as cutting to the grid can fall differently at the two centres
  // and tip a piece over the flatness limit.
  EXPECT_NEAR(far.NodeCount, near.NodeCount, 4);
  for (const TNodeData& node : far.Node) EXPECT_NEAR(std::hypot(node.X - 199000, node.Y + 199000), 30, 0.02);
  EXPECT_NEAR(far.BoundBox.Right, 199000 + 30, 0.001);
  EXPECT_NEAR(far.BoundBox.Bottom, -199000 - 30, 0.001);
}

TEST(Nodes, GridPointsReadAsMillimetresAndGivenNodesAsTheyAre) {
  TNodes nodes;
  const TIntPoint grid[] = {{12345, -7}, {-1, 2000000000}};
  nodes.AssignGrid(grid, 2);
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].X, 12345 / 10000.0);
  EXPECT_EQ(nodes[0].Y, -7 / 10000.0);
  EXPECT_EQ(nodes[1].X, -1 / 10000.0);
  EXPECT_EQ(nodes[1].Y, 200000);
  // Assigning nodes replaces the grid points: the value is read back with all its decimals and
  // Grid() is empty. AssignGrid below switches back.
  nodes = std::vector<TNodeData>{{0.12345678, 9}};
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].X, 0.12345678);
  EXPECT_TRUE(nodes.Grid().empty());
  nodes.AssignGrid(grid, 1);
  EXPECT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].X, 1.2345);
  nodes.clear();
  EXPECT_TRUE(nodes.empty());
}

TEST_F(Flattening, TheBoxIsThatOfTheNodesAsRead) {
  // Coordinates off the grid on purpose: a box taken from the drawn curve or from uncut values
  // would differ from the nodes in the last digits.
  StoreShapes({ShapeFromTexts({Circle(0.00013, -3.00007, 7.77777), "M -0.00005,0.00005 C 1,3 2,-3 3.33333,0.00009"})});
  CollectShapeDataDivBezier(5, 0.001);
  for (const TSbpData& sbp : clD.Shape[0].Sbp) {
    TBoundRect box = EmptyBoundRect();
    for (const TNodeData& node : sbp.Node) GrowBoundRect(box, node.X, node.Y);
    EXPECT_EQ(sbp.BoundBox, box);
  }
}

TEST_F(Flattening, ARepeatedRunGivesTheSameResultInTheSameBuffers) {
  StoreShapes({ShapeFromTexts({Circle(0, 0, 50), Circle(0, 0, 40)}), ShapeFromTexts({Circle(200, 0, 5)})});
  CollectShapeDataDivBezier(5, 0.001);
  // Keeps the first run's values, since the second run writes over clD. The addresses below are
  // taken from clD itself, as the copy has arrays of its own.
  const TShapeData first = clD;
  const TIntPoint* buffer = TempPoint.data();
  const std::size_t bufferLength = TempPoint.size();
  std::vector<const void*> arrays;
  for (const TOneShapeData& shape : clD.Shape) {
    for (const TSbpData& sbp : shape.Sbp) {
      // Node first, then BezierINT; the loop after the second run reads the addresses back in this
      // order.
      arrays.push_back(sbp.Node.data());
      arrays.push_back(sbp.BezierINT.data());
    }
  }

  CollectShapeDataDivBezier(5, 0.001);
  EXPECT_EQ(TempPoint.data(), buffer);
  EXPECT_EQ(TempPoint.size(), bufferLength);
  std::size_t at = 0;
  for (std::size_t i = 0; i < clD.Shape.size(); ++i) {
    EXPECT_EQ(clD.Shape[i].BoundBox, first.Shape[i].BoundBox);
    for (std::size_t j = 0; j < clD.Shape[i].Sbp.size(); ++j) {
      const TSbpData& sbp = clD.Shape[i].Sbp[j];
      EXPECT_EQ(sbp.Node.data(), arrays[at++]);
      EXPECT_EQ(sbp.BezierINT.data(), arrays[at++]);
      // Must hold before the nodes are compared, because the loop below indexes both arrays by the
      // new run's size.
      ASSERT_EQ(sbp.NodeCount, first.Shape[i].Sbp[j].NodeCount);
      for (std::size_t n = 0; n < sbp.Node.size(); ++n) {
        EXPECT_EQ(sbp.Node[n].X, first.Shape[i].Sbp[j].Node[n].X);
        EXPECT_EQ(sbp.Node[n].Y, first.Shape[i].Sbp[j].Node[n].Y);
      }
      EXPECT_EQ(sbp.IsOutside, first.Shape[i].Sbp[j].IsOutside);
    }
  }
}

}  // namespace
}  // namespace vexa::CollectorForm
