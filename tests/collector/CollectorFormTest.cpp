// The collector's window unit: the progress window the collection runs in (its layout,
// when it collects, how it closes, the progress it shows while the message loop runs once
// per selected item), the message it shows, and the failures it drops.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collector/CollectorFixture.h"
#include "collector/CollectorForm.h"
#include "collector/CollectorHostItems.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScriptedAgent.h"
#include "platform/widgets/Timer.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"

namespace vexa::CollectorForm::testing {
namespace {

using namespace widgets;
using document::testing::PathFromText;

// The collector's cases run through its window, with the caption table loaded and a
// scripted user that acts only as a case tells it.
class CollectorFormTest : public CollectorTest {
 protected:
  CollectorFormTest() {
    TranslateForm::LoadCaptions();
    Finalization();
    // Only the steps a case queues act: a window they leave open fails the case.
    agent.SetUnstickPolicy([](TForm&) { return false; });
  }
  ~CollectorFormTest() override {
    Finalization();
    DestroyAllForms();
    TranslateForm::ReleaseCaptions();
  }

  // Collects the selection as a tool does, through the progress window.
  static void Collect(bool lengths, bool bezier) {
    CollectShapeDataSetParameters(false, lengths, bezier, false);
    CollectShapeData(1);
  }

  // Answers the next "Select objects!"-style message by its button, recording its text.
  void AnswerNextMessage(std::string& text) {
    agent.Then("TDialogFm", [&text](TForm& window) {
      text = Find<TControl>(window, "Label1").Caption();
      Click(Find<TControl>(window, "Button1"));
    });
  }

  vexa::testing::TempSettingsRoot root;
  TScriptedAgent agent;
  TUserAgentScope agentScope{agent};
};

// Records, at every run of the message loop, the progress bar's position and how many
// shapes the collection has so far.
class TProgressLog {
 public:
  TProgressLog() {
    Application().SetOnProcessMessages([this] {
      if (CollectorFm != nullptr) entries.emplace_back(CollectorFm->ProgressBar1->Position(), clD.Shape.size());
    });
  }
  ~TProgressLog() { Application().SetOnProcessMessages(nullptr); }
  TProgressLog(const TProgressLog&) = delete;
  TProgressLog& operator=(const TProgressLog&) = delete;

