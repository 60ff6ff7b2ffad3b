/*
 * Covers the application's clock and timers, message processing, the clipboard and the screen. The
 * clock is simulated: Advance and AdvanceToNextTimer move it and fire the timers that fall due,
 * while ProcessMessages leaves it alone, so due times can be checked exactly. Timer handlers
 * append names to a log, and the order of the log is what most timer tests compare.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

using ApplicationTest = WidgetsTest;
using Log = std::vector<std::string>;

// The handler keeps a reference to the log, so the log must outlive the timer. The tests declare
// it before the owner, which is therefore destroyed first.
TTimer* MakeTimer(TComponent* owner, int interval, std::string name, Log& log) {
  auto* timer = new TTimer(owner);
  timer->SetInterval(interval);
  timer->OnTimer = [&log, name = std::move(name)](TObject*) { log.push_back(name); };
  return timer;
}

TEST_F(ApplicationTest, TimersFireInDueOrderAsTheClockAdvances) {
  Log log;
  TComponent owner(nullptr);
  const std::int64_t start = Application().Now();
  MakeTimer(&owner, 30, "slow", log);
  MakeTimer(&owner, 20, "fast", log);
  // At 60 the slow timer was re-armed at 30 and the fast one at 40, hence slow goes first. The
  // last 5 fire nothing but still move the clock.
  Application().Advance(65);
  // 20 fast, 30 slow, 40 fast, 60 both: the one armed first goes first.
  EXPECT_EQ(log, (Log{"fast", "slow", "fast", "slow", "fast"}));
  EXPECT_EQ(Application().Now(), start + 65);
}

TEST_F(ApplicationTest, ANewTimerIsEnabledWithASecondsInterval) {
  TTimer timer(nullptr);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
}

TEST_F(ApplicationTest, ProcessMessagesNeverMovesTheClock) {
  Log log;
  TComponent owner(nullptr);
  MakeTimer(&owner, 10, "tick", log);
  const std::int64_t now = Application().Now();
  Application().ProcessMessages();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Application().Now(), now);
}

TEST_F(ApplicationTest, DisabledTimersAndTimersWithoutIntervalDoNotFire) {
  Log log;
  TComponent owner(nullptr);
  TTimer* stopped = MakeTimer(&owner, 10, "stopped", log);
  stopped->SetEnabled(false);
  TTimer* zero = MakeTimer(&owner, 10, "zero", log);
  zero->SetInterval(0);
  // A timer with interval 0 does not count as enabled here, although its Enabled flag was never
  // cleared.
  EXPECT_FALSE(Application().HasEnabledTimer());
  EXPECT_FALSE(Application().AdvanceToNextTimer());
  Application().Advance(100);
  EXPECT_TRUE(log.empty());
  // The 100 that passed while it was stopped do not count: it is due 10 after this call, so 9 stay
  // silent and 1 more fires it.
  stopped->SetEnabled(true);  // restarts from now
  Application().Advance(9);
  EXPECT_TRUE(log.empty());
  Application().Advance(1);
  EXPECT_EQ(log, (Log{"stopped"}));
}

TEST_F(ApplicationTest, AdvanceToNextTimerJumpsToTheEarliest) {
  Log log;
  TComponent owner(nullptr);
  MakeTimer(&owner, 500, "late", log);
  MakeTimer(&owner, 40, "early", log);
  new TTimer(&owner);  // no handler: never jumped to
  const std::int64_t start = Application().Now();
  EXPECT_TRUE(Application().HasEnabledTimer());
  EXPECT_TRUE(Application().AdvanceToNextTimer());
  EXPECT_EQ(log, (Log{"early"}));
  EXPECT_EQ(Application().Now(), start + 40);
}

TEST_F(ApplicationTest, TheNextTimerDueIsTheOneAdvanceToNextTimerFires) {
  Log log;
  TComponent owner(nullptr);
  const std::int64_t start = Application().Now();
  EXPECT_EQ(Application().NextTimerDue(), std::nullopt);
  new TTimer(&owner);  // no handler: not waited for
  EXPECT_EQ(Application().NextTimerDue(), std::nullopt);
  TTimer* late = MakeTimer(&owner, 500, "late", log);
  TTimer* early = MakeTimer(&owner, 40, "early", log);
  EXPECT_EQ(Application().NextTimerDue(), start + 40);
  // With the early timer stopped, the next due time falls back to the late one.
  early->SetEnabled(false);
  EXPECT_EQ(Application().NextTimerDue(), start + 500);
  Application().Advance(500);
  EXPECT_EQ(Application().NextTimerDue(), start + 1000);  // re-armed an interval on
  // What remains is a stopped timer and one without a handler, and neither gives a due time.
  delete late;
  EXPECT_EQ(Application().NextTimerDue(), std::nullopt);
}

TEST_F(ApplicationTest, AHandlerMayStopOrDestroyItsTimer) {
  Log log;
  TComponent owner(nullptr);
  TTimer* once = MakeTimer(&owner, 10, "once", log);
  // Replaces the handler from MakeTimer, because this one needs the timer's own pointer.
  once->OnTimer = [&](TObject*) {
    log.push_back("once");
    once->SetEnabled(false);
  };
  auto* doomed = new TTimer(nullptr);
  doomed->SetInterval(15);
  doomed->OnTimer = [&](TObject*) {
    log.push_back("doomed");
    // The delete comes last because the handler's captures may go with the timer.
    delete doomed;
  };
  // Left running, the first timer would fire ten times in this span and the second six times; the
  // log shows one each.
  Application().Advance(100);
  EXPECT_EQ(log, (Log{"once", "doomed"}));
}

TEST_F(ApplicationTest, ProcessMessagesTellsItsObserver) {
  int calls = 0;
  Application().SetOnProcessMessages([&] { ++calls; });
  Application().ProcessMessages();
  Application().ProcessMessages();
  EXPECT_EQ(calls, 2);
}

TEST_F(ApplicationTest, TheClipboardHoldsTextAndTellsItsObserver) {
  Log seen;
  Clipboard().SetObserver([&](const std::string& text) { seen.push_back(text); });
  EXPECT_EQ(Clipboard().AsText(), "");
  Clipboard().SetAsText("12.5");
  Clipboard().SetAsText("c:\\Vexa\\report.csv");
  EXPECT_EQ(Clipboard().AsText(), "c:\\Vexa\\report.csv");
  EXPECT_EQ(seen, (Log{"12.5", "c:\\Vexa\\report.csv"}));
}

TEST_F(ApplicationTest, TheScreenHasADefaultSizeAndWorkArea) {
  EXPECT_EQ(Screen().Width(), 1920);
  EXPECT_EQ(Screen().Height(), 1080);
  EXPECT_EQ(Screen().WorkAreaRect(), (TRect{0, 0, 1920, 1040}));
  Screen().SetSize(1280, 1024);
  Screen().SetWorkAreaRect({0, 30, 1280, 1024});
  EXPECT_EQ(Screen().WorkAreaRect().Top, 30);
  TForm form(nullptr);
  // Centring uses the whole screen and not the work area: the top becomes (1024 - 24) / 2 = 500,
  // where the work area from 30 to 1024 would give 515.
  form.SetPosition(poDesktopCenter);
  form.SetBounds(0, 0, 280, 24);
  form.Show();
  EXPECT_EQ(form.Left(), (1280 - 280) / 2);
  EXPECT_EQ(form.Top(), (1024 - 24) / 2);
}

}  // namespace
}  // namespace vexa::widgets::testing
