// A collection with Bezier data followed by the flattening pass, as the area and cost
// tools run them.
#include <gtest/gtest.h>

#include <vector>

#include "collector/BezierFlattening.h"
#include "collector/CollectorFixture.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/Shapes.h"

namespace vexa::CollectorForm::testing {
namespace {

using document::EllipseAnchors;
using document::NewPath;

// A circle of radius r points around (cx, cy), as the host draws an ellipse.
std::shared_ptr<document::TPathItem> Circle(double cx, double cy, double r) {
  return NewPath(EllipseAnchors(cy + r, cx - r, 2 * r, 2 * r, false), true);
}

TEST_F(CollectorTest, ARingIsAnOuterCircleAndAHoleAndACircleInTheHoleIsOuterAgain) {
  auto ring = std::make_shared<document::TCompoundPathItem>();
  ring->Append(Circle(300, 400, 100));
  ring->Append(Circle(300, 400, 60));
  ring->Append(Circle(300, 400, 30));
  Select(ring);
  Collect(true, true);
  CollectShapeDataDivBezier(5, 0.001);

  ASSERT_EQ(clD.count, 1);
  const TOneShapeData& shape = clD.Shape[0];
  ASSERT_EQ(shape.SbpCount, 3);
  std::vector<bool> outside;
  for (const TSbpData& sbp : shape.Sbp) outside.push_back(sbp.IsOutside);
  EXPECT_EQ(outside, (std::vector<bool>{true, false, true}));
  EXPECT_NEAR(shape.BoundBox.Left, 200 * PSP, 0.001);
  EXPECT_NEAR(shape.BoundBox.Top, 500 * PSP, 0.001);
  EXPECT_EQ(shape.Length, shape.Sbp[0].Length + shape.Sbp[1].Length + shape.Sbp[2].Length);
  EXPECT_EQ(clD.BoundBox, shape.BoundBox);
}

TEST_F(CollectorTest, TheFlatteningPassReplacesTheHostBoxesByTheNodesBoxes) {
  SelectPath("M 10,10 C 10,60 60,60 60,10");  // an arch whose top is at y 47.5
  Collect(false, true);
  const TBoundRect host = clD.Shape.at(0).BoundBox;
  CollectShapeDataDivBezier(5, 0.001);

  const TBoundRect& nodes = clD.Shape[0].Sbp.at(0).BoundBox;
  EXPECT_EQ(clD.Shape[0].BoundBox, nodes);
  EXPECT_NE(nodes, host);  // the nodes lie on the grid, a little inside the exact box
  EXPECT_NEAR(nodes.Left, host.Left, 0.0001);
  EXPECT_NEAR(nodes.Right, host.Right, 0.0001);
  EXPECT_NEAR(nodes.Bottom, host.Bottom, 0.0001);
  EXPECT_NEAR(nodes.Top, host.Top, 0.0316);  // the top may fall between two nodes
}

}  // namespace
}  // namespace vexa::CollectorForm::testing
