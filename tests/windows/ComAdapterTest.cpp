// The host interface's adapters over IDispatch, against document host objects served in
// this process by the fake drawing host's automation side.
#include "host/com/ComObjects.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include "host/com/ComHostClasses.h"
#include "windows/ServedObject.h"
// The document host's colours have members of these names.
#undef RGB
#undef CMYK

#include "host/ClassRegistry.h"
#include "host/HostClassIds.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/Color.h"
#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "host/document/DrawingText.h"

namespace vexa::com {
namespace {

using namespace Illustrator_TLB;

// The two selected paths give the tests selection index 0 (a 100 x 50 rectangle) and index 1 (a
// compound of two sub-paths); the curve stays unselected. The file name is split before "e.ai"
// because a hex escape takes in all hex digits that follow, so "\x9Fe" would read as one oversized
// character.
const char kDrawing[] =
    "file C:\\drawings\\Gr\xC3\xB6\xC3\x9F" "e.ai\n"
    "artboard 0 842 595 0\n"
    "artboard 600 842 1195 0\n"
    "layer Cut\n"
    "path selected fill=255,0,0 : M 0,0 L 100,0 L 100,50 L 0,50 Z\n"
    "compound selected stroke=none : M 200,0 L 260,0 L 260,60 L 200,60 Z | M 210,10 L 220,10 L 220,20 Z\n"
    "path : M 300,300 C 310,300 320,310 320,320\n";

class ComAdapters : public ::testing::Test {
 protected:
  // The drawing is opened before the application is served, so the first ActiveDocument call
  // already finds it. Adopt takes over the reference that serving hands out. The fixture keeps
  // drawing_ and host_ as well, which lets a test check the served side without going through COM.
  void SetUp() override {
    drawing_ = vexa::testing::DrawingFromText(kDrawing);
    host_ = std::make_shared<document::TApplication>();
    host_->Open(drawing_);
    application_ = MakeComApplication(TDispatch::Adopt(vexa::testing::ServeApplication(host_)));
  }
  // The fake host's mode outlives a single test. Without this reset, a failMember or failAll set
  // in one test would make the host refuse calls in the next.
  void TearDown() override { vexa::testing::FakeHostMode() = {}; }

  // Starts again from the application on each call, so the handle reflects the current selection;
  // at() throws when fewer items are selected.
  std::shared_ptr<IPageItem> Selected(std::size_t index) {
    return application_->ActiveDocument()->Selection().at(index);
  }
  // A new RGB colour of the served host, as the host's colour class gives it.
  std::shared_ptr<IColor> NewColor() {
    return MakeComColor(TDispatch::Adopt(
        vexa::testing::ServeColor(std::make_shared<document::THostColor>(document::TColor::RGB(0, 0, 0)))));
  }

