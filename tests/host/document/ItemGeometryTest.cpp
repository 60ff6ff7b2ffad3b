// Position, Width and Height of items, and moving and scaling them.
#include <gtest/gtest.h>

#include <cmath>

#include "host/document/BoxItem.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/GroupItem.h"
#include "host/document/PathText.h"

namespace vexa::document {
namespace {

using Illustrator_TLB::aiPlacedItem;
using Illustrator_TLB::EHostError;
using testing::PathFromText;

// Moving and scaling calculate in floating point, so the corners are compared with a small
// tolerance instead of exactly.
void ExpectPoint(TPoint actual, TPoint expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(ItemGeometry, SettingPositionMovesTheTopLeftCornerThere) {
  auto path = PathFromText("M 10,20 C 10,50 30,50 30,20");  // top at 20 + 22.5
  path->SetPosition({-5, 100});
  ExpectPoint(path->Position(), {-5, 100});
  EXPECT_DOUBLE_EQ(path->Width(), 20);
  EXPECT_DOUBLE_EQ(path->Height(), 22.5);
  // The anchor sits at the bottom of the curve, 22.5 below the top. Its direction point was 30
  // above it and moves along, ending 7.5 above the item's own top edge, because bounds follow the
  // curve and not the handles.
  ExpectPoint(path->Anchors()[0].anchor, {-5, 100 - 22.5});
  ExpectPoint(path->Anchors()[0].rightDirection, {-5, 100 + 7.5});
}

TEST(ItemGeometry, WidthAndHeightScaleAboutTheTopLeftCorner) {
  auto path = PathFromText("M 10,20 L 30,20 L 30,60");  // left 10, top 60, 20 x 40
  path->SetWidth(50);
  ExpectPoint(path->Position(), {10, 60});
  EXPECT_DOUBLE_EQ(path->Width(), 50);
  EXPECT_DOUBLE_EQ(path->Height(), 40);
  path->SetHeight(10);
  ExpectPoint(path->Position(), {10, 60});
  EXPECT_DOUBLE_EQ(path->Width(), 50);
  EXPECT_DOUBLE_EQ(path->Height(), 10);
  // Started at {30, 20}. Width 20 to 50 is a factor of 2.5 from the left edge: 10 + 20 * 2.5 = 60.
  // Height 40 to 10 is a factor of 0.25 from the top: 60 - 40 * 0.25 = 50.
  ExpectPoint(path->Anchors()[1].anchor, {60, 50});
}

TEST(ItemGeometry, ScalingACurveScalesItsExactBounds) {
  auto path = PathFromText("M 0,0 C 0,30 10,30 10,0");
  path->SetHeight(45);
  EXPECT_DOUBLE_EQ(path->Height(), 45);
  ExpectPoint(path->Position(), {0, 22.5});
  // Going from 22.5 to 45 doubles the height with the top fixed at 22.5, so the anchors move down
  // from 0 to -22.5.
  ExpectPoint(path->Anchors()[0].anchor, {0, 22.5 - 45});
}

TEST(ItemGeometry, GroupMovesAndScalesAsAWhole) {
  // Two members side by side with a gap, and a placed image below them.
  auto group = std::make_shared<TGroupItem>();
  auto left = PathFromText("M 0,0 L 10,10");
  auto right = PathFromText("M 20,0 L 30,10");
  auto image = std::make_shared<TBoxItem>(aiPlacedItem, TRect{0, -10, 30, -20});
  group->Append(left);
  group->Append(right);
  group->Append(image);
  ExpectPoint(group->Position(), {0, 10});
  EXPECT_DOUBLE_EQ(group->Width(), 30);
  EXPECT_DOUBLE_EQ(group->Height(), 30);

  // Members scale about the group's left edge, not their own: with factor 2 the right path moves
  // from 20 to 40 while its width grows from 10 to 20.
  group->SetWidth(60);
  EXPECT_DOUBLE_EQ(group->Width(), 60);
  ExpectPoint(left->Position(), {0, 10});
  EXPECT_DOUBLE_EQ(left->Width(), 20);
  ExpectPoint(right->Position(), {40, 10});  // the gap doubles too
  EXPECT_EQ(image->StoredBounds(), (TRect{0, -10, 60, -20}));

  group->SetHeight(15);
  EXPECT_DOUBLE_EQ(left->Height(), 5);
  // Factor 0.5 about the group's top at 10: the image's top was 20 below it and is now 10 below,
  // its bottom was 30 below and is now 15 below.
  EXPECT_EQ(image->StoredBounds(), (TRect{0, 10 - 10, 60, 10 - 15}));

  group->SetPosition({100, 200});
  ExpectPoint(group->Position(), {100, 200});
  ExpectPoint(right->Position(), {140, 200});
  ExpectPoint(image->Position(), {100, 200 - 10});
}

TEST(ItemGeometry, CompoundPathMovesItsMembers) {
  auto compound = std::make_shared<TCompoundPathItem>();
  auto outer = PathFromText("M 0,0 L 40,0 L 40,40 L 0,40 Z");
  auto inner = PathFromText("M 10,10 L 30,10 L 30,30 L 10,30 Z");
  compound->Append(outer);
  compound->Append(inner);
  compound->SetPosition({100, 40});
  // The compound's corner goes from {0, 40} to {100, 40}, so the members shift by 100 in x and
  // keep their height. Doubling the width then turns the inner path's offset of 10 into 20.
  ExpectPoint(inner->Position(), {110, 30});
  compound->SetWidth(80);
  ExpectPoint(inner->Position(), {120, 30});
  EXPECT_DOUBLE_EQ(inner->Width(), 40);
}

TEST(ItemGeometry, ItemsWithoutExtentAreNotScaled) {
  auto vertical = PathFromText("M 5,0 L 5,10");
  // A width of 0 gives no factor to reach 20 with, so the call leaves the path alone and does not
  // raise.
  vertical->SetWidth(20);
  EXPECT_EQ(vertical->Width(), 0);
  ExpectPoint(vertical->Position(), {5, 10});
  vertical->SetHeight(20);  // the other direction still scales
  EXPECT_DOUBLE_EQ(vertical->Height(), 20);

  auto emptyGroup = std::make_shared<TGroupItem>();
  emptyGroup->SetWidth(10);
  emptyGroup->SetPosition({3, 4});
  EXPECT_EQ(emptyGroup->Width(), 0);
  EXPECT_EQ(emptyGroup->Position(), (TPoint{0, 0}));
  // An empty group has no corner to move, and a call without effect must not mark it as changed.
  EXPECT_FALSE(HasChanges(emptyGroup->Changes()));
}

TEST(ItemGeometry, WidthZeroCollapsesOntoTheLeftEdge) {
  auto path = PathFromText("M 10,0 L 30,10");
  // Zero is a legal size, unlike a negative one. The right anchor drops onto x = 10 and keeps its
  // y.
  path->SetWidth(0);
  EXPECT_EQ(path->Width(), 0);
  ExpectPoint(path->Anchors()[1].anchor, {10, 10});
}

TEST(ItemGeometry, BadSizesAndPositionsAreRefused) {
  auto path = PathFromText("M 0,0 L 10,10");
  EXPECT_THROW(path->SetWidth(-1), EHostError);
  EXPECT_THROW(path->SetHeight(std::nan("")), EHostError);
  EXPECT_THROW(path->SetWidth(INFINITY), EHostError);
  EXPECT_THROW(path->SetPosition({std::nan(""), 0}), EHostError);
  // A refused call leaves the geometry as it was.
  EXPECT_EQ(path->Position(), (TPoint{0, 10}));
  EXPECT_EQ(path->Width(), 10);
}

}  // namespace
}  // namespace vexa::document
