// The interface's defaults: a member an object does not have raises a host error that
// names the member and the object's kind, so that a fake host needs only what it uses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/Illustrator_TLB.h"

namespace vexa::Illustrator_TLB {
namespace {

// Runs `call` and compares the whole error text, built as member, kind, fixed ending: "Length:
// GroupItem has no such member". A call that returns normally is a failure as well, and any other
// exception type passes through to the test framework.
void ExpectNoMember(const std::string& member, const std::string& typeName,
                    const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << member << " did not raise";
  } catch (const EHostError& error) {
    EXPECT_EQ(std::string(error.what()), member + ": " + typeName + " has no such member");
  }
}

TEST(Illustrator_TLB, PageItemMembersRaiseUnlessTheKindHasThem) {
  // Overrides nothing but the kind's name, so every call below reaches the interface's default. It
  // could not be instantiated if another member were pure virtual.
  struct TFakeGroup : IPageItem {
    std::string Typename() override { return "GroupItem"; }
  } item;
  // Pairs the name expected in the error with a call that should raise it. A property is reported
  // by its bare name whether it is read or written, so SetFilled gives "Filled" and SetHeight
  // gives "Height", while SetEntirePath is a method and keeps its full name. Null and empty
  // arguments will do, as the expected error concerns the member and not its arguments.
  const std::pair<std::string, std::function<void()>> members[] = {
      {"PageItemType", [&] { item.PageItemType(); }},
      {"PageItems", [&] { item.PageItems(); }},
      {"PathItems", [&] { item.PathItems(); }},
      {"PathPoints", [&] { item.PathPoints(); }},
      {"Length", [&] { item.Length(); }},
      {"Closed", [&] { item.Closed(); }},
      {"Evenodd", [&] { item.Evenodd(); }},
      {"SetEntirePath", [&] { item.SetEntirePath({}); }},
      {"Filled", [&] { item.SetFilled(true); }},
      {"Stroked", [&] { item.Stroked(); }},
      {"FillColor", [&] { item.FillColor(); }},
      {"StrokeColor", [&] { item.SetStrokeColor(nullptr); }},
      {"StrokeWidth", [&] { item.SetStrokeWidth(1); }},
      {"Position", [&] { item.SetPosition({}); }},
      {"Width", [&] { item.Width(); }},
      {"Height", [&] { item.SetHeight(1); }},
      {"ZOrderPosition", [&] { item.ZOrderPosition(); }},
      {"Duplicate", [&] { item.Duplicate(nullptr); }},
      {"Delete", [&] { item.Delete(); }},
  };
  // The kind in the message comes from the fake's own Typename.
  for (const auto& [member, call] : members) ExpectNoMember(member, "GroupItem", call);
}

TEST(Illustrator_TLB, OtherObjectsRaiseWithTheirDefaultKind) {
  // These fakes are empty, so the kind in each message is the interface's default, not the name of
  // the local struct: TPathItems reports "PathItems".
  struct TApplication : IApplication {
  } application;
  struct TDocument : IDocument {
  } document;
  struct TArtboards : IArtboards {
  } artboards;
  struct TLayer : ILayer {
  } layer;
  struct TPathItems : IPathItems {
  } pathItems;
  struct TPathPoint : IPathPoint {
  } point;
  struct TColor : IColor {
  } color;
  ExpectNoMember("ActiveDocument", "Application", [&] { application.ActiveDocument(); });
  ExpectNoMember("Redraw", "Application", [&] { application.Redraw(); });
  ExpectNoMember("Selection", "Document", [&] { document.Selection(); });
  ExpectNoMember("aiFS", "Document", [&] { document.aiFS(); });
  ExpectNoMember("xxPO", "Document", [&] { document.xxPO(); });
  ExpectNoMember("GetActiveArtboardIndex", "Artboards",
                 [&] { artboards.GetActiveArtboardIndex(); });
  ExpectNoMember("CompoundPathItems", "Layer", [&] { layer.CompoundPathItems(); });
  ExpectNoMember("Rectangle", "PathItems", [&] { pathItems.Rectangle(0, 0, 1, 1, false); });
  ExpectNoMember("Ellipse", "PathItems", [&] { pathItems.Ellipse(0, 0, 1, 1, false); });
  ExpectNoMember("RightDirection", "PathPoint", [&] { point.RightDirection(); });
  ExpectNoMember("Cyan", "Color", [&] { color.Cyan(); });
  // A setter again reports the property's name, without "Set".
  ExpectNoMember("Blue", "Color", [&] { color.SetBlue(0); });
}

}  // namespace
}  // namespace vexa::Illustrator_TLB
