// What a writer learns from the document about the host's changes.
#include <gtest/gtest.h>

#include "host/document/Color.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/Document.h"
#include "host/document/GroupItem.h"
#include "host/document/Layer.h"
#include "host/document/PathText.h"

namespace vexa::document {
namespace {

using namespace Illustrator_TLB;
using testing::PathFromText;

// A document as a reader leaves it: every item has its source reference.
class ChangesTest : public ::testing::Test {
 protected:
  // The references follow the stacking order in which the items are appended, 1 to 5, so the lists
  // expected below rise where the document lists items from the bottom up. Each item has a number
  // of its own, which lets a bare reference name the item in a failed comparison.
  void SetUp() override {
    path_->SetSourceRef(1);
    group_->SetSourceRef(2);
    member_->SetSourceRef(3);
    compound_->SetSourceRef(4);
    hole_->SetSourceRef(5);
    layer_->Append(path_);
    group_->Append(member_);
    layer_->Append(group_);
    compound_->Append(hole_);
    layer_->Append(compound_);
  }

  // Reduces the changed items to their references, in the order the document lists them. A copy
  // shows the number of its original and an item made by the host shows 0, so a number can occur
  // twice.
  std::vector<std::int64_t> ChangedRefs() const {
    std::vector<std::int64_t> refs;
    for (const auto& item : document_->ChangedItems()) refs.push_back(item->SourceRef());
    return refs;
  }