  std::vector<std::pair<int, std::size_t>> entries;
};

TEST_F(CollectorFormTest, TheProgressWindowHasItsDesignedLayout) {
  bool checked = false;
  agent.Then("TCollectorFm", [&checked](TForm& window) {
    auto& collector = dynamic_cast<TCollectorFm&>(window);
    EXPECT_EQ(CollectorFm, &collector);
    EXPECT_EQ(window.Caption(), "Vexa");
    EXPECT_EQ(window.ClientWidth(), 300);
    EXPECT_EQ(window.ClientHeight(), 35 + 1);
    EXPECT_EQ(window.BorderStyle(), bsSingle);
    EXPECT_EQ(window.BorderIcons(), TBorderIcons{biSystemMenu});
    EXPECT_EQ(window.FormStyle(), fsStayOnTop);
    EXPECT_EQ(window.Position(), poScreenCenter);
    EXPECT_EQ(window.Font().Name, "Tahoma");
    EXPECT_TRUE(window.KeyPreview());
    EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
    EXPECT_EQ(window.Owner(), nullptr);
    TProgressBar& bar = Find<TProgressBar>(window, "ProgressBar1");
    EXPECT_EQ(&bar, collector.ProgressBar1);
    EXPECT_EQ((std::vector<int>{bar.Left(), bar.Top(), bar.Width(), bar.Height()}),
              (std::vector<int>{10, 10, 280, 16}));
    TTimer& timer = Find<TTimer>(window, "Timer1");
    EXPECT_TRUE(timer.Enabled());  // since the activation
    EXPECT_EQ(timer.Interval(), 10);
    EXPECT_GE(window.RepaintCount(), 1);
    checked = true;
  });
  CollectShapeDataSetParameters(true, false, false, false);
  CollectShapeData(1);
  EXPECT_TRUE(checked);
}

TEST_F(CollectorFormTest, TheWindowIsClosedByItsTimerRightAfterTheCollectionAndFreed) {
  SelectPath("M 0,0 L 1,1");
  const std::int64_t before = Application().Now();
  Collect(false, false);

  EXPECT_EQ(clD.count, 1);
  EXPECT_EQ(Application().Now() - before, 10);  // one timer interval on the virtual clock
  EXPECT_EQ(Screen().FormCount(), 0);
  EXPECT_EQ(CollectorFm, nullptr);
  EXPECT_FALSE(Application().HasEnabledTimer());
}

TEST_F(CollectorFormTest, TheProgressMovesBeforeEachItemAndTheMessageLoopRunsOncePerItem) {
  for (int i = 0; i < 4; ++i) SelectPath("M 0,0 L 1,1");
  TProgressLog log;
  Collect(false, true);

  ASSERT_GE(log.entries.size(), 4u);
  const std::vector<std::pair<int, std::size_t>> walk(log.entries.begin(), log.entries.begin() + 4);
  EXPECT_EQ(walk, (std::vector<std::pair<int, std::size_t>>{{0, 0}, {25, 1}, {50, 2}, {75, 3}}));
}

TEST_F(CollectorFormTest, ASelectionOfOneItemShowsPositionZeroBeforeReadingIt) {
  SelectPath("M 0,0 L 1,1");
  TProgressLog log;
  Collect(false, false);
  ASSERT_FALSE(log.entries.empty());
  EXPECT_EQ(log.entries[0], (std::pair<int, std::size_t>{0, 0}));
}

TEST_F(CollectorFormTest, ProgressIsTruncatedTowardZero) {
  for (int i = 0; i < 3; ++i) SelectPath("M 0,0 L 1,1");
  TProgressLog log;
  Collect(false, false);
  ASSERT_GE(log.entries.size(), 3u);
  EXPECT_EQ(log.entries[1].first, 100 / 3);
  EXPECT_EQ(log.entries[2].first, 200 / 3);
}

TEST_F(CollectorFormTest, TheWindowCollectsOnlyWhenShownModally) {
  SelectPath("M 0,0 L 1,1");
  clcFromWhat = 1;
  auto window = std::make_unique<TCollectorFm>(nullptr);
  window->Show();
  EXPECT_EQ(clD.count, 0);
  EXPECT_FALSE(window->Timer1->Enabled());
}

TEST_F(CollectorFormTest, AMessageDuringTheCollectionDoesNotKeepTheWindowOpen) {
  // The window's timer fires while "Select objects!" waits for the user; the window
  // still closes once the message is answered.
  std::string message;
  agent.Then("TDialogFm", [&message](TForm& window) {
    Application().Advance(50);
    message = Find<TControl>(window, "Label1").Caption();
    Click(Find<TControl>(window, "Button1"));
  });
  Collect(false, false);
  EXPECT_EQ(message, "Select objects!");
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(CollectorFormTest, AHostErrorDuringTheWalkDiscardsTheWholeResult) {
  Select(TextFrame({0, 10, 10, 0}));
  SelectPath("M 0,0 L 10,10");
  Select(WithAnchorsOf<TPathWithUnreadablePoints>("M 0,0 L 10,10", false));
  SelectPath("M 0,0 L 10,10");
  std::string shown;
  agent.Then([&shown](widgets::TForm& window) { shown = window.ClassName(); });
  Collect(false, true);

  EXPECT_EQ(clD.count, 0);
  EXPECT_TRUE(clD.Shape.empty());
  // What was set before the failure stays; nothing is shown but the progress window.
  EXPECT_EQ(clD.FileName, "c:\\jobs\\shop front.ai");
  EXPECT_EQ(clD.NotCurves, 1);
  EXPECT_EQ(clD.PageSizeX, 595.28 * PSP);
  EXPECT_EQ(shown, "TCollectorFm");
  ASSERT_EQ(agent.ShownWindows().size(), 1u);
}

TEST_F(CollectorFormTest, AnUnreadableFilePathEndsTheCollectionWithoutShapes) {
  OpenUnsavedDocument();
  clD.FileName = "before";
  Collect(false, true);

  EXPECT_EQ(clD.count, 0);
  EXPECT_TRUE(clD.Shape.empty());
  EXPECT_EQ(clD.FileName, "before");
  EXPECT_EQ(agent.ShownWindows().size(), 1u);  // the progress window only
}

TEST_F(CollectorFormTest, AMissingArtboardEndsTheCollectionWithoutShapes) {
  auto noArtboard = std::make_shared<document::TDocument>("c:\\jobs\\plain.ai");
  auto item = PathFromText("M 0,0 L 1,1");
  noArtboard->AddLayer("Layer 1")->Append(item);
  noArtboard->Select(item);
  application->Open(noArtboard);
  Collect(false, true);

  EXPECT_EQ(clD.count, 0);
  EXPECT_TRUE(clD.Shape.empty());
  EXPECT_EQ(clD.FileName, "c:\\jobs\\plain.ai");
}

TEST_F(CollectorFormTest, NothingSelectedShowsSelectObjectsAndKeepsTheDocumentFields) {
  SelectPath("M 10,20 L 40,80");
  Collect(false, false);
  const TBoundRect box = clD.BoundBox;
  const double pageWidth = clD.PageSizeX;

  document->ClearSelection();
  clD.NotCurves = 4;
  std::string message;
  AnswerNextMessage(message);
  Collect(false, false);

  EXPECT_EQ(message, "Select objects!");
  EXPECT_EQ(clD.count, 0);
  EXPECT_TRUE(clD.Shape.empty());
  EXPECT_EQ(clD.NotCurves, 0);
  EXPECT_EQ(clD.FileName, "c:\\jobs\\shop front.ai");
  EXPECT_EQ(clD.PageSizeX, pageWidth);
  EXPECT_EQ(clD.BoundBox, box);
}

TEST_F(CollectorFormTest, NoDocumentOrNoHostIsReportedAsNothingSelected) {
  std::string noDocument;
  application->Close();
  AnswerNextMessage(noDocument);
  Collect(false, false);
  EXPECT_EQ(noDocument, "Select objects!");

  std::string noHost;
  ClassRegistry::Clear();
  IllustratorTLB::Finalization();
  IllustratorTLB::Initialization();
  AnswerNextMessage(noHost);
  Collect(false, false);
  EXPECT_EQ(noHost, "Select objects!");
  EXPECT_EQ(clD.count, 0);
}

TEST_F(CollectorFormTest, ASilentCollectionShowsNoMessage) {
  CollectShapeDataSetParameters(true, false, false, false);
  CollectShapeData(1);
  EXPECT_EQ(clD.count, 0);
  ASSERT_EQ(agent.ShownWindows().size(), 1u);
  EXPECT_EQ(agent.ShownWindows()[0].ClassName, "TCollectorFm");
}

TEST_F(CollectorFormTest, OnlyTheLiveSelectionIsASource) {
  SelectPath("M 0,0 L 1,1");
  Collect(false, false);
  ASSERT_EQ(clD.count, 1);

  SelectPath("M 0,0 L 2,2");
  CollectShapeData(2);
  EXPECT_EQ(clcFromWhat, 2);
  EXPECT_EQ(clD.count, 1);  // untouched
}

}  // namespace
}  // namespace vexa::CollectorForm::testing
