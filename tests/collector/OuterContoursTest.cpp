// Outer contours and holes: the ray rules, and which subpaths of a shape are holes.
#include "collector/OuterContours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collector/BezierFlattening.h"
#include "collector/SubpathText.h"

namespace vexa::CollectorForm {
namespace {

using testing::ShapeFromTexts;
using testing::StoreShapes;

// A subpath whose polyline is exactly these nodes.
TSbpData Polyline(std::vector<TNodeData> nodes) {
  TSbpData sbp;
  sbp.Closed = true;
  sbp.Node = std::move(nodes);
  sbp.NodeCount = static_cast<std::int32_t>(sbp.Node.size());
  return sbp;
}

struct TRayCase {
  std::string name;
  TNodeData point;
  std::int32_t crossings;
};

// The square (0,0) (10,0) (10,10) (0,10) and the diamond (0,5) (5,0) (10,5) (5,10).
const TSbpData kSquare = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
const TSbpData kDiamond = Polyline({{0, 5}, {5, 0}, {10, 5}, {5, 10}, {0, 5}});

TEST(RayCrossings, CountEdgesCrossedTowardDecreasingX) {
  const TRayCase square[] = {
      {"Inside", {5, 5}, 1},
      {"RightOfIt", {20, 5}, 2},
      {"LeftOfIt", {-1, 5}, 0},
      {"Above", {5, 11}, 0},
      {"OnTheTopEdgeIsInsideThoughLevelEdgesNeverCount", {5, 10}, 1},
      {"OnTheBottomEdgeIsOutside", {5, 0}, 0},
      {"AtACorner", {10, 10}, 1},
  };
  for (const TRayCase& c : square) EXPECT_EQ(RayCrossings(c.point, kSquare), c.crossings) << c.name;

  const TRayCase diamond[] = {
      {"LevelWithTwoVerticesOutside", {20, 5}, 2},  // each vertex counts once
      {"LevelWithTheVerticesInside", {7, 5}, 1},
      {"ThroughTheTopVertex", {20, 10}, 2},  // raised upper ends of both edges
      {"ThroughTheBottomVertex", {20, 0}, 0},
  };
  for (const TRayCase& c : diamond) EXPECT_EQ(RayCrossings(c.point, kDiamond), c.crossings) << c.name;
}

TEST(RayCrossings, ASlantedEdgeCountsWhenItsCrossingLiesLeftOfThePoint) {
  const TSbpData slant = Polyline({{0, 0}, {10, 10}});
  EXPECT_EQ(RayCrossings({6, 5}, slant), 1);  // the edge passes y = 5 at x = 5
  EXPECT_EQ(RayCrossings({4, 5}, slant), 0);
}

TEST(RayCrossings, AFewerThanTwoNodePolylineHasNoEdges) {
  EXPECT_EQ(RayCrossings({5, 5}, Polyline({{0, 0}})), 0);
  EXPECT_EQ(RayCrossings({5, 5}, Polyline({})), 0);
}

class OuterContours : public ::testing::Test {
 protected:
  ~OuterContours() override {
    clD = TShapeData{};
    ReleaseTempPoint();
  }
  static std::vector<bool> Outside(std::size_t shape) {
    std::vector<bool> outside;
    for (const TSbpData& sbp : clD.Shape.at(shape).Sbp) outside.push_back(sbp.IsOutside);
    return outside;
  }
};

std::string Square(double left, double bottom, double size) {
  auto p = [](double x, double y) { return std::to_string(x) + "," + std::to_string(y) + " "; };
  return "M " + p(left, bottom) + "L " + p(left + size, bottom) + "L " + p(left + size, bottom + size) + "L " +
         p(left, bottom + size) + "Z";
}

TEST_F(OuterContours, NestedContoursAlternateBetweenOuterAndHole) {
  StoreShapes({ShapeFromTexts({Square(0, 0, 100), Square(10, 10, 80), Square(20, 20, 60), Square(30, 30, 40)})});
  CollectShapeDataDivBezier(5, 0.001);
  EXPECT_EQ(Outside(0), (std::vector<bool>{true, false, true, false}));
}

TEST_F(OuterContours, ContoursSideBySideAreBothOuter) {
  StoreShapes({ShapeFromTexts({Square(0, 0, 10), Square(20, 0, 10)})});
  CollectShapeDataDivBezier(5, 0.001);
  EXPECT_EQ(Outside(0), (std::vector<bool>{true, true}));
}

TEST_F(OuterContours, AnOpenSubpathIsOuterAndHolesNothing) {
  StoreShapes({ShapeFromTexts({Square(0, 0, 100), "M 10,10 L 50,50 L 10,50", "M 20,20 L 30,20 L 30,30 Z"})});
  CollectShapeDataDivBezier(5, 0.001);
  // The open subpath inside the square stays outer and counts for no other subpath.
  EXPECT_EQ(Outside(0), (std::vector<bool>{true, true, false}));
}

TEST_F(OuterContours, OnlySubpathsOfTheSameShapeCount) {
  StoreShapes({ShapeFromTexts({Square(0, 0, 100)}), ShapeFromTexts({Square(10, 10, 10)})});
  CollectShapeDataDivBezier(5, 0.001);
  EXPECT_EQ(Outside(0), (std::vector<bool>{true}));
  EXPECT_EQ(Outside(1), (std::vector<bool>{true}));
}

TEST_F(OuterContours, OverlappingBoxesAloneDoNotMakeAHole) {
  // An L-shaped contour whose box holds the small square, which lies outside the L.
  StoreShapes({ShapeFromTexts({"M 0,0 L 100,0 L 100,10 L 10,10 L 10,100 L 0,100 Z", Square(50, 50, 10)})});
  CollectShapeDataDivBezier(5, 0.001);
  EXPECT_EQ(Outside(0), (std::vector<bool>{true, true}));
}

// The rule as written: every closed subpath with nodes against every other one whose box
// overlaps its own.
std::vector<bool> OutsideByAllPairs(const TOneShapeData& shape) {
  auto overlap = [](const TBoundRect& a, const TBoundRect& b) {
    return b.Right >= a.Left && a.Right >= b.Left && b.Top >= a.Bottom && a.Top >= b.Bottom;
  };
  std::vector<bool> outside;
  for (std::size_t j = 0; j < shape.Sbp.size(); ++j) {
    const TSbpData& sbp = shape.Sbp[j];
    bool isOutside = true;
    for (std::size_t k = 0; k < shape.Sbp.size() && sbp.Closed && !sbp.Node.empty(); ++k) {
      const TSbpData& other = shape.Sbp[k];
      if (k == j || !other.Closed || other.Node.empty() || !overlap(sbp.BoundBox, other.BoundBox)) continue;
      if (RayCrossings(sbp.Node[0], other) % 2 != 0) isOutside = !isOutside;
    }
    outside.push_back(isOutside);
  }
  return outside;
}

// Letters as one group holds them: rows of square rings (an outer contour and its hole),
// every other letter overlapping its neighbour, inside a frame that spans them all and
// comes last.
TOneShapeData GroupedLetters() {
  TOneShapeData shape;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 6; ++column) {
      const double left = column * 12 - (column % 2) * 3, bottom = row * 15;
      shape.Sbp.push_back(testing::SubpathFromText(Square(left, bottom, 10)));
      shape.Sbp.push_back(testing::SubpathFromText(Square(left + 3, bottom + 3, 4)));
    }
  }
  shape.Sbp.push_back(testing::SubpathFromText("M 5,5 L 30,40 L 60,5"));  // open: counts for nothing
  shape.Sbp.push_back(testing::SubpathFromText(Square(-5, -5, 90)));
  shape.SbpCount = static_cast<std::int32_t>(shape.Sbp.size());
  return shape;
}