  // Members are initialised in the order they are declared, so document_ has to stay ahead of
  // layer_, which is made from it. The fixture also keeps the document alive, because items whose
  // document is gone count as removed.
  std::shared_ptr<TDocument> document_ = std::make_shared<TDocument>();
  std::shared_ptr<TLayer> layer_ = document_->AddLayer("Layer 1");
  // Both controls lie at y = 30, so the curve peaks at 3/4 * 30 = 22.5. Its box starts at (0,
  // 22.5) and is 10 wide, which the positions and sizes in the tests build on.
  std::shared_ptr<TPathItem> path_ = PathFromText("M 0,0 C 0,30 10,30 10,0");
  std::shared_ptr<TGroupItem> group_ = std::make_shared<TGroupItem>();
  std::shared_ptr<TPathItem> member_ = PathFromText("M 20,0 L 30,10");
  std::shared_ptr<TCompoundPathItem> compound_ = std::make_shared<TCompoundPathItem>();
  std::shared_ptr<TPathItem> hole_ = PathFromText("M 0,0 L 5,0 L 5,5 Z");
};

TEST_F(ChangesTest, ReadDocumentHasNothingToWrite) {
  EXPECT_TRUE(document_->ChangedItems().empty());
  EXPECT_TRUE(document_->DeletedItems().empty());
  // Reads through the host change nothing either.
  path_->Position();
  path_->Length();
  // From here on setters do run, but with the value the item already has. That must not mark it as
  // changed, or a writer would rewrite items nobody touched.
  group_->SetPosition(group_->Position());
  path_->SetFilled(path_->Filled());
  compound_->SetWidth(compound_->Width());
  EXPECT_TRUE(document_->ChangedItems().empty());
}

// The edits add up to one map from the geometry as read. The width goes from 10 to 30 and the
// height from 22.5 to 45, so the factors are 3 and 2, and the last move puts the top left corner
// at (-7, 3). That gives x' = 3x - 7 and y' = 2y - 42: the handle (0, 30) ends at (-7, 18).
TEST_F(ChangesTest, TransformMapsTheGeometryAsReadToTheGeometryNow) {
  std::vector<TAnchor> asRead = path_->Anchors();
  path_->SetPosition({100, 200});
  path_->SetWidth(30);
  path_->SetHeight(45);
  path_->SetPosition({-7, 3});
  const TAffine& map = path_->Changes().transform;
  // Moving and scaling along the axes brings in no rotation or shear, so the mixed terms stay
  // exactly zero.
  EXPECT_EQ(map.b, 0);
  EXPECT_EQ(map.c, 0);
  for (std::size_t i = 0; i < asRead.size(); ++i) {
    TPoint expected = Apply(map, asRead[i].rightDirection);
    EXPECT_NEAR(path_->Anchors()[i].rightDirection.x, expected.x, 1e-9);
    EXPECT_NEAR(path_->Anchors()[i].rightDirection.y, expected.y, 1e-9);
  }
  // A path that was only moved and scaled keeps its own geometry, and the transform alone
  // describes the change.
  EXPECT_FALSE(path_->Changes().geometryReplaced);
  EXPECT_EQ(ChangedRefs(), (std::vector<std::int64_t>{1}));
}

// The group's box is that of its member, with the top left corner at (20, 10), so the new position
// is a shift by (100, 0). The member's transform already contains the group's move; applying both
// to the member would shift it twice.
TEST_F(ChangesTest, MovingAGroupIsRecordedOnEveryItemInIt) {
  group_->SetPosition({120, 10});
  EXPECT_EQ(group_->Changes().transform, Translation(100, 0));
  EXPECT_EQ(member_->Changes().transform, Translation(100, 0));
  EXPECT_EQ(ChangedRefs(), (std::vector<std::int64_t>{2, 3}));
}

// Geometry and style have separate flags, and setting one must leave the other alone.
TEST_F(ChangesTest, NewGeometryAndStylesAreFlagged) {
  path_->SetEntirePath({{0, 0}, {1, 1}});
  EXPECT_TRUE(path_->Changes().geometryReplaced);
  EXPECT_FALSE(path_->Changes().styleChanged);
  member_->SetStrokeWidth(3);
  EXPECT_TRUE(member_->Changes().styleChanged);
  EXPECT_EQ(ChangedRefs(), (std::vector<std::int64_t>{1, 3}));
}

TEST_F(ChangesTest, StyleOfACompoundMemberIsTheCompoundPathsStyle) {
  hole_->SetFilled(false);
  auto black = std::make_shared<THostColor>(TColor::RGB(0, 0, 0));
  hole_->SetStrokeColor(black);
  hole_->SetStrokeWidth(0.5 / 0.3527777777777778);
  EXPECT_FALSE(compound_->Filled());
  EXPECT_FALSE(compound_->Style().filled);
  EXPECT_DOUBLE_EQ(compound_->StrokeWidth(), 0.5 / 0.3527777777777778);
  EXPECT_TRUE(compound_->Changes().styleChanged);
  EXPECT_FALSE(hole_->Changes().styleChanged);
  // A new member shows the same style.
  auto added = compound_->PathItems()->Add();
  EXPECT_FALSE(added->Filled());
  // The other direction: a write on the compound path shows on a member that was there before.
  compound_->SetFilled(true);
  EXPECT_TRUE(hole_->Filled());
  // The hole, reference 5, is missing because its style writes were recorded on the compound path.
  // The 0 is the member just added.
  EXPECT_EQ(ChangedRefs(), (std::vector<std::int64_t>{4, 0}));
}

// The list keeps the order of deletion. Deleting the group afterwards must not list its member a
// second time, and an item made and deleted in between leaves no trace, since the source never
// held it.
TEST_F(ChangesTest, DeletedItemsAreListedOnceNewOnesNever) {
  member_->Delete();
  auto fresh = layer_->PathItems()->Add();
  fresh->Delete();
  group_->Delete();
  ASSERT_EQ(document_->DeletedItems().size(), 2u);
  EXPECT_EQ(document_->DeletedItems()[0], member_);
  EXPECT_EQ(document_->DeletedItems()[1], group_);
  EXPECT_TRUE(group_->Changes().deleted);
  EXPECT_TRUE(document_->ChangedItems().empty());
}

// The copy takes over the shift by 10 its original already had, and its own move adds another 10.
// Its transform is therefore (20, 0), counted from the geometry as read, while the original stays
// at (10, 0).
TEST_F(ChangesTest, CopiesAreNewAndRememberWhatTheyWereCopiedFrom) {
  path_->SetPosition({10, 22.5});
  auto copy = std::static_pointer_cast<TItem>(path_->Duplicate(layer_));
  copy->SetPosition({20, 22.5});
  EXPECT_TRUE(copy->Changes().isNew);
  EXPECT_EQ(copy->SourceRef(), 1);
  EXPECT_EQ(copy->Changes().transform, Translation(20, 0));
  EXPECT_FALSE(path_->Changes().isNew);
  EXPECT_EQ(path_->Changes().transform, Translation(10, 0));
  auto groupCopy = std::static_pointer_cast<TItem>(group_->Duplicate(layer_));
  const TItem& memberCopy = *groupCopy->Members()->At(0);
  EXPECT_TRUE(memberCopy.Changes().isNew);
  EXPECT_EQ(memberCopy.SourceRef(), 3);
  // The changed path and its copy both show 1; 2 and 3 are the copied group and its member. The
  // original group and member were only read, so they are absent.
  EXPECT_EQ(ChangedRefs(), (std::vector<std::int64_t>{1, 1, 2, 3}));
}

TEST_F(ChangesTest, ItemsTheHostMakesAreNewWithoutSourceReference) {
  auto rectangle = layer_->PathItems()->Rectangle(10, 0, 10, 10, false);
  auto compound = layer_->CompoundPathItems()->Add();
  auto circle = compound->PathItems()->Ellipse(10, 0, 10, 10, false);
  for (const auto& item : {rectangle, compound, circle}) {
    const auto& own = dynamic_cast<TItem&>(*item);
    EXPECT_TRUE(own.Changes().isNew);
    EXPECT_EQ(own.SourceRef(), 0);
  }
  // The circle counts beside the compound path that holds it, which makes three.
  EXPECT_EQ(document_->ChangedItems().size(), 3u);
}

}  // namespace
}  // namespace vexa::document