  std::shared_ptr<document::TDocument> drawing_;
  std::shared_ptr<document::TApplication> host_;
  std::shared_ptr<IApplication> application_;
};

TEST_F(ComAdapters, TheDocumentIsReadThroughItsTypedMembers) {
  std::shared_ptr<IDocument> document = application_->ActiveDocument();
  ASSERT_TRUE(document);
  EXPECT_EQ(document->aiFS(), "C:\\drawings\\Gr\xC3\xB6\xC3\x9F" "e.ai");
  EXPECT_EQ(document->Selection().size(), 2u);
  EXPECT_EQ(document->xxPO(), (TPoint{0, 0}));
  std::shared_ptr<IArtboards> artboards = document->Artboards();
  EXPECT_EQ(artboards->Count(), 2);
  EXPECT_EQ(artboards->GetActiveArtboardIndex(), 0);
  // Item counts from 1, so Item(2) is the second artboard line, its four numbers in the order they
  // are written there.
  EXPECT_EQ(artboards->Item(2)->ArtboardRect(), (TRect{600, 842, 1195, 0}));
  std::shared_ptr<ILayer> layer = document->ActiveLayer();
  // The rectangle and the curve make two. The compound's own sub-paths are not counted here; the
  // compound shows up once in the next collection.
  EXPECT_EQ(layer->PathItems()->Count(), 2);
  EXPECT_EQ(layer->CompoundPathItems()->Count(), 1);
  application_->Redraw();
  // Asked of the host object itself, which shows that the call arrived and did not end in the
  // adapter.
  EXPECT_EQ(host_->RedrawCount(), 1);
}

TEST_F(ComAdapters, NoOpenDocumentIsAnEmptyHandle) {
  host_->Close();
  // With the application still connected but nothing open, the answer is a null pointer and not an
  // EHostError, so callers have to test the handle before using it.
  EXPECT_FALSE(application_->ActiveDocument());
}

TEST_F(ComAdapters, ItemsAnswerTheirLateBoundMembers) {
  std::shared_ptr<IPageItem> rectangle = Selected(0);
  EXPECT_EQ(rectangle->Typename(), "PathItem");
  EXPECT_EQ(rectangle->PageItemType(), aiPathItem);
  // Position is the top left corner with y growing upwards: the path spans y 0 to 50, which gives
  // (0, 50).
  EXPECT_EQ(rectangle->Position(), (TPoint{0, 50}));
  EXPECT_EQ(rectangle->Width(), 100);
  EXPECT_EQ(rectangle->Height(), 50);
  EXPECT_TRUE(rectangle->Closed());
  EXPECT_FALSE(rectangle->Evenodd());
  // The closing side counts too: 100 + 50 + 100 + 50 = 300.
  EXPECT_EQ(rectangle->Length(), 300);
  EXPECT_EQ(rectangle->ZOrderPosition(), 1);
  EXPECT_TRUE(rectangle->Filled());
  EXPECT_EQ(rectangle->FillColor()->Red(), 255);
  EXPECT_EQ(rectangle->FillColor()->Typename(), "RGBColor");
  std::shared_ptr<IPathPoints> points = rectangle->PathPoints();
  ASSERT_EQ(points->Count(), 4);
  EXPECT_EQ(points->Item(2)->Anchor(), (TPoint{100, 0}));
  // Straight segments have no handles of their own, so the direction point lies on its anchor.
  EXPECT_EQ(points->Item(2)->LeftDirection(), (TPoint{100, 0}));
  EXPECT_EQ(points->Item(2)->PointType(), aiCorner);

  std::shared_ptr<IPageItem> compound = Selected(1);
  EXPECT_EQ(compound->PageItemType(), aiCompoundPathItem);
  EXPECT_FALSE(compound->Stroked());
  ASSERT_EQ(compound->PathItems()->Count(), 2);
  // The second sub-path, from x 210 to x 220.
  EXPECT_EQ(compound->PathItems()->Item(2)->Width(), 10);
}

TEST_F(ComAdapters, HandlesFromTwoCallsToOneItemAreTheSameObject) {
  // Each read of the selection gives new adapters; the host object behind them is one.
  const std::shared_ptr<IPageItem> first = Selected(0);
  const std::shared_ptr<IPageItem> again = Selected(0);
  // Compares the pointers: the two adapters differ, so identity has to be asked through
  // IsSameObject and not with ==.
  ASSERT_NE(first, again);
  EXPECT_TRUE(first->IsSameObject(*again));
  EXPECT_FALSE(first->IsSameObject(*Selected(1)));
  EXPECT_FALSE(first->IsSameObject(*application_));
  // A copy is an object of its own.
  const std::shared_ptr<IPageItem> copy = first->Duplicate(application_->ActiveDocument()->ActiveLayer());
  EXPECT_FALSE(copy->IsSameObject(*first));
}

TEST_F(ComAdapters, WritesAndCallsChangeTheServedDocument) {
  std::shared_ptr<IPageItem> rectangle = Selected(0);
  // The order matters for the check below: the width is set after the position, and the top left
  // corner is still (10, 70), so resizing keeps that corner in place.
  rectangle->SetPosition({10, 70});
  rectangle->SetWidth(50);
  rectangle->SetFilled(false);
  rectangle->SetStrokeWidth(2.5);
  // A colour has to come from the host that receives it; one made outside is refused, as the host
  // error test shows.
  std::shared_ptr<IColor> color = NewColor();
  color->SetRed(12);
  color->SetGreen(34);
  color->SetBlue(56);
  rectangle->SetStrokeColor(color);

  // Read from the document behind the host, not through the adapters, so a value merely remembered
  // by an adapter would not pass.
  std::shared_ptr<IPageItem> served = drawing_->SelectedItems().at(0);
  EXPECT_EQ(served->Position(), (TPoint{10, 70}));
  EXPECT_EQ(served->Width(), 50);
  EXPECT_FALSE(served->Filled());
  EXPECT_EQ(served->StrokeWidth(), 2.5);
  EXPECT_EQ(served->StrokeColor()->Green(), 34);

  std::shared_ptr<ILayer> layer = application_->ActiveDocument()->ActiveLayer();
  std::shared_ptr<IPageItem> box = layer->PathItems()->Rectangle(100, 0, 40, 20, false);
  EXPECT_EQ(box->Width(), 40);
  std::shared_ptr<IPageItem> line = layer->PathItems()->Add();
  // Add gives a path without the wanted shape; this call then sets its points, here three.
  line->SetEntirePath({{0, 0}, {5, 5}, {10, 0}});
  EXPECT_EQ(line->PathPoints()->Count(), 3);
  std::shared_ptr<IPageItem> ring = layer->PathItems()->Ellipse(10, 0, 10, 10, false);
  EXPECT_EQ(ring->PathPoints()->Count(), 4);
  std::shared_ptr<IPageItem> copy = rectangle->Duplicate(layer);
  EXPECT_EQ(copy->Width(), 50);
  // Three items from the drawing plus the rectangle, the line, the ellipse and the copy make
  // seven.
  EXPECT_EQ(drawing_->Layers().at(0)->Items().Count(), 3u + 4u);
  copy->Delete();
  layer->CompoundPathItems()->Add();
  // Still seven: deleting the copy takes one away and the new compound path adds one.
  EXPECT_EQ(drawing_->Layers().at(0)->Items().Count(), 3u + 4u);
}

TEST_F(ComAdapters, MissingMembersAndHostErrorsArriveAsHostErrors) {
  std::shared_ptr<IPageItem> rectangle = Selected(0);
  struct TCase {
    const char* name;
    std::function<void()> call;
    std::string message;
  };
  // The member name appears twice where the adapter puts it before a host description that already
  // starts with it; the code at the end is the host's E_FAIL. The foreign colour has one name and
  // no code, since no host result stands behind that refusal.
  const TCase cases[] = {
      {"a member the item's kind lacks", [&] { rectangle->PageItems(); },
       "PageItems: PageItems: PathItem has no such member (0x80004005)"},
      {"an index out of range", [&] { rectangle->PathPoints()->Item(9); },
       "Item: Item: PathPoints has no item 9 (it has 4) (0x80004005)"},
      {"a colour of another host", [&] { rectangle->SetFillColor(std::make_shared<document::THostColor>(document::TColor::RGB(1, 2, 3))); },
       "FillColor: the object is not one of this host"},
      {"a value the host refuses", [&] { rectangle->SetWidth(-1); },
       "Width: Width: -1 is not a size (0x80004005)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      // Reached when the call returns normally. An exception of another type is not caught here
      // and fails the test by escaping.
      ADD_FAILURE() << "no error";
    } catch (const EHostError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The name is given in lower case and still matches Width. Height keeps answering, so one
  // failing member does not spoil the handle.
  vexa::testing::FakeHostMode().failMember = "width";
  EXPECT_THROW(rectangle->Width(), EHostError);
  EXPECT_EQ(rectangle->Height(), 50);
}

TEST_F(ComAdapters, CreateAICountsTheSelectionThroughTheAdapters) {
  ClassRegistry::Clear();
  IllustratorTLB::Initialization();
  // The factory hands out the fixture's adapter and captures this, so the registry must be cleared
  // before the fixture is destroyed.
  ClassRegistry::Register(HostClassIds().Application, [this] { return application_; });
  IllustratorTLB::cAI state = IllustratorTLB::CreateAI();
  EXPECT_TRUE(state.DocumentCreated);
  // The compound path counts as one shape, whatever the number of its sub-paths.
  EXPECT_EQ(state.ShapeCount, 2u);

  // A host that refuses every member: connected, but no document to work on.
  vexa::testing::FakeHostMode().failAll = true;
  state = IllustratorTLB::CreateAI();
  EXPECT_TRUE(state.aiCreated);
  EXPECT_FALSE(state.DocumentCreated);
  EXPECT_EQ(state.ShapeCount, 0u);
  // Both steps undo the setup above, so no factory that points into this fixture is left for a
  // later test.
  IllustratorTLB::Finalization();
  ClassRegistry::Clear();
}

TEST(ComHostClasses, CreationUsesTheCallersComAndSaysWhyItFailed) {
  ClassRegistry::Clear();
  // Registering works before COM is initialised, because an object is created later, when
  // CoApplication or CoRGBColor asks for it.
  RegisterComHostClasses();
  // The library never initialises COM: without the host's apartment nothing is created.
  try {
    CoApplication();
    ADD_FAILURE() << "created without COM";
  } catch (const EHostError& e) {
    // 0x800401F0 is CO_E_NOTINITIALIZED. This step needs a thread on which COM has not been
    // initialised yet, so it has to come before CoInitializeEx.
    EXPECT_NE(std::string(e.what()).find("(0x800401F0)"), std::string::npos) << e.what();
  }
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  // No drawing host is registered in this prefix.
  for (auto create : {+[] { CoApplication(); }, +[] { CoRGBColor(); }}) {
    try {
      create();
      ADD_FAILURE() << "created an unregistered class";
    } catch (const EHostError& e) {
      EXPECT_NE(std::string(e.what()).find("class not registered (0x80040154)"), std::string::npos) << e.what();
    }
  }
  // Balances the successful CoInitializeEx above, leaving the thread without COM as the test found
  // it.
  CoUninitialize();
  ClassRegistry::Clear();
}

}  // namespace
}  // namespace vexa::com
