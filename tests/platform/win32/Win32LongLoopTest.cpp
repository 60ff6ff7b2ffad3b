// A long command that calls ProcessMessages as it goes: the windows repaint and the
// user's click on "Cancel" reaches the model while the command still runs.
#include "Win32FaceFixture.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

class Win32LongLoopTest : public Win32FaceFixture {
 protected:
  Win32LongLoopTest() {
    cancel.SetCaption("Cancel");
    cancel.OnClick = [this](widgets::TObject*) { cancelled = true; };
    progress.SetMax(kRounds);
    form.Show();
  }

  // The command: a round of work, the bar moved, the messages processed; until the
  // rounds are done or the user cancels.
  int Run() {
    int round = 0;
    for (; round < kRounds && !cancelled; ++round) {
      progress.SetPosition(round);
      widgets::Application().ProcessMessages();
    }
    return round;
  }

  static constexpr int kRounds = 1000;

  widgets::TButton& cancel = *widgets::Place<widgets::TButton>(&form, &form, "btCancel", 8, 8, 75, 25);
  widgets::TProgressBar& progress = *widgets::Place<widgets::TProgressBar>(&form, &form, "pbWork", 8, 40, 200, 17);
  bool cancelled = false;
};

TEST_F(Win32LongLoopTest, AClickOnCancelReachesTheModelDuringTheCommand) {
  // Queued as the user's click is while the command runs.
  PostMessageW(static_cast<HWND>(WindowOf(cancel)), BM_CLICK, 0, 0);
  EXPECT_LT(Run(), kRounds);
  EXPECT_TRUE(cancelled);
}

TEST_F(Win32LongLoopTest, TheProgressBarIsDrawnAsItMoves) {
  HWND bar = static_cast<HWND>(WindowOf(progress));
  progress.SetPosition(kRounds / 2);
  ASSERT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), kRounds / 2);
  widgets::Application().ProcessMessages();
  EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE)) << "left to paint after the messages ran";
  EXPECT_FALSE(GetUpdateRect(static_cast<HWND>(WindowOf(form)), nullptr, FALSE));
}

}  // namespace
}  // namespace vexa::win32::testing