// Many lines of rings, a tall contour through all of them that holds some, a square far
// above, and rings whose boxes touch from line to line.
TOneShapeData ManyLines() {
  TOneShapeData shape;
  for (int row = 0; row < 30; ++row) {
    for (int column = 0; column < 8; ++column) {
      const double left = column * 12 + (row % 3), bottom = row * 10;  // rows touch
      shape.Sbp.push_back(testing::SubpathFromText(Square(left, bottom, 10)));
      shape.Sbp.push_back(testing::SubpathFromText(Square(left + 3, bottom + 3, 4)));
    }
  }
  shape.Sbp.push_back(testing::SubpathFromText("M 40,-5 L 52,-5 L 52,305 L 40,305 Z"));
  shape.Sbp.push_back(testing::SubpathFromText(Square(20, 100000, 5)));
  shape.SbpCount = static_cast<std::int32_t>(shape.Sbp.size());
  return shape;
}

// Tall contours side by side with small squares inside and across them: the bands of the
// small boxes would put the tall ones in very many.
TOneShapeData TallAmongSmall() {
  TOneShapeData shape;
  for (int i = 0; i < 12; ++i) {
    const double left = i * 20;
    shape.Sbp.push_back(testing::SubpathFromText("M " + std::to_string(left) + ",0 L " + std::to_string(left + 15) +
                                                 ",0 L " + std::to_string(left + 15) + ",1000 L " +
                                                 std::to_string(left) + ",1000 Z"));
  }
  for (int i = 0; i < 40; ++i) shape.Sbp.push_back(testing::SubpathFromText(Square(i * 6 + 1, i * 25 + 1, 2)));
  shape.SbpCount = static_cast<std::int32_t>(shape.Sbp.size());
  return shape;
}

