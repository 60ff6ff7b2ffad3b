// New items through a layer's collections: paths, rectangles, ellipses, compound paths.
#include <gtest/gtest.h>

#include <cmath>

#include "host/document/CompoundPathItem.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathText.h"
#include "host/document/Shapes.h"

namespace vexa::document {
namespace {

using namespace Illustrator_TLB;
using testing::PathFromText;

// One fresh document with a single layer for each test, so counts and z-order positions start from
// nothing.
class LayerTest : public ::testing::Test {
 protected:
  std::shared_ptr<TDocument> document_ = std::make_shared<TDocument>();
  std::shared_ptr<TLayer> layer_ = document_->AddLayer("Layer 1");
};

// Leaves out direction points and point types, so comparing the result checks the anchors' places
// and their order.
std::vector<TPoint> AnchorPoints(const TPathItem& path) {
  std::vector<TPoint> points;
  for (const TAnchor& a : path.Anchors()) points.push_back(a.anchor);
  return points;
}

// Reaches the concrete path behind the host interface; the reference cast throws std::bad_cast
// when the item is something else. The reference does not keep the item alive, so its layer or a
// pointer must.
TPathItem& AsPath(const std::shared_ptr<IPageItem>& item) {
  return dynamic_cast<TPathItem&>(*item);
}

TEST_F(LayerTest, AddGivesAnEmptyOpenPathWithTheStyleOfNewPaths) {
  layer_->Append(PathFromText("M 0,0 L 1,1"));
  auto added = layer_->PathItems()->Add();
  TPathItem& path = AsPath(added);
  EXPECT_TRUE(path.Anchors().empty());
  EXPECT_FALSE(added->Closed());
  // The path appended first holds position 1, so the new one goes on top of it.
  EXPECT_EQ(added->ZOrderPosition(), 2);
  EXPECT_TRUE(path.Changes().isNew);
  // A path made here was not read from anywhere, so its source reference is 0 and it is marked as
  // new.
  EXPECT_EQ(path.SourceRef(), 0);
  // A cut line: no fill, stroked black 1 pt.
  EXPECT_FALSE(added->Filled());
  EXPECT_EQ(added->FillColor()->Typename(), "NoColor");
  EXPECT_TRUE(added->Stroked());
  EXPECT_EQ(added->StrokeColor()->Green(), 0);
  EXPECT_EQ(added->StrokeWidth(), 1);
}

TEST_F(LayerTest, RectangleIsAClosedPathOfFourCorners) {
  // The arguments are top, left, width, height and reversed, so the top edge comes before the left
  // one. This box runs from x = 5 to 25 and from y = 30 down to 20.
  auto rectangle = layer_->PathItems()->Rectangle(30, 5, 20, 10, false);
  EXPECT_TRUE(rectangle->Closed());
  EXPECT_EQ(rectangle->Position(), (TPoint{5, 30}));
  EXPECT_EQ(rectangle->Width(), 20);
  EXPECT_EQ(rectangle->Height(), 10);
  EXPECT_EQ(rectangle->Length(), 2 * (20 + 10));
  auto points = rectangle->PathPoints();
  ASSERT_EQ(points->Count(), 4);
  EXPECT_EQ(points->Item(1)->PointType(), aiCorner);
  // Starts at the top left and goes down first, which is counterclockwise with y pointing up. The
  // reversed form below lists the same corners backwards and so starts at the top right.
  EXPECT_EQ(AnchorPoints(AsPath(rectangle)),
            (std::vector<TPoint>{{5, 30}, {5, 20}, {25, 20}, {25, 30}}));
  auto reversed = layer_->PathItems()->Rectangle(30, 5, 20, 10, true);
  EXPECT_EQ(AnchorPoints(AsPath(reversed)),
            (std::vector<TPoint>{{25, 30}, {25, 20}, {5, 20}, {5, 30}}));
  EXPECT_EQ(layer_->PathItems()->Count(), 2);
  // The collection hands back the very object that Rectangle returned, not a second one for the
  // same path.
  EXPECT_EQ(layer_->PathItems()->Item(1), rectangle);
}

TEST_F(LayerTest, EllipseIsFourQuarterArcsFillingItsBox) {
  auto ellipse = layer_->PathItems()->Ellipse(40, 10, 20, 30, false);
  EXPECT_TRUE(ellipse->Closed());
  EXPECT_NEAR(ellipse->Position().x, 10, 1e-12);
  EXPECT_NEAR(ellipse->Position().y, 40, 1e-12);
  EXPECT_NEAR(ellipse->Width(), 20, 1e-12);
  EXPECT_NEAR(ellipse->Height(), 30, 1e-12);
  const TPathItem& path = AsPath(ellipse);
  // The box has its centre at {20, 25}. The anchors are the middles of its sides: top, left,
  // bottom, right.
  EXPECT_EQ(AnchorPoints(path), (std::vector<TPoint>{{20, 40}, {10, 25}, {20, 10}, {30, 25}}));
  const TAnchor& top = path.Anchors()[0];
  EXPECT_EQ(top.pointType, aiSmooth);
  // Handles reach kEllipseKappa times the half axis, here 10, to either side of the top anchor.
  EXPECT_DOUBLE_EQ(top.rightDirection.x, 20 - kEllipseKappa * 10);  // leaving towards the left
  EXPECT_DOUBLE_EQ(top.leftDirection.x, 20 + kEllipseKappa * 10);
  // A circle of radius 10 drawn this way is within 0.03 % of the true circumference.
  auto circle = layer_->PathItems()->Ellipse(10, -10, 20, 20, false);
  EXPECT_NEAR(circle->Length() / (2 * M_PI * 10), 1, 3e-4);
}

TEST_F(LayerTest, ReversedEllipseRunsTheOtherWay) {
  // The pointer returned by Ellipse is gone after this statement; the references stay valid
  // because the layer owns both paths.
  const TPathItem& forward = AsPath(layer_->PathItems()->Ellipse(40, 10, 20, 30, false));
  const TPathItem& backward = AsPath(layer_->PathItems()->Ellipse(40, 10, 20, 30, true));
  ASSERT_EQ(backward.Anchors().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const TAnchor& f = forward.Anchors()[i];
    // Anchor i of one direction is anchor 3 - i of the other. Handles swap sides too, since the
    // one leaving an anchor becomes the one arriving when the path is walked backwards.
    const TAnchor& b = backward.Anchors()[3 - i];
    EXPECT_EQ(b.anchor, f.anchor);
    EXPECT_EQ(b.leftDirection, f.rightDirection);
    EXPECT_EQ(b.rightDirection, f.leftDirection);
  }
  EXPECT_DOUBLE_EQ(backward.ExactLength(), forward.ExactLength());
}

TEST_F(LayerTest, ShapesWithValuesThatAreNotFiniteAreRefused) {
  EXPECT_THROW(layer_->PathItems()->Rectangle(std::nan(""), 0, 1, 1, false), EHostError);
  EXPECT_THROW(layer_->PathItems()->Ellipse(0, 0, INFINITY, 1, false), EHostError);
  // The values are checked before anything is added, so a refused shape leaves no half-made item
  // in the layer.
  EXPECT_EQ(layer_->Items().Count(), 0u);
}

TEST_F(LayerTest, CompoundPathGetsMembersThroughItsOwnPathItems) {
  auto compound = layer_->CompoundPathItems()->Add();
  EXPECT_EQ(compound->PageItemType(), aiCompoundPathItem);
  auto members = compound->PathItems();
  EXPECT_EQ(members->Count(), 0);
  auto line = members->Add();
  line->SetEntirePath({{0, 0}, {10, 0}});
  auto circle = members->Ellipse(10, 0, 10, 10, false);
  EXPECT_EQ(members->Count(), 2);
  EXPECT_EQ(members->Item(2), circle);
  // The position counts within the compound, where the line comes first.
  EXPECT_EQ(circle->ZOrderPosition(), 2);
  // The line spans x from 0 to 10 and the circle fills the box from {0, 10} to {10, 0}, so
  // together they measure 10 x 10.
  EXPECT_EQ(compound->Width(), 10);
  EXPECT_EQ(compound->Height(), 10);
  // The layer's own paths do not include the members.
  EXPECT_EQ(layer_->PathItems()->Count(), 0);
  EXPECT_EQ(layer_->CompoundPathItems()->Count(), 1);
  EXPECT_EQ(layer_->CompoundPathItems()->Item(1), compound);
  EXPECT_THROW(layer_->CompoundPathItems()->Item(2), EHostError);
}

TEST_F(LayerTest, LayerCollectionsPickTheirTypeFromMixedItems) {
  layer_->Append(PathFromText("M 0,0 L 1,1"));
  auto compound = layer_->CompoundPathItems()->Add();
  auto second = layer_->PathItems()->Add();
  EXPECT_EQ(layer_->PathItems()->Count(), 2);
  EXPECT_EQ(layer_->PathItems()->Item(2), second);
  // Collection numbers and z-order differ here: the path is the second of the paths but the third
  // item in the layer, with the compound lying between the two.
  EXPECT_EQ(second->ZOrderPosition(), 3);
  EXPECT_THROW(layer_->PathItems()->Item(3), EHostError);
}

TEST_F(LayerTest, DeletedCompoundPathTakesNoMoreMembers) {
  auto compound = layer_->CompoundPathItems()->Add();
  // Fetched while the compound still exists. The collection must notice the deletion, or members
  // could be added to an item that is no longer in the document.
  auto members = compound->PathItems();
  compound->Delete();
  EXPECT_THROW(members->Add(), EHostError);
  EXPECT_THROW(members->Count(), EHostError);
}

}  // namespace
}  // namespace vexa::document
