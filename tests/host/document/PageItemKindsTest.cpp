// Which host members each page item type has: the others raise as a late-bound call on
// a member the object lacks would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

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

using TCall = std::function<void(IPageItem&)>;

// One call for each host member, keyed by name. The key must be the exact name the host uses, as
// the test builds the expected error text from it. Where an entry reads and writes a property, the
// read is evaluated first, so on a type lacking the member it is the getter that raises.
const std::map<std::string, TCall>& Members() {
  static const std::map<std::string, TCall> members = {
      {"PageItems", [](IPageItem& i) { i.PageItems(); }},
      {"PathItems", [](IPageItem& i) { i.PathItems(); }},
      {"PathPoints", [](IPageItem& i) { i.PathPoints(); }},
      {"Length", [](IPageItem& i) { i.Length(); }},
      {"Closed", [](IPageItem& i) { i.Closed(); }},
      {"Evenodd", [](IPageItem& i) { i.Evenodd(); }},
      {"SetEntirePath",
       [](IPageItem& i) {
         // Two finite points, so a path accepts them. Entries later in name order, such as Width,
         // then see this new geometry, because the calls for one type share an item.
         i.SetEntirePath({{0, 0}, {1, 1}});
       }},
      {"Filled", [](IPageItem& i) { i.SetFilled(!i.Filled()); }},
      {"Stroked", [](IPageItem& i) { i.SetStroked(!i.Stroked()); }},
      {"FillColor", [](IPageItem& i) { i.SetFillColor(i.FillColor()); }},
      {"StrokeColor", [](IPageItem& i) { i.SetStrokeColor(i.StrokeColor()); }},
      {"StrokeWidth", [](IPageItem& i) { i.SetStrokeWidth(i.StrokeWidth() + 1); }},
      {"Position", [](IPageItem& i) { i.SetPosition(i.Position()); }},
      {"Width", [](IPageItem& i) { i.SetWidth(i.Width()); }},
      {"Height", [](IPageItem& i) { i.SetHeight(i.Height()); }},
      {"ZOrderPosition", [](IPageItem& i) { i.ZOrderPosition(); }},
      {"PageItemType", [](IPageItem& i) { i.PageItemType(); }},
  };
  return members;
}

// One row of the expectation table. typeName is compared with Typename() and also appears in the
// error text.
struct TKind {
  std::int32_t type;
  std::string typeName;
  std::vector<std::string> own;  // members beyond those every item has
};

// Path items and compound path items have these; the other types in the table must raise for them.
const std::vector<std::string> kStyle = {"Filled", "Stroked", "FillColor", "StrokeColor",
                                         "StrokeWidth"};
const std::vector<std::string> kEveryItem = {"Position", "Width", "Height", "ZOrderPosition",
                                             "PageItemType"};

// Takes the first list by value, so the shared constants passed in are not altered.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Gives an item 10 x 10 in size for any type in the table. The group and the compound need a
// member for that, as they have no extent of their own. A type without a case goes to TBoxItem,
// which raises if it cannot hold it.
std::shared_ptr<TItem> MakeItem(std::int32_t type) {
  switch (type) {
    case aiPathItem:
      return PathFromText("M 0,0 L 10,10");
    case aiGroupItem: {
      auto group = std::make_shared<TGroupItem>();
      group->Append(PathFromText("M 0,0 L 10,10"));
      return group;
    }
    case aiCompoundPathItem: {
      auto compound = std::make_shared<TCompoundPathItem>();
      compound->Append(PathFromText("M 0,0 L 10,10"));
      return compound;
    }
    default:
      return std::make_shared<TBoxItem>(type, TRect{0, 10, 10, 0});
  }
}

TEST(PageItemKinds, EachTypeHasItsMembersAndRaisesForTheOthers) {
  const std::vector<TKind> kinds = {
      {aiCompoundPathItem, "CompoundPathItem", Join({"PathItems"}, kStyle)},
      {aiGraphItem, "GraphItem", {}},
      {aiGroupItem, "GroupItem", {"PageItems"}},
      {aiMeshItem, "MeshItem", {}},
      {aiPathItem, "PathItem",
       Join({"PathPoints", "Length", "Closed", "Evenodd", "SetEntirePath"}, kStyle)},
      {aiPlacedItem, "PlacedItem", {}},
      {aiPluginItem, "PluginItem", {}},
      {aiRasterItem, "RasterItem", {}},
      {aiSymbolItem, "SymbolItem", {}},
      {aiTextFrame, "TextFrame", {}},
      {aiLegacyTextItem, "LegacyTextItem", {}},
      {aiNonNativeItem, "NonNativeItem", {}},
  };
  for (const TKind& kind : kinds) {
    // Belongs to no layer or group, so ZOrderPosition has to work on a loose item as well.
    std::shared_ptr<TItem> item = MakeItem(kind.type);
    EXPECT_EQ(item->PageItemType(), kind.type);
    EXPECT_EQ(item->Typename(), kind.typeName);
    // For a GroupItem this gives PageItems and the five common members: 6 of the 17 calls must
    // succeed and the other 11 must raise. A PathItem lacks just PageItems and PathItems.
    std::vector<std::string> has = Join(kind.own, kEveryItem);
    for (const auto& [name, call] : Members()) {
      bool expected = std::find(has.begin(), has.end(), name) != has.end();
      if (expected) {
        EXPECT_NO_THROW(call(*item)) << kind.typeName << "." << name;
      } else {
        try {
          call(*item);
          ADD_FAILURE() << kind.typeName << "." << name << " did not raise";
        } catch (const EHostError& error) {
          // Compares the whole text, so an error raised for another reason, such as a bad value,
          // does not pass as a missing member.
          EXPECT_EQ(std::string(error.what()), name + ": " + kind.typeName + " has no such member");
        }
      }
    }
  }
}

TEST(PageItemKinds, OnlyNonPathTypesAreKeptAsBounds) {
  // The three named types have classes of their own and cannot be reduced to a box; 0 and 13 lie
  // outside the types accepted.
  for (std::int32_t type : {0, aiCompoundPathItem, aiGroupItem, aiPathItem, 13}) {
    EXPECT_THROW(TBoxItem(type, TRect{}), EHostError) << type;
  }
  // The type is fine here; the NaN in the bounds is what gets refused.
  EXPECT_THROW(TBoxItem(aiTextFrame, TRect{0, std::nan(""), 1, 0}), EHostError);
}

TEST(PageItemKinds, BoxItemKeepsItsBoundsInOrder) {
  TBoxItem text(aiTextFrame, TRect{10, 0, 2, 5});  // given right-to-left, bottom-up
  // The corners are sorted when stored: left 10 and right 2 change places, as do top 0 and bottom
  // 5. Without that, width and height would come out as -8 and -5.
  EXPECT_EQ(text.StoredBounds(), (TRect{2, 5, 10, 0}));
  EXPECT_EQ(text.Position(), (TPoint{2, 5}));
  EXPECT_EQ(text.Width(), 8);
  EXPECT_EQ(text.Height(), 5);
}

}  // namespace
}  // namespace vexa::document
