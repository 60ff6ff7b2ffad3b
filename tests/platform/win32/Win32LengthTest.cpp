#include "platform/win32/Win32Face.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/widgets/ComboBox.h"
#include "tools/measure/LengthForm.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"
#include "ui/VexaNumericEdit.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

// The length window showing a length of 300 mm, acted on through its Win32 window from a
// second thread while the main thread runs the host's loop. Closed, the floating window
// frees itself: the cases read what its Win32 window showed.
class Win32LengthTest : public ::testing::Test {
 protected:
  Win32LengthTest() { TranslateForm::LoadCaptions(); }
  ~Win32LengthTest() override {
    widgets::DestroyAllForms();
    TranslateForm::ReleaseCaptions();
  }

  // Shows the window, then runs `steps` on its Win32 window from a second thread; the
  // main thread runs the loop until every window is hidden.
  void Run(const std::function<void(HWND)>& steps) {
    TWin32Face face;
    auto* window = new LengthForm::TeLengthFm(nullptr);
    window->VexaNumericEdit1->SetValue(300);
    window->Show();
    HWND shown = static_cast<HWND>(face.WindowOf(*window));
    ASSERT_NE(shown, nullptr);
    std::thread user([&] { steps(shown); });
    face.RunWhileWindowsShown();
    user.join();
  }

  vexa::testing::TempSettingsRoot root;
};

TEST_F(Win32LengthTest, TheUnitPickedShowsTheLengthInThatUnit) {
  struct TCase {
    int unit;
    const char* shown;
  };
  std::string first;
  std::vector<std::string> shown;
  Run([&](HWND window) {
    HWND length = FindControl(window, "VexaNumericEdit1");
    first = TextOf(length);
    for (const TCase& c : {TCase{1, "0.300"}, TCase{2, "11.81"}, TCase{0, "300"}}) {
      ChooseItem(FindControl(window, "elUnits"), c.unit);
      shown.push_back(TextOf(length));
    }
    Close(window);
  });
  EXPECT_EQ(first, "300.0000");
  EXPECT_EQ(shown, (std::vector<std::string>{"0.300", "11.81", "300"}));
}

TEST_F(Win32LengthTest, EscapeTypedInTheWindowClosesIt) {
  bool shownBefore = false, shownAfter = true;
  Run([&](HWND window) {
    shownBefore = IsWindowVisible(window);
    PressChar(FindControl(window, "VexaNumericEdit1"), 27);
    shownAfter = IsWindow(window) && IsWindowVisible(window);
  });
  EXPECT_TRUE(shownBefore);
  EXPECT_FALSE(shownAfter);  // closed, and the floating window freed with its window
}

TEST_F(Win32LengthTest, APriceTypedIntoWhatIsSelectedReplacesIt) {
  std::string before, after;
  Run([&](HWND window) {
    HWND price = FindControl(window, "elCost");
    before = TextOf(price);
    SendMessageW(price, EM_SETSEL, 2, 4);  // "00" of "0.00", as a drag of the mouse selects
    for (wchar_t unit : std::wstring(L"25")) PressChar(price, unit);
    after = TextOf(price);
    Close(window);
  });
  EXPECT_EQ(before, "0.00");
  EXPECT_EQ(after, "0.25");  // as the model has it: the field shows nothing else
}

}  // namespace
}  // namespace vexa::win32::testing
