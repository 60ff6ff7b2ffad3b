// The progress window the collection runs in: its layout, when it collects, how it closes,
// and the progress it shows while the message loop runs once per selected item.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "collector/CollectorFixture.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/Timer.h"

namespace vexa::CollectorForm::testing {
namespace {

using namespace widgets;

// Records, at every run of the message loop, the progress bar's position and how many
// shapes the collection has so far.
class TProgressLog {
 public:
  // The hook captures this, so the log has to stay at one address while it is installed. That is
  // why copying is deleted below and the destructor clears the hook before the entries go away.
  TProgressLog() {
    Application().SetOnProcessMessages([this] {
      // The global is null while no progress window exists, and the message loop can also run
      // then; without the check such a run would dereference null.
      if (CollectorFm != nullptr) entries.emplace_back(CollectorFm->ProgressBar1->Position(), clD.Shape.size());
    });
  }
  ~TProgressLog() { Application().SetOnProcessMessages(nullptr); }
  TProgressLog(const TProgressLog&) = delete;
  TProgressLog& operator=(const TProgressLog&) = delete;

  std::vector<std::pair<int, std::size_t>> entries;
};

TEST_F(CollectorTest, TheProgressWindowHasItsDesignedLayout) {
  // The expectations sit in a callback that runs only if the window appears. Without this flag, a
  // window that never opened would let the case pass with nothing checked.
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
    // Masking with the flag tests that one bit and ignores any other extended style the window
    // carries.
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
  // Nothing is selected here, so the first argument asks for a silent collection; otherwise the
  // "Select objects!" message would open as a second window.
  CollectShapeDataSetParameters(true, false, false, false);
  CollectShapeData(1);
  EXPECT_TRUE(checked);
}

TEST_F(CollectorTest, TheWindowIsClosedByItsTimerRightAfterTheCollectionAndFreed) {
  SelectPath("M 0,0 L 1,1");
  const std::int64_t before = Application().Now();
  Collect(false, false);

  EXPECT_EQ(clD.count, 1);
  // The clock is virtual, so the difference is exact: the collection itself adds nothing, and the
  // 10 is the interval of Timer1.
  EXPECT_EQ(Application().Now() - before, 10);  // one timer interval on the virtual clock
  EXPECT_EQ(Screen().FormCount(), 0);
  EXPECT_EQ(CollectorFm, nullptr);
  EXPECT_FALSE(Application().HasEnabledTimer());
}

TEST_F(CollectorTest, TheProgressMovesBeforeEachItemAndTheMessageLoopRunsOncePerItem) {
  // Four items make each step 100 / 4, giving positions 0, 25, 50 and 75. The shape counts 0 to 3
  // beside them show that the bar moves before the item is read, not after.
  for (int i = 0; i < 4; ++i) SelectPath("M 0,0 L 1,1");
  TProgressLog log;
  Collect(false, true);

  // The loop may run again after the walk, so only a lower bound is required. The assertion must
  // stop the case here, because begin() + 4 would pass the end of a shorter log.
  ASSERT_GE(log.entries.size(), 4u);
  const std::vector<std::pair<int, std::size_t>> walk(log.entries.begin(), log.entries.begin() + 4);
  EXPECT_EQ(walk, (std::vector<std::pair<int, std::size_t>>{{0, 0}, {25, 1}, {50, 2}, {75, 3}}));
}

TEST_F(CollectorTest, ASelectionOfOneItemShowsPositionZeroBeforeReadingIt) {
  SelectPath("M 0,0 L 1,1");
  TProgressLog log;
  Collect(false, false);
  ASSERT_FALSE(log.entries.empty());
  EXPECT_EQ(log.entries[0], (std::pair<int, std::size_t>{0, 0}));
}

TEST_F(CollectorTest, ProgressIsTruncatedTowardZero) {
  // Three items do not divide 100 evenly: the steps are 33.3 and 66.7, expected as 33 and 66.
  // Rounding would give 67 for the last one.
  for (int i = 0; i < 3; ++i) SelectPath("M 0,0 L 1,1");
  TProgressLog log;
  Collect(false, false);
  ASSERT_GE(log.entries.size(), 3u);
  EXPECT_EQ(log.entries[1].first, 100 / 3);
  EXPECT_EQ(log.entries[2].first, 200 / 3);
}

TEST_F(CollectorTest, TheWindowCollectsOnlyWhenShownModally) {
  SelectPath("M 0,0 L 1,1");
  // Set by hand because the window is created directly, without CollectShapeData. The source is
  // thus a valid one, and the count of 0 below comes from Show() not being modal.
  clcFromWhat = 1;
  auto window = std::make_unique<TCollectorFm>(nullptr);
  window->Show();
  EXPECT_EQ(clD.count, 0);
  EXPECT_FALSE(window->Timer1->Enabled());
}

TEST_F(CollectorTest, AMessageDuringTheCollectionDoesNotKeepTheWindowOpen) {
  // The window's timer fires while "Select objects!" waits for the user; the window
  // still closes once the message is answered.
  std::string message;
  agent.Then("TDialogFm", [&message](TForm& window) {
    // Fifty units cover five intervals of the window's 10-unit timer, so it falls due while the
    // message is still open.
    Application().Advance(50);
    message = Find<TControl>(window, "Label1").Caption();
    Click(Find<TControl>(window, "Button1"));
  });
  Collect(false, false);
  EXPECT_EQ(message, "Select objects!");
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(CollectorTest, TheWalkRunsWithoutTheWindowToo) {
  SelectPath("M 0,0 L 1,1");
  CollectShapeDataSetParameters(false, false, true, false);
  CollectDataProcedure();
  EXPECT_EQ(clD.count, 1);
  // The path has two anchors joined by one straight segment and still gives 2, so this is not a
  // count of segments.
  EXPECT_EQ(clD.Shape[0].Sbp.at(0).BezierCount, 2);
}

}  // namespace
}  // namespace vexa::CollectorForm::testing
