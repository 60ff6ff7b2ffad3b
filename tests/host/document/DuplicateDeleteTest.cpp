/*
 * Exercises copying items between layers and deleting them, on a document with two layers. The
 * first tests check that a copy is complete, lands on top of the target layer and shares nothing
 * with its source. The next ones check that a deleted item stays a valid object whose members
 * raise, including items nested in it and collections taken earlier. The last ones chain these
 * steps the way a replace operation does, then repeat them on a group nested 100000 levels deep.
 */
#include <gtest/gtest.h>

#include "host/document/BoxItem.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/Document.h"
#include "host/document/GroupItem.h"
#include "host/document/Layer.h"
#include "host/document/PathText.h"

namespace vexa::document {
namespace {

using namespace Illustrator_TLB;
using testing::PathFromText;

// The members initialise in the order declared, so document_ must stay first: both layers are made
// by calling AddLayer on it.
class DuplicateDeleteTest : public ::testing::Test {
 protected:
  std::shared_ptr<TDocument> document_ = std::make_shared<TDocument>();
  std::shared_ptr<TLayer> bottom_ = document_->AddLayer("Layer 1");
  std::shared_ptr<TLayer> top_ = document_->AddLayer("Layer 2");
};

TEST_F(DuplicateDeleteTest, DuplicateCopiesTheWholeItemOnTopOfTheTargetLayer) {
  auto group = std::make_shared<TGroupItem>();
  auto compound = std::make_shared<TCompoundPathItem>();
  compound->Append(PathFromText("M 0,0 L 10,0 L 10,10 Z"));
  group->Append(compound);
  group->Append(std::make_shared<TBoxItem>(aiRasterItem, TRect{20, 10, 30, 0}));
  bottom_->Append(group);
  top_->Append(PathFromText("M 0,0 L 1,1"));

  auto copy = group->Duplicate(top_);
  EXPECT_EQ(copy->PageItemType(), aiGroupItem);
  // The path put into top_ beforehand takes position 1, so a copy placed on top reports 2.
  EXPECT_EQ(copy->ZOrderPosition(), 2);
  EXPECT_EQ(std::static_pointer_cast<TItem>(copy)->Layer(), top_.get());
  auto members = copy->PageItems();
  ASSERT_EQ(members->Count(), 2);
  EXPECT_EQ(members->Item(1)->PathItems()->Item(1)->PathPoints()->Count(), 3);
  EXPECT_EQ(members->Item(2)->PageItemType(), aiRasterItem);
  EXPECT_EQ(copy->Position(), group->Position());
  EXPECT_EQ(copy->Width(), group->Width());

  // The copy is separate: moving it leaves the original where it was.
  copy->SetPosition({100, 100});
  // The group spans the compound (0 to 10) and the raster box (20 to 30), both with their top at
  // 10, hence the corner {0, 10}.
  EXPECT_EQ(group->Position(), (TPoint{0, 10}));
  EXPECT_EQ(bottom_->Items().Count(), 1u);
}

TEST_F(DuplicateDeleteTest, DuplicateOfACompoundMemberKeepsTheStyleItShows) {
  auto compound = std::make_shared<TCompoundPathItem>();
  TStyle red;
  red.fillColor = TColor::RGB(255, 0, 0);
  compound->SetStyle(red);
  auto member = PathFromText("M 0,0 L 1,1");
  compound->Append(member);
  bottom_->Append(compound);
  // The red fill is set on the compound, not on the member. A copy that lands loose in the layer
  // has no compound to take its style from, so it has to carry the red itself.
  auto copy = member->Duplicate(bottom_);
  EXPECT_EQ(copy->FillColor()->Red(), 255);
  EXPECT_EQ(copy->FillColor()->Green(), 0);
}

TEST_F(DuplicateDeleteTest, DuplicateNeedsALayerOfThisHost) {
  auto path = PathFromText("M 0,0 L 1,1");
  bottom_->Append(path);
  EXPECT_THROW(path->Duplicate(nullptr), EHostError);
  // Derives from ILayer without being a TLayer, so a non-null pointer alone must not be enough for
  // Duplicate.
  struct TForeignLayer : ILayer {};
  EXPECT_THROW(path->Duplicate(std::make_shared<TForeignLayer>()), EHostError);
}

TEST_F(DuplicateDeleteTest, DeletedItemStaysAReferenceWhoseMembersRaise) {
  auto group = std::make_shared<TGroupItem>();
  auto member = PathFromText("M 0,0 L 1,1");
  group->Append(member);
  bottom_->Append(group);
  std::shared_ptr<IPageItem> reference = group;
  // Taken before the delete, to show below that a collection already handed out raises as well.
  auto points = member->PathPoints();

  reference->Delete();
  EXPECT_EQ(bottom_->Items().Count(), 0u);
  // Caught by hand rather than with EXPECT_THROW because the wording counts: it names the member
  // called and the item's type.
  try {
    reference->Position();
    ADD_FAILURE() << "Position did not raise";
  } catch (const EHostError& error) {
    EXPECT_STREQ(error.what(), "Position: the GroupItem has been deleted");
  }
  EXPECT_THROW(reference->Delete(), EHostError);
  EXPECT_THROW(reference->Duplicate(bottom_), EHostError);
  // Members inside it are gone too, also through objects taken before.
  EXPECT_THROW(member->Width(), EHostError);
  EXPECT_THROW(member->Filled(), EHostError);
  EXPECT_THROW(points->Item(1), EHostError);
  // A kind's missing members still say so.
  EXPECT_THROW(reference->PathPoints(), EHostError);
}

TEST_F(DuplicateDeleteTest, ReplacingObjectsByCopiesOfAMaster) {
  // The way a master shape replaces objects: copy, place, delete the object.
  auto master = PathFromText("M 0,0 L 10,0 L 10,10 L 0,10 Z");
  bottom_->Append(master);
  std::vector<std::shared_ptr<TItem>> objects;
  for (double x : {100.0, 200.0, 300.0}) {
    auto object = PathFromText("M 0,0 L 30,0 L 30,20 L 0,20 Z");
    object->SetPosition({x, 50});
    bottom_->Append(object);
    objects.push_back(object);
  }
  for (const auto& object : objects) {
    if (object->ZOrderPosition() == master->ZOrderPosition()) continue;
    TPoint position = object->Position();
    // y grows upwards, so the centre lies below the top edge. The first object, 30 x 20 at {100,
    // 50}, has its centre at {115, 40}, and the 10 x 10 copy goes to {110, 45}.
    double cx = position.x + object->Width() / 2, cy = position.y - object->Height() / 2;
    auto copy = master->Duplicate(document_->ActiveLayer());
    copy->SetPosition({cx - master->Width() / 2, cy + master->Height() / 2});
    // Comes last in the loop, since reading the position or size of a deleted object raises.
    object->Delete();
  }
  // The master and three copies. This holds only if the active layer is the first one added,
  // although top_ was added after it.
  ASSERT_EQ(bottom_->Items().Count(), 4u);
  EXPECT_EQ(bottom_->Items().At(0), master);
  EXPECT_EQ(bottom_->Items().At(3)->Position(), (TPoint{300 + 15 - 5, 50 - 10 + 5}));
}

// Groups nested this deep would overflow the stack if any walk recursed per level.
constexpr int kDeep = 100000;

// Builds from the outside in: `at` is a plain pointer to the current innermost group, which its
// parent keeps alive. The result holds kDeep + 1 groups and one path, kDeep + 2 items in all.
std::shared_ptr<TGroupItem> DeepGroup(std::shared_ptr<TPathItem>& innermost) {
  auto outer = std::make_shared<TGroupItem>();
  TGroupItem* at = outer.get();
  for (int i = 0; i < kDeep; ++i) {
    auto inner = std::make_shared<TGroupItem>();
    at->Append(inner);
    at = inner.get();
  }
  innermost = PathFromText("M 0,0 L 10,5");
  at->Append(innermost);
  return outer;
}

TEST_F(DuplicateDeleteTest, DeeplyNestedGroupsAreHandledWithoutRecursion) {
  std::shared_ptr<TPathItem> innermost;
  auto group = DeepGroup(innermost);
  bottom_->Append(group);
  EXPECT_EQ(group->Width(), 10);
  group->SetPosition({20, 30});
  EXPECT_EQ(innermost->Position(), (TPoint{20, 30}));
  EXPECT_EQ(innermost->Layer(), bottom_.get());
  auto copy = group->Duplicate(top_);
  EXPECT_EQ(copy->Height(), 5);
  std::size_t count = 0;
  document_->ForEachItem([&](TItem&) { ++count; });
  // Original and copy, with nested groups counted as well as the path.
  EXPECT_EQ(count, 2 * (kDeep + 2u));
  group->Delete();
  EXPECT_THROW(innermost->Position(), EHostError);
}

// Letting go of the last reference to the outer group frees the whole chain. The path survives
// because the test holds it, and it must then report itself as removed.
TEST(DeepNesting, ReleasingADeepGroupDoesNotRecurse) {
  std::shared_ptr<TPathItem> innermost;
  auto group = DeepGroup(innermost);
  group.reset();
  EXPECT_TRUE(innermost->IsRemoved());
}

}  // namespace
}  // namespace vexa::document