TEST_F(OuterContours, TheSweepFindsWhatTestingAllPairsFinds) {
  struct TLayout {
    std::string name;
    TOneShapeData shape;
  };
  const TLayout layouts[] = {
      {"Nested", ShapeFromTexts({Square(30, 30, 40), Square(0, 0, 100), Square(20, 20, 60), Square(10, 10, 80)})},
      // The triangle's box starts where the square's ends; its first node, on the square's
      // right edge, lies inside it.
      {"BoxesThatOnlyTouch", ShapeFromTexts({"M 10,5 L 20,0 L 20,10 Z", Square(0, 0, 10)})},
      {"SameLeftEdges", ShapeFromTexts({Square(0, 0, 30), Square(0, 10, 5), Square(0, 0, 10), Square(1, 1, 2)})},
      // A long thin contour reaching over many others, and one inside its right end.
      {"ALongContourStaysInTheSweep",
       ShapeFromTexts({"M 0,0 L 200,0 L 200,20 L 0,20 Z", Square(20, 30, 5), Square(60, 30, 5), Square(190, 5, 5)})},
      // The triangle's first node lies inside the square, its box starts left of it.
      {"FirstNodeRightOfItsBoxEdge", ShapeFromTexts({Square(10, 0, 10), "M 15,5 L 0,0 L 0,10 Z"})},
      {"OverlappingRings", ShapeFromTexts({Square(0, 0, 20), Square(5, 5, 10), Square(12, 8, 20), Square(17, 13, 10)})},
      {"GroupedLetters", GroupedLetters()},
      {"ManyLines", ManyLines()},
      {"TallAmongSmall", TallAmongSmall()},
  };
  for (const TLayout& layout : layouts) {
    StoreShapes({layout.shape});
    CollectShapeDataDivBezier(5, 0.001);
    EXPECT_EQ(Outside(0), OutsideByAllPairs(clD.Shape[0])) << layout.name;
  }
}

TEST_F(OuterContours, ABoxThatOnlyTouchesAnotherStillCounts) {
  StoreShapes({ShapeFromTexts({"M 10,5 L 20,0 L 20,10 Z", Square(0, 0, 10)})});
  CollectShapeDataDivBezier(5, 0.001);
  EXPECT_EQ(Outside(0), (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace vexa::CollectorForm
