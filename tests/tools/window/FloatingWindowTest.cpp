/*
 * Checks how long a floating window lives and what its global pointer and shown flag say
 * meanwhile. A holder creates the window and points the global at it; a window that was never
 * shown goes with the holder, while a shown one stays until it is closed and the message loop
 * frees it, or until all forms are destroyed. On each of these ways out the pointer must return to
 * null and the flag to false.
 */
#include "tools/window/FloatingWindow.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vexa::FloatingWindow {
namespace {

class TProbeFm : public ToolWindow::TFloatingToolWindow<TProbeFm> {
  VEXA_CLASS(TProbeFm, TForm)

 public:
  explicit TProbeFm(widgets::TComponent* owner) : TToolWindow(owner) { DesignDone(); }
};

// The holder works on these two from outside, and a shown window outlives its holder, so they
// cannot be locals of a test.
TProbeFm* ProbeFm = nullptr;
bool FormShown = false;

class FloatingWindowTest : public ::testing::Test {
 protected:
  ~FloatingWindowTest() override {
    // Forms go first, because their destruction can still change the pointer and the flag.
    widgets::DestroyAllForms();
    ProbeFm = nullptr;
    FormShown = false;
  }
};

struct TEndCase {
  std::string how;
  std::function<void()> end;
};

TEST_F(FloatingWindowTest, TheGlobalAndTheFlagLastAsLongAsTheWindowHoweverItGoes) {
  const TEndCase cases[] = {
      {"closed, then freed by the message loop",
       [] {
         ProbeFm->Close();
         widgets::Application().ProcessMessages();
       }},
      {"Escape", [] {
         char16_t escape = 27;
         ProbeFm->FormKeyPress(ProbeFm, escape);
         widgets::Application().ProcessMessages();
       }},
      {"the library's unload", [] { widgets::DestroyAllForms(); }},
  };
  for (const TEndCase& c : cases) {
    {
      // The inner block ends the holder's life before the checks, so a window found afterwards has
      // outlived it.
      TFloatingWindow<TProbeFm> window(ProbeFm, &FormShown);
      window.Show();
    }
    ASSERT_NE(ProbeFm, nullptr) << c.how;
    EXPECT_TRUE(ProbeFm->Visible()) << c.how;
    EXPECT_TRUE(FormShown) << c.how;
    c.end();
    EXPECT_EQ(ProbeFm, nullptr) << c.how;
    EXPECT_FALSE(FormShown) << c.how;
    EXPECT_EQ(widgets::Screen().FormCount(), 0) << c.how;
  }
}

TEST_F(FloatingWindowTest, AWindowThatIsNotShownGoesWithItsHolder) {
  {
    TFloatingWindow<TProbeFm> window(ProbeFm, &FormShown);
    EXPECT_EQ(ProbeFm, &*window);
  }
  EXPECT_EQ(ProbeFm, nullptr);
  EXPECT_FALSE(FormShown);
  EXPECT_EQ(widgets::Screen().FormCount(), 0);
}

TEST_F(FloatingWindowTest, AnEarlierWindowGoingLeavesTheGlobalOnTheLaterOne) {
  TFloatingWindow<TProbeFm> first(ProbeFm);
  // Saved now, since the second holder redirects the global.
  TProbeFm* const earlier = ProbeFm;
  first.Show();
  TFloatingWindow<TProbeFm> second(ProbeFm);
  TProbeFm* const later = ProbeFm;
  second.Show();
  earlier->Close();
  widgets::Application().ProcessMessages();
  // A window that goes may clear the global just when it still points to that window.
  EXPECT_EQ(ProbeFm, later);
  EXPECT_EQ(widgets::Screen().FormCount(), 1);
}

TEST_F(FloatingWindowTest, ASingleWindowOpensOnlyWhileNoneIsOpen) {
  int prepared = 0;
  // Counts the calls: an attempt while a window is open must neither create nor prepare another.
  const auto prepare = [&prepared](TProbeFm&) { ++prepared; };
  OpenSingleWindow(ProbeFm, FormShown, prepare);
  TProbeFm* const open = ProbeFm;
  OpenSingleWindow(ProbeFm, FormShown, prepare);
  EXPECT_EQ(ProbeFm, open);
  EXPECT_EQ(prepared, 1);
  ProbeFm->Close();
  EXPECT_FALSE(FormShown);  // at once, before the window is freed
  widgets::Application().ProcessMessages();
  OpenSingleWindow(ProbeFm, FormShown, prepare);
  EXPECT_NE(ProbeFm, nullptr);
  EXPECT_EQ(prepared, 2);
}

}  // namespace
}  // namespace vexa::FloatingWindow
