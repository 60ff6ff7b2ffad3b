/*
 * Checks the unit conversion from points to millimetres and the connection to the drawing host.
 * CreateAI makes the application through the class registry on the first call, keeps it in the
 * global `ai`, and returns a fresh cAI telling whether an application and a document are there and
 * how much is selected. Host errors on the way do not escape; they show as false flags and a zero
 * count. Initialization and Finalization bracket each fixture test, because `ai` and `aiIsCreated`
 * outlive a single call.
 */
#include <gtest/gtest.h>

#include <bit>

#include "host/ClassRegistry.h"
#include "host/HostClassIds.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/BoxItem.h"
#include "host/document/Color.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"

namespace vexa::IllustratorTLB {
namespace {

using namespace Illustrator_TLB;

// Gives each test an empty registry and an unconnected module. Finalization comes first in
// TearDown, to let go of the application before its factory is dropped.
class CreateAITest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClassRegistry::Clear();
    Initialization();
  }
  void TearDown() override {
    Finalization();
    ClassRegistry::Clear();
  }

  // Registers a factory for the application class that counts its calls.
  void RegisterApplication(std::shared_ptr<IApplication> application) {
    // The lambda keeps `this` and a reference to the application, so it must not outlive the
    // fixture; TearDown clears it from the registry in time.
    ClassRegistry::Register(HostClassIds().Application, [this, application] {
      ++creations_;
      return application;
    });
  }

  // A document host with an open document whose layer holds `count` items, all selected.
  std::shared_ptr<document::TApplication> HostWithSelection(int count) {
    // With a count of 0 there is still an open document with a layer, so DocumentCreated is true
    // while nothing is selected.
    auto application = std::make_shared<document::TApplication>();
    auto doc = std::make_shared<document::TDocument>("c:\\work\\sign.svg");
    auto layer = doc->AddLayer("Layer 1");
    for (int i = 0; i < count; ++i) {
      auto item = std::make_shared<document::TBoxItem>(aiTextFrame, TRect{0, 1, 1, 0});
      layer->Append(item);
      doc->Select(item);
    }
    application->Open(doc);
    RegisterApplication(application);
    return application;
  }

  // Counts factory runs, not CreateAI calls: it stays at 1 while the connection is reused.
  int creations_ = 0;
};

TEST(PSP, IsTheSystemsMillimetresPerPointToTheBit) {
  // Compared by bit pattern, because a constant off by one unit in the last place would change
  // converted figures and still pass the tolerance below.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(PSP), 0x3FD693E93E93E93FULL);
  // An inch is 72 points or 25.4 mm.
  EXPECT_NEAR(PSP * 72, 25.4, 1e-14);
}

TEST(PointsToMm, GivesMillimetresDrawnExactlyBackExactly) {
  // A millimetre document's host speaks points: 200 mm is 200 * 72 / 25.4 pt, which
  // times PSP is 199.99999999999997.
  ASSERT_NE(200 * 72 / 25.4 * PSP, 200);
  // The plain product would miss 200 by a few units in the last place, so PointsToMm has to settle
  // on the short decimal next to it.
  EXPECT_EQ(PointsToMm(200 * 72 / 25.4), 200);
  EXPECT_EQ(PointsToMm(12.5 * 72 / 25.4), 12.5);
  // A point is no short decimal of millimetres.
  EXPECT_EQ(PointsToMm(1), PSP);
  // Where no short decimal lies that close, the product comes back unrounded, for negative lengths
  // too.
  EXPECT_EQ(PointsToMm(-3), -3 * PSP);
}

TEST_F(CreateAITest, FirstCallConnectsOnceAndLaterCallsReuseTheObject) {
  auto application = HostWithSelection(1);
  cAI first = CreateAI();
  EXPECT_TRUE(first.aiCreated);
  EXPECT_TRUE(aiIsCreated);
  EXPECT_EQ(ai, application);
  cAI second = CreateAI();
  EXPECT_TRUE(second.aiCreated);
  EXPECT_EQ(creations_, 1);
  EXPECT_EQ(ai, application);
}

TEST_F(CreateAITest, FailedConnectionIsRetriedOnTheNextCall) {
  auto application = std::make_shared<document::TApplication>();
  ClassRegistry::Register(HostClassIds().Application,
                          [this, application]() -> std::shared_ptr<IHostObject> {
                            // Only the first run throws. The failure must leave `ai` null and
                            // `aiIsCreated` false, or the second call would take the connection as
                            // made and never run the factory again.
                            if (++creations_ == 1) throw EHostError("server busy");
                            return application;
                          });
  cAI first = CreateAI();
  EXPECT_FALSE(first.aiCreated);
  EXPECT_FALSE(first.DocumentCreated);
  EXPECT_FALSE(aiIsCreated);
  EXPECT_EQ(ai, nullptr);
  cAI second = CreateAI();
  EXPECT_TRUE(second.aiCreated);
  EXPECT_TRUE(aiIsCreated);
  EXPECT_EQ(creations_, 2);
}

