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

}  // namespace
}  // namespace vexa::CollectorForm
