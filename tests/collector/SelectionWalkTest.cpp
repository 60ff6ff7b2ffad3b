// What one collection puts into clD: shapes, subpaths, anchors, dummies, boxes, the
// artboard, and what host errors do to the result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "collector/CollectorFixture.h"
#include "collector/CollectorHostItems.h"
#include "host/document/BoxItem.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/GroupItem.h"
#include "host/document/Shapes.h"

namespace vexa::CollectorForm::testing {
namespace {

using namespace Illustrator_TLB;
using document::TBoxItem;
using document::TColor;
using document::TCompoundPathItem;
using document::TGroupItem;
using document::TStyle;
using document::testing::PathFromText;

// An item whose page item type is none the collector knows.
class TItemOfType : public TBoxItem {
 public:
  // The base is built with a type the collector knows; only the overridden PageItemType reports
  // the given one.
  TItemOfType(std::int32_t type, const TRect& bounds) : TBoxItem(aiPlacedItem, bounds), type_(type) {}
  std::int32_t PageItemType() override { return type_; }

 private:
  std::int32_t type_;
};

TEST_F(CollectorTest, ClosedAndOpenPathsGiveTheirAnchorSegmentAndOrderedCounts) {
  SelectPath("M 0,0 L 100,0 L 100,50 L 0,50 Z");  // closed, 4 anchors
  SelectPath("M 0,0 L 100,0 L 100,50 L 0,50");    // open, 4 anchors
  // The first argument asks for lengths, the second for Bezier data.
  Collect(false, true);

  ASSERT_EQ(clD.count, 2);
  ASSERT_EQ(clD.Shape.size(), 2u);
  const TSbpData& closed = clD.Shape[0].Sbp.at(0);
  EXPECT_TRUE(closed.Closed);
  // A closed path stores its first anchor again at the end, so four host anchors become five and
  // the closing side gets a segment.
  EXPECT_EQ(closed.BezierCount, 4 + 1);
  EXPECT_EQ(closed.SegmentCount, 4);
  // Follows from the five stored anchors: (5 - 1) * 3 + 1 = 13.
  EXPECT_EQ(closed.BezierORDEREDCount, 3 * 4 + 1);
  EXPECT_EQ(closed.Bezier.size(), 5u);
  EXPECT_EQ(closed.Segment.size(), 4u);
  EXPECT_EQ(closed.BezierORDERED.size(), 13u);

  const TSbpData& open = clD.Shape[1].Sbp.at(0);
  EXPECT_FALSE(open.Closed);
  EXPECT_EQ(open.BezierCount, 4);
  EXPECT_EQ(open.SegmentCount, 4 - 1);
  // No closing copy here, so the four anchors give (4 - 1) * 3 + 1 = 10 points.
  EXPECT_EQ(open.BezierORDEREDCount, 3 * 4 - 2);
}

TEST_F(CollectorTest, APathIsReadAnchorByAnchorInMillimetres) {
  auto path = SelectPath("M 10,20 C 30,40 50,60 70,80 L 90,100 Z");
  path->SetEvenOdd(true);
  // This is a local copy of the anchors; the smooth type reaches the path only through SetAnchors.
  std::vector<document::TAnchor> anchors = path->Anchors();
  anchors[1].pointType = aiSmooth;
  path->SetAnchors(anchors);
  Collect(true, true);

  ASSERT_EQ(clD.count, 1);
  const TOneShapeData& shape = clD.Shape[0];
  EXPECT_EQ(shape.OriginalShape, path);
  ASSERT_EQ(shape.SbpCount, 1);
  const TSbpData& sbp = shape.Sbp[0];
  EXPECT_TRUE(sbp.Closed);
  EXPECT_TRUE(sbp.Evenodd);
  EXPECT_TRUE(sbp.IsCurve);
  EXPECT_FALSE(sbp.IsOutside);  // set by the flattening pass only
  EXPECT_EQ(sbp.OriginalPath, path);
  // Allows for rounding in the last bits. The coordinates below are compared exactly, so each must
  // be the plain product with PSP.
  EXPECT_DOUBLE_EQ(sbp.Length, path->ExactLength() * PSP);
  // Three anchors and the closing copy.
  ASSERT_EQ(sbp.BezierCount, 4);

  const TBezierNodeData& second = sbp.Bezier[1];
  EXPECT_EQ(second.x, 70 * PSP);
  EXPECT_EQ(second.y, 80 * PSP);
  EXPECT_EQ(second.plx, 50 * PSP);
  EXPECT_EQ(second.ply, 60 * PSP);
  // A line leaves this anchor, so its right handle lies on the anchor itself, while the left one
  // comes from the curve's second control point.
  EXPECT_EQ(second.prx, 70 * PSP);
  EXPECT_EQ(second.pry, 80 * PSP);
  EXPECT_EQ(second.Type_, aiSmooth);
  const TBezierNodeData& first = sbp.Bezier[0];
  EXPECT_EQ(first.prx, 30 * PSP);
  EXPECT_EQ(first.pry, 40 * PSP);
  EXPECT_EQ(first.Type_, aiCorner);
  // The closing copy repeats every field of the first anchor.
  const TBezierNodeData& last = sbp.Bezier[3];
  EXPECT_EQ(last.x, first.x);
  EXPECT_EQ(last.y, first.y);
  EXPECT_EQ(last.plx, first.plx);
  EXPECT_EQ(last.pry, first.pry);
  EXPECT_EQ(last.Type_, first.Type_);
}

TEST_F(CollectorTest, ACollectionWithoutBezierDataLeavesSubpathsWithoutGeometry) {
  auto path = SelectPath("M 0,0 L 100,0 L 100,50 Z");
  Collect(true, false);

  ASSERT_EQ(clD.count, 1);
  const TSbpData& sbp = clD.Shape[0].Sbp.at(0);
  // The length includes the closing side, hypot(100, 50), though no anchors are collected.
  EXPECT_DOUBLE_EQ(sbp.Length, (100 + 50 + std::hypot(100, 50)) * PSP);
  EXPECT_EQ(sbp.BezierCount, 0);
  EXPECT_TRUE(sbp.Bezier.empty());
  EXPECT_TRUE(sbp.BezierORDERED.empty());
  EXPECT_TRUE(sbp.Segment.empty());
  EXPECT_FALSE(sbp.IsCurve);
  // The host path is closed, but that is read along with the Bezier data, so the field keeps its
  // default.
  EXPECT_FALSE(sbp.Closed);
  EXPECT_EQ(sbp.OriginalPath, nullptr);
  // The colour and the box come with every collection.
  EXPECT_EQ(clD.Shape[0].Color, 13158600);
  EXPECT_EQ(clD.Shape[0].BoundBox.Right, 100 * PSP);
}

TEST_F(CollectorTest, WithoutLengthsRequestedNoLengthIsRead) {
  SelectPath("M 0,0 L 100,0");
  Collect(false, true);
  // The path is 100 points long, so zero means the length was not read.
  EXPECT_EQ(clD.Shape.at(0).Sbp.at(0).Length, 0);
  EXPECT_EQ(clD.Shape[0].Length, 0);  // summed by the flattening pass only
}

TEST_F(CollectorTest, AGroupOfThreePathsIsOneShapeColouredByTheLastPath) {
  auto group = std::make_shared<TGroupItem>();
  const double reds[] = {10, 20, 30};
  for (double red : reds) {
    auto path = PathFromText("M 0,0 L 10,0 L 10,10 Z");
    // With green and blue at zero the packed colour equals the red value, so the shape's colour
    // tells which path set it.
    path->SetStyle({true, TColor::RGB(red, 0, 0), false, TColor::None(), 1});
    group->Append(path);
  }
  Select(group);
  Collect(false, true);

  ASSERT_EQ(clD.count, 1);
  EXPECT_EQ(clD.Shape[0].OriginalShape, group);
  EXPECT_EQ(clD.Shape[0].SbpCount, 3);
  EXPECT_EQ(clD.Shape[0].Color, 30);
  // Three anchors and the closing copy in each member.
  for (const TSbpData& sbp : clD.Shape[0].Sbp) EXPECT_EQ(sbp.BezierCount, 4);
}

TEST_F(CollectorTest, ACompoundPathOfTwoPathsIsOneShapeColouredByItsMembers) {
  auto compound = std::make_shared<TCompoundPathItem>();
  compound->Append(PathFromText("M 0,0 L 40,0 L 40,40 L 0,40 Z"));
  compound->Append(PathFromText("M 10,10 L 30,10 L 30,30 Z"));
  compound->SetStyle({true, TColor::CMYK(0, 100, 100, 0), true, TColor::RGB(0, 0, 255), 1});
  Select(compound);
  Collect(false, true);

  ASSERT_EQ(clD.count, 1);
  const TOneShapeData& shape = clD.Shape[0];
  ASSERT_EQ(shape.SbpCount, 2);
  EXPECT_EQ(shape.Sbp[0].BezierCount, 5);
  EXPECT_EQ(shape.Sbp[1].BezierCount, 4);
  // The subpath refers to the member path, not to the compound path that holds it.
  EXPECT_EQ(shape.Sbp[1].OriginalPath, compound->Members()->At(1));
  EXPECT_EQ(shape.Color, 200);  // the fill, read as CMYK
}

TEST_F(CollectorTest, AnEmptyGroupOrCompoundPathGivesAShapeWithoutSubpaths) {
  Select(std::make_shared<TGroupItem>());
  Select(std::make_shared<TCompoundPathItem>());
  Collect(true, true);
  // Empty containers still take a place in clD.Shape, so the shapes stay in step with the selected
  // items.
  ASSERT_EQ(clD.count, 2);
  EXPECT_EQ(clD.Shape[0].SbpCount, 0);
  EXPECT_EQ(clD.Shape[1].SbpCount, 0);
  EXPECT_EQ(clD.Shape[1].Color, 0);
}

TEST_F(CollectorTest, GroupsAreReadAtAnyDepthInMemberOrder) {
  auto inner = std::make_shared<TGroupItem>();
  inner->Append(PathFromText("M 0,0 L 1,1"));
  inner->Append(TextFrame({0, 10, 10, 0}));
  auto compound = std::make_shared<TCompoundPathItem>();
  compound->Append(PathFromText("M 0,0 L 2,2 L 2,0"));
  compound->Append(PathFromText("M 0,0 L 3,3 L 3,0 L 0,3"));
  auto outer = std::make_shared<TGroupItem>();
  // The paths have different anchor counts, so the list compared below shows the order in which
  // they were read.
  outer->Append(PathFromText("M 0,0 L 4,4 L 4,0 L 0,4 L 1,1"));
  outer->Append(inner);
  outer->Append(compound);
  Select(outer);
  Collect(false, true);

  ASSERT_EQ(clD.count, 1);
  std::vector<std::int32_t> anchorCounts;
  for (const TSbpData& sbp : clD.Shape[0].Sbp) anchorCounts.push_back(sbp.BezierCount);
  // Outer path 5, inner path 2, the text frame's rectangle 5 (four corners and the closing one),
  // then the compound's members 3 and 4. Nested members come where their group stands, not after
  // the outer group's own paths.
  EXPECT_EQ(anchorCounts, (std::vector<std::int32_t>{5, 2, 5, 3, 4}));
  EXPECT_EQ(clD.NotCurves, 1);
  EXPECT_FALSE(clD.Shape[0].Sbp[2].IsCurve);  // the text frame's dummy
}

TEST_F(CollectorTest, ADeeplyNestedGroupCostsNoCallStack) {
  // A walk that called itself once per level could exhaust the stack at this depth, so pending
  // groups have to be kept in a container instead.
  constexpr int kDepth = 100000;
  auto top = std::make_shared<TGroupItem>();
  TGroupItem* deepest = top.get();
  for (int i = 1; i < kDepth; ++i) {
    auto group = std::make_shared<TGroupItem>();
    // Taken before the local pointer goes out of scope; from then on the parent's list of members
    // is what keeps the group alive.
    TGroupItem* next = group.get();
    deepest->Append(group);
    deepest = next;
  }
  deepest->Append(PathFromText("M 0,0 L 5,5"));
  Select(top);
  Collect(false, true);

  ASSERT_EQ(clD.count, 1);
  ASSERT_EQ(clD.Shape[0].SbpCount, 1);
  EXPECT_EQ(clD.Shape[0].Sbp[0].BezierCount, 2);
}

TEST_F(CollectorTest, ATextFrameWithBezierDataIsADummyRectangleOfItsBounds) {
  Select(TextFrame({10, 50, 30, 20}));  // left, top, right, bottom in points
  Collect(true, true);

  ASSERT_EQ(clD.count, 1);
  EXPECT_EQ(clD.NotCurves, 1);
  ASSERT_EQ(clD.Shape[0].SbpCount, 1);
  const TSbpData& dummy = clD.Shape[0].Sbp[0];
  EXPECT_TRUE(dummy.Closed);
  EXPECT_FALSE(dummy.IsCurve);
  EXPECT_FALSE(dummy.Evenodd);
  // A dummy is marked outer as soon as it is made, while a path's IsOutside stays false until
  // flattening.
  EXPECT_TRUE(dummy.IsOutside);
  EXPECT_EQ(dummy.Length, 0);
  EXPECT_EQ(dummy.OriginalPath, nullptr);
  ASSERT_EQ(dummy.BezierCount, 5);
  // Right and bottom are built from the width and height, 30 - 10 = 20 and 50 - 20 = 30 points,
  // instead of 30 * PSP and 20 * PSP. The two forms can differ in the last bit, and the
  // comparisons below are exact.
  const double left = 10 * PSP, right = left + 20 * PSP, top = 50 * PSP, bottom = top - 30 * PSP;
  // From the lower left corner along the bottom, up the right side and back; the fifth corner
  // repeats the first to close the rectangle.
  const double corners[5][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
  for (int i = 0; i < 5; ++i) {
    const TBezierNodeData& node = dummy.Bezier[i];
    EXPECT_EQ(node.x, corners[i][0]) << i;
    EXPECT_EQ(node.y, corners[i][1]) << i;
    // Handles that lie on the anchor make the sides straight.
    EXPECT_EQ(node.plx, node.x);
    EXPECT_EQ(node.pry, node.y);
    EXPECT_EQ(node.Type_, 0);
  }
  // Its straight sides get ordered points and segments like any path.
  EXPECT_EQ(dummy.SegmentCount, 4);
  // Segment 0 is the bottom side, and the straight-segment rule puts its control point halfway
  // along.
  EXPECT_EQ(dummy.Segment[0].StartingControlPointX, (left + right) / 2);
  EXPECT_EQ(clD.Shape[0].Color, 0);
}

TEST_F(CollectorTest, ATextFrameWithoutBezierDataIsOneEmptySubpath) {
  Select(TextFrame({10, 50, 30, 20}));
  Collect(true, false);

  ASSERT_EQ(clD.count, 1);
  // The frame counts as not in curves whether or not Bezier data was asked for.
  EXPECT_EQ(clD.NotCurves, 1);
  ASSERT_EQ(clD.Shape[0].SbpCount, 1);
  const TSbpData& sbp = clD.Shape[0].Sbp[0];
  EXPECT_EQ(sbp.BezierCount, 0);
  EXPECT_FALSE(sbp.Closed);
  EXPECT_FALSE(sbp.IsCurve);
  // Unlike the dummy rectangle, this subpath keeps all its defaults.
  EXPECT_FALSE(sbp.IsOutside);
  EXPECT_EQ(sbp.Length, 0);
}

TEST_F(CollectorTest, EveryItemTypeThatIsNoPathCountsAsNotInCurves) {
  const std::int32_t types[] = {aiGraphItem,  aiMeshItem, aiPlacedItem,     aiPluginItem,   aiRasterItem,
                                aiSymbolItem, aiTextFrame, aiLegacyTextItem, aiNonNativeItem};
  // Each type is tried twice, as a selected item and as a group member, because the two produce
  // different numbers of shapes.
  auto group = std::make_shared<TGroupItem>();
  for (std::int32_t type : types) {
    Select(std::make_shared<TBoxItem>(type, TRect{0, 10, 10, 0}));
    group->Append(std::make_shared<TBoxItem>(type, TRect{0, 10, 10, 0}));
  }
  Select(group);
  Collect(false, true);

  ASSERT_EQ(clD.count, 9 + 1);
  // NotCurves counts items, not shapes: the nine in the group add nine more although they share
  // the tenth shape.
  EXPECT_EQ(clD.NotCurves, 9 + 9);
  for (int i = 0; i < 9; ++i) {
    ASSERT_EQ(clD.Shape[i].SbpCount, 1) << types[i];
    EXPECT_EQ(clD.Shape[i].Sbp[0].BezierCount, 5) << types[i];
  }
  EXPECT_EQ(clD.Shape[9].SbpCount, 9);
}

TEST_F(CollectorTest, AnUnknownItemTypeGivesAShapeWithItsBoxButNoSubpaths) {
  for (std::int32_t type : {0, 13, -1}) {
    // With one item per round, a count of 1 also shows that a collection replaces the shapes of
    // the one before.
    document->ClearSelection();
    Select(std::make_shared<TItemOfType>(type, TRect{10, 50, 30, 20}));
    Collect(true, true);
    ASSERT_EQ(clD.count, 1) << type;
    EXPECT_EQ(clD.Shape[0].SbpCount, 0) << type;
    EXPECT_EQ(clD.Shape[0].Color, 0) << type;
    EXPECT_EQ(clD.Shape[0].BoundBox.Left, 10 * PSP) << type;
    // An unknown type is skipped, not counted as an item that still has to be turned into curves.
    EXPECT_EQ(clD.NotCurves, 0) << type;
  }
}

TEST_F(CollectorTest, ShapeBoxesComeFromTheHostBoundsAndTheStoreBoxHoldsThemAll) {
  SelectPath("M 10,20 L 40,80");
  Select(TextFrame({-5, 30, 15, -10}));
  Collect(false, false);

  ASSERT_EQ(clD.count, 2);
  // The order is left, right, bottom, top. Right is left plus width and bottom is top minus
  // height, so that the exact comparison sees the same rounding.
  EXPECT_EQ(clD.Shape[0].BoundBox, (TBoundRect{10 * PSP, 10 * PSP + 30 * PSP, 80 * PSP - 60 * PSP, 80 * PSP}));
  EXPECT_EQ(clD.Shape[1].BoundBox, (TBoundRect{-5 * PSP, -5 * PSP + 20 * PSP, 30 * PSP - 40 * PSP, 30 * PSP}));
  // Each side comes from the shape that reaches furthest: left and bottom from the text frame,
  // right and top from the path.
  EXPECT_EQ(clD.BoundBox, (TBoundRect{-5 * PSP, 10 * PSP + 30 * PSP, 30 * PSP - 40 * PSP, 80 * PSP}));
}

TEST_F(CollectorTest, ActiveArtboardGivesThePageFields) {
  document->AddArtboard({100, 700, 400, 50});
  // Makes the added artboard the active one, so fields taken from the first artboard would not
  // match.
  document->SetActiveArtboardIndex(1);
  SelectPath("M 0,0 L 1,1");
  Collect(false, false);

  EXPECT_EQ(clD.FileName, "c:\\jobs\\shop front.ai");
  EXPECT_EQ(clD.PageSizeX, (400 - 100) * PSP);
  EXPECT_EQ(clD.PageSizeY, (700 - 50) * PSP);
  // The origin is the artboard's lower left corner: its left edge and its bottom edge, not its
  // top.
  EXPECT_EQ(clD.PageOriginX, 100 * PSP);
  EXPECT_EQ(clD.PageOriginY, 50 * PSP);
}

TEST_F(CollectorTest, AFailingBoundsReadLeavesOnlyThatShapesBoxAtZero) {
  Select(WithAnchorsOf<TPathWithUnreadableBounds>("M 0,0 L 10,10", false));
  SelectPath("M 20,20 L 30,40");
  Collect(false, true);

  ASSERT_EQ(clD.count, 2);
  // A default box has zero on every side.
  EXPECT_EQ(clD.Shape[0].BoundBox, TBoundRect{});
  EXPECT_EQ(clD.Shape[0].Sbp.at(0).BezierCount, 2);  // the rest of the item is read
  EXPECT_EQ(clD.Shape[1].BoundBox.Left, 20 * PSP);
  // The zero box must be left out of the union. Joined in, it would pull the left side from 20 *
  // PSP down to 0.
  EXPECT_EQ(clD.BoundBox, clD.Shape[1].BoundBox);
}

TEST_F(CollectorTest, WithoutBezierDataTheAnchorsAreNotReadSoTheyCannotFail) {
  Select(WithAnchorsOf<TPathWithUnreadablePoints>("M 0,0 L 10,10", false));
  Collect(true, false);
  ASSERT_EQ(clD.count, 1);
  // The length comes from the host as one value, so points that cannot be read do not affect it.
  EXPECT_EQ(clD.Shape[0].Sbp.at(0).Length, std::hypot(10, 10) * PSP);
}

TEST_F(CollectorTest, ThePathPointsAreRequestedAfreshForEveryMemberRead) {
  // Counts the requests for the point collection.
  class TCountingPath : public document::TPathItem {
   public:
    // Only counts and passes the call on, so the path otherwise behaves like a plain one.
    std::shared_ptr<IPathPoints> PathPoints() override {
      ++requests;
      return TPathItem::PathPoints();
    }
    int requests = 0;
  };
  auto path = Select(WithAnchorsOf<TCountingPath>("M 0,0 L 10,0 L 10,10", true));
  Collect(false, true);
  // That makes 13 requests. Holding on to one collection would bring the number down to 1.
  EXPECT_EQ(path->requests, 1 + 3 * 4);  // the count, then four members of three anchors
}

TEST_F(CollectorTest, TheWalkRunsWithoutTheWindowToo) {
  SelectPath("M 0,0 L 1,1");
  // CollectDataProcedure is handed only the report, so the options have to be set before it runs.
  // The third one asks for Bezier data.
  CollectShapeDataSetParameters(false, false, true, false);
  CollectDataProcedure(report);
  EXPECT_EQ(clD.count, 1);
  EXPECT_EQ(clD.Shape[0].Sbp.at(0).BezierCount, 2);
}

TEST_F(CollectorTest, ProgressIsReportedBeforeEachItemAsATruncatedPercentage) {
  struct TCase {
    int items;
    std::vector<std::pair<int, std::size_t>> steps;  // position, shapes collected before it
  };
  // The position before item i of n is 100 * i / n in whole numbers: three items give 0, 33 and
  // 66. The report comes before the item is read, so the last one stays below 100 and the shape
  // count equals i.
  const TCase cases[] = {
      {1, {{0, 0}}},
      {3, {{0, 0}, {100 / 3, 1}, {200 / 3, 2}}},
      {4, {{0, 0}, {25, 1}, {50, 2}, {75, 3}}},
  };
  for (const TCase& c : cases) {
    document->ClearSelection();
    for (int i = 0; i < c.items; ++i) SelectPath("M 0,0 L 1,1");
    // The report keeps gathering over the cases, so the steps of the previous one are dropped
    // first.
    report.steps.clear();
    Collect(false, false);
    EXPECT_EQ(report.steps, c.steps) << c.items << " items";
  }
  EXPECT_EQ(report.nothingSelected, 0);
}

TEST_F(CollectorTest, NothingSelectedIsReportedUnlessTheCollectionIsSilent) {
  Collect(false, false);
  EXPECT_EQ(report.nothingSelected, 1);
  EXPECT_TRUE(report.steps.empty());

  // The first option makes the collection silent.
  CollectShapeDataSetParameters(true, false, false, false);
  CollectDataProcedure(report);
  // Still the one report from the first run; the silent run added none.
  EXPECT_EQ(report.nothingSelected, 1);
  EXPECT_EQ(clD.count, 0);
}

TEST_F(CollectorTest, AFailedReadBeforeTheWalkIsRaisedToWhoeverRunsIt) {
  // The progress window drops it; the walk itself leaves clD without shapes.
  OpenUnsavedDocument();
  // The read fails before any item is reached, so the error leaves the walk with no step reported
  // and no shape stored.
  EXPECT_THROW(Collect(false, true), EHostError);
  EXPECT_TRUE(clD.Shape.empty());
  EXPECT_TRUE(report.steps.empty());
}

}  // namespace
}  // namespace vexa::CollectorForm::testing
