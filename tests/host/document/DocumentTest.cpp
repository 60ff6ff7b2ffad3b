/*
 * Checks the document as the owner of artboards, layers, items and the selection, and the
 * application that holds the open document. Items get their place through Append on a layer or
 * group, and that chain of containers decides whether they can be selected, how their stacking
 * position is counted and in which order a walk meets them. Deleting an item or letting the
 * document go breaks the chain, and the tests follow what items and selection report after that.
 */
#include <gtest/gtest.h>

#include "host/document/Application.h"
#include "host/document/BoxItem.h"
#include "host/document/Document.h"
#include "host/document/GroupItem.h"
#include "host/document/Layer.h"
#include "host/document/PathText.h"

namespace vexa::document {
namespace {

using Illustrator_TLB::EHostError;
using testing::PathFromText;

// The two ways of counting meet here: active index 1 is the artboard that Item(2) returns. With
// two artboards, Item takes 1 and 2 while the active index takes 0 and 1, so the value 2 is right
// for one and refused by the other.
TEST(Document, ArtboardsCountFromOneAndTheActiveIndexFromZero) {
  auto document = std::make_shared<TDocument>("c:\\work\\sign.svg");
  document->AddArtboard({0, 842, 595, 0});
  document->AddArtboard({600, 500, 900, 100});
  document->SetActiveArtboardIndex(1);
  auto artboards = document->Artboards();
  EXPECT_EQ(artboards->Count(), 2);
  EXPECT_EQ(artboards->GetActiveArtboardIndex(), 1);
  EXPECT_EQ(artboards->Item(2)->ArtboardRect(), (TRect{600, 500, 900, 100}));
  EXPECT_EQ(artboards->Item(1)->ArtboardRect(), (TRect{0, 842, 595, 0}));
  EXPECT_THROW(artboards->Item(0), EHostError);
  EXPECT_THROW(artboards->Item(3), EHostError);
  EXPECT_THROW(document->SetActiveArtboardIndex(2), EHostError);
  EXPECT_EQ(document->aiFS(), "c:\\work\\sign.svg");
  EXPECT_EQ(document->xxPO(), (TPoint{0, 0}));
}

TEST(Document, FirstLayerIsActiveUntilAnotherIsChosen) {
  auto document = std::make_shared<TDocument>();
  // Without layers there is no active one, and asking for it throws instead of returning null.
  EXPECT_THROW(document->ActiveLayer(), EHostError);
  auto bottom = document->AddLayer("Layer 1");
  auto top = document->AddLayer("Cut");
  // Adding a second layer does not make it the active one; only an explicit choice does.
  EXPECT_EQ(document->ActiveLayer(), bottom);
  document->SetActiveLayerIndex(1);
  EXPECT_EQ(document->ActiveLayer(), top);
  EXPECT_EQ(top->Name(), "Cut");
  EXPECT_EQ(top->Document(), document.get());
  EXPECT_THROW(document->SetActiveLayerIndex(2), EHostError);
}

// The items are stacked a, b, c but selected c, a, b, so a selection returned in stacking order
// would fail.
TEST(Document, SelectionKeepsSelectionOrderAndDropsDeletedItems) {
  auto document = std::make_shared<TDocument>();
  auto layer = document->AddLayer("Layer 1");
  auto a = PathFromText("M 0,0 L 1,1");
  auto b = PathFromText("M 0,0 L 2,2");
  auto c = PathFromText("M 0,0 L 3,3");
  for (const auto& item : {a, b, c}) layer->Append(item);
  document->Select(c);
  document->Select(a);
  document->Select(b);
  // The repeated selection does not move the item to the end either: it keeps its second place.
  document->Select(a);  // already selected: no second entry
  auto selection = document->Selection();
  ASSERT_EQ(selection.size(), 3u);
  EXPECT_EQ(selection[0], c);
  EXPECT_EQ(selection[1], a);
  EXPECT_EQ(selection[2], b);

  // Deletion alone takes the item out of the selection, and the others close up in their former
  // order.
  a->Delete();
  selection = document->Selection();
  ASSERT_EQ(selection.size(), 2u);
  EXPECT_EQ(selection[0], c);
  EXPECT_EQ(selection[1], b);

  document->ClearSelection();
  EXPECT_TRUE(document->Selection().empty());
  document->Select(b);
  EXPECT_EQ(document->SelectedItems().size(), 1u);
}

// Three different refusals: an item of another document, an item that is in no container, and
// null.
TEST(Document, OnlyItemsOfTheDocumentCanBeSelected) {
  auto document = std::make_shared<TDocument>();
  auto other = std::make_shared<TDocument>();
  auto foreign = PathFromText("M 0,0 L 1,1");
  other->AddLayer("Layer 1")->Append(foreign);
  EXPECT_THROW(document->Select(foreign), EHostError);
  EXPECT_THROW(document->Select(PathFromText("M 0,0 L 1,1")), EHostError);
  EXPECT_THROW(document->Select(nullptr), EHostError);
}

TEST(Document, MembersOfGroupsCanBeSelected) {
  auto document = std::make_shared<TDocument>();
  auto group = std::make_shared<TGroupItem>();
  auto member = PathFromText("M 0,0 L 1,1");
  // The member is put in the group before the group is in the document. It belongs to the document
  // through the group, however deep it lies.
  group->Append(member);
  document->AddLayer("Layer 1")->Append(group);
  document->Select(member);
  ASSERT_EQ(document->Selection().size(), 1u);
  EXPECT_EQ(document->Selection()[0], member);
}

// A group counts as one sibling however many members it has, so p2 directly above it has position
// 3.
TEST(Document, ZOrderPositionCountsSiblingsFromTheBottom) {
  auto document = std::make_shared<TDocument>();
  auto first = document->AddLayer("Layer 1");
  auto second = document->AddLayer("Layer 2");
  auto group = std::make_shared<TGroupItem>();
  auto p1 = PathFromText("M 0,0 L 1,1");
  auto p2 = PathFromText("M 0,0 L 1,1");
  auto p3 = PathFromText("M 0,0 L 1,1");
  auto inGroup1 = PathFromText("M 0,0 L 1,1");
  auto inGroup2 = PathFromText("M 0,0 L 1,1");
  auto otherLayer = PathFromText("M 0,0 L 1,1");
  first->Append(p1);
  first->Append(group);
  first->Append(p2);
  first->Append(p3);
  group->Append(inGroup1);
  group->Append(inGroup2);
  second->Append(otherLayer);

  EXPECT_EQ(p1->ZOrderPosition(), 1);
  EXPECT_EQ(group->ZOrderPosition(), 2);
  EXPECT_EQ(p2->ZOrderPosition(), 3);
  EXPECT_EQ(p3->ZOrderPosition(), 4);
  // Other containers count on their own, so their numbers repeat.
  EXPECT_EQ(inGroup1->ZOrderPosition(), 1);
  EXPECT_EQ(inGroup2->ZOrderPosition(), 2);
  EXPECT_EQ(otherLayer->ZOrderPosition(), p1->ZOrderPosition());

  // Positions are not lasting identifiers. Deleting the group closes the gap, so p2 goes from 3 to
  // 2 and p3 from 4 to 3, and a path appended then gets 4 again.
  group->Delete();
  EXPECT_EQ(p2->ZOrderPosition(), 2);
  EXPECT_EQ(p3->ZOrderPosition(), 3);
  auto top = PathFromText("M 0,0 L 1,1");
  first->Append(top);
  EXPECT_EQ(top->ZOrderPosition(), 4);
}

TEST(Document, ItemsCannotBePutInTwoPlacesOrInsideThemselves) {
  auto document = std::make_shared<TDocument>();
  auto layer = document->AddLayer("Layer 1");
  auto outer = std::make_shared<TGroupItem>();
  auto inner = std::make_shared<TGroupItem>();
  outer->Append(inner);
  layer->Append(outer);
  // inner already has its place in outer, and an item can have one container at a time.
  EXPECT_THROW(layer->Append(inner), EHostError);
  // This would close a circle of containers that a walk over the members could never leave.
  EXPECT_THROW(inner->Append(outer), EHostError);
  auto self = std::make_shared<TGroupItem>();
  // This group is in no container yet, so only the rule against holding itself can refuse it.
  EXPECT_THROW(self->Append(self), EHostError);
  EXPECT_THROW(layer->Append(nullptr), EHostError);
}

// A group is visited before its members, and a layer is finished before the one above it starts.
// The comparison is by address, so it proves that the very same items are met, not equal ones.
TEST(Document, ForEachItemWalksLayersAndMembersInStackingOrder) {
  auto document = std::make_shared<TDocument>();
  auto first = document->AddLayer("Layer 1");
  auto second = document->AddLayer("Layer 2");
  auto group = std::make_shared<TGroupItem>();
  auto a = PathFromText("M 0,0 L 1,1");
  auto b = std::make_shared<TBoxItem>(Illustrator_TLB::aiTextFrame, TRect{0, 1, 1, 0});
  auto c = PathFromText("M 0,0 L 1,1");
  group->Append(a);
  group->Append(b);
  first->Append(group);
  second->Append(c);
  std::vector<TItem*> seen;
  document->ForEachItem([&](TItem& item) { seen.push_back(&item); });
  EXPECT_EQ(seen, (std::vector<TItem*>{group.get(), a.get(), b.get(), c.get()}));
}

// The inner block holds the only reference to the document, while the path lives on through the
// test's own pointer. Afterwards the path must report no container instead of a dangling one, and
// using it throws as for a deleted item.
TEST(Document, ItemsOutlivingTheirDocumentCountAsRemoved) {
  auto path = PathFromText("M 0,0 L 1,1");
  {
    auto document = std::make_shared<TDocument>();
    document->AddLayer("Layer 1")->Append(path);
    EXPECT_EQ(path->Document(), document.get());
  }
  EXPECT_TRUE(path->IsRemoved());
  EXPECT_EQ(path->Container(), nullptr);
  EXPECT_THROW(path->Position(), EHostError);
}

// Having no open document is a normal state and gives null, unlike a missing active layer, which
// throws.
TEST(Application, ActiveDocumentIsTheOpenOneOrNone) {
  TApplication application;
  EXPECT_EQ(application.ActiveDocument(), nullptr);
  auto document = std::make_shared<TDocument>();
  application.Open(document);
  EXPECT_EQ(application.ActiveDocument(), document);
  application.Redraw();
  application.Redraw();
  EXPECT_EQ(application.RedrawCount(), 2);
  application.Close();
  EXPECT_EQ(application.ActiveDocument(), nullptr);
}

}  // namespace
}  // namespace vexa::document