TEST_F(CreateAITest, NoHostAtAllReportsNothing) {
  // No class registered, then a class whose object is no application.
  cAI state = CreateAI();
  EXPECT_FALSE(state.aiCreated);
  // Creation succeeds here, but a colour does not answer to IApplication, so this must count as no
  // connection.
  ClassRegistry::Register(HostClassIds().Application, [] {
    return std::make_shared<document::THostColor>(document::TColor::None());
  });
  state = CreateAI();
  EXPECT_FALSE(state.aiCreated);
  EXPECT_FALSE(state.DocumentCreated);
  EXPECT_FALSE(state.ShapeSelected);
  EXPECT_EQ(state.ShapeCount, 0u);
}

TEST_F(CreateAITest, NoOpenDocument) {
  RegisterApplication(std::make_shared<document::TApplication>());
  cAI state = CreateAI();
  EXPECT_TRUE(state.aiCreated);
  EXPECT_FALSE(state.DocumentCreated);
  EXPECT_FALSE(state.ShapeSelected);
  EXPECT_EQ(state.ShapeCount, 0u);
}

TEST_F(CreateAITest, SelectionCounts) {
  struct Case {
    int selected;
    std::uint32_t count;
    bool shapeSelected;
  };
  // 65,536 would read as 0 in a 16-bit count.
  const Case cases[] = {{0, 0, false}, {3, 3, true}, {65535, 65535, true}, {65536, 65536, true}};
  // Each case needs a new connection: CreateAI reuses a connected application, and would go on
  // reading the previous case's selection.
  for (const Case& c : cases) {
    ClassRegistry::Clear();
    Initialization();
    // The returned pointer can be dropped, since the registered factory keeps the application
    // alive.
    HostWithSelection(c.selected);
    cAI state = CreateAI();
    EXPECT_TRUE(state.aiCreated) << c.selected;
    EXPECT_TRUE(state.DocumentCreated) << c.selected;
    EXPECT_EQ(state.ShapeCount, c.count) << c.selected;
    EXPECT_EQ(state.ShapeSelected, c.shapeSelected) << c.selected;
  }
}

TEST_F(CreateAITest, StateIsReadAfreshOnEveryCall) {
  // One connection serves all three calls; only the document and its selection are read again, so
  // the count goes from 2 to 0 and then the document is gone.
  auto application = HostWithSelection(2);
  EXPECT_EQ(CreateAI().ShapeCount, 2u);
  application->Document()->ClearSelection();
  EXPECT_EQ(CreateAI().ShapeCount, 0u);
  application->Close();
  EXPECT_FALSE(CreateAI().DocumentCreated);
}

TEST_F(CreateAITest, HostErrorWhileAskingForTheDocumentCountsAsNoDocument) {
  struct TFailingApplication : IApplication {
    std::shared_ptr<IDocument> ActiveDocument() override { throw EHostError("no document"); }
  };
  RegisterApplication(std::make_shared<TFailingApplication>());
  cAI state = CreateAI();
  // The application was made before ActiveDocument threw, so it still counts as connected.
  EXPECT_TRUE(state.aiCreated);
  EXPECT_FALSE(state.DocumentCreated);
  EXPECT_FALSE(state.ShapeSelected);
  EXPECT_EQ(state.ShapeCount, 0u);
}

TEST_F(CreateAITest, FailingSelectionReadCountsAsNothingSelected) {
  struct TDocumentWithoutSelection : IDocument {};  // Selection raises
  struct TApplicationWith : IApplication {
    std::shared_ptr<IDocument> ActiveDocument() override {
      return std::make_shared<TDocumentWithoutSelection>();
    }
  };
  RegisterApplication(std::make_shared<TApplicationWith>());
  cAI state = CreateAI();
  // Asking for the document worked and only the selection failed, so the document flag must stay
  // true.
  EXPECT_TRUE(state.DocumentCreated);
  EXPECT_EQ(state.ShapeCount, 0u);
  EXPECT_FALSE(state.ShapeSelected);
}

TEST_F(CreateAITest, UnloadReleasesTheHostObject) {
  auto application = HostWithSelection(1);
  CreateAI();
  // The factory holds a reference of its own. It has to go first for the count to show just the
  // local pointer and `ai`.
  ClassRegistry::Clear();
  EXPECT_EQ(application.use_count(), 2);  // ours and ai
  Finalization();
  EXPECT_EQ(ai, nullptr);
  EXPECT_EQ(application.use_count(), 1);
  // Nothing may break if a call still comes: there is no document to be had.
  EXPECT_FALSE(CreateAI().DocumentCreated);
}

}  // namespace
}  // namespace vexa::IllustratorTLB
