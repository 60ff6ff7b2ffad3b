// Where things show on Win32 windows: a bevel under the buttons it frames, a list's
// text after a tab at the model's tab stop.
#include "Win32FaceFixture.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

using Win32LayoutTest = Win32FaceFixture;

TEST_F(Win32LayoutTest, ABevelLiesUnderTheButtonsItFrames) {
  for (const bool bevelFirst : {true, false}) {
    widgets::TControl* bevel = nullptr;
    if (bevelFirst) bevel = widgets::Place<widgets::TBevel>(&form, &form, "Bevel1", 20, 20, 60, 60);
    auto& button = *widgets::Place<widgets::TSpeedButton>(&form, &form, "T_Center", 40, 40, 20, 20);
    if (!bevelFirst) bevel = widgets::Place<widgets::TBevel>(&form, &form, "Bevel1", 20, 20, 60, 60);
    form.Show();
    HWND window = static_cast<HWND>(WindowOf(form));
    EXPECT_EQ(ChildWindowFromPointEx(window, POINT{50, 50}, CWP_SKIPINVISIBLE), WindowOf(button)) << bevelFirst;
    form.Hide();
    delete bevel;
    delete &button;
  }
}

// The rightmost dark pixel of the first item's text (inside the focus frame's line).
int TextEnd(HWND list) {
  UpdateWindow(list);
  RECT row{};
  SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
  HDC context = GetDC(list);
  int end = -1;
  for (int y = row.top + 1; y < row.bottom - 1; ++y) {
    for (int x = row.left + 1; x < row.right - 1; ++x) {
      const COLORREF pixel = GetPixel(context, x, y);
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 96 && x > end) end = x;
    }
  }
  ReleaseDC(list, context);
  return end;
}

TEST_F(Win32LayoutTest, AListsTextAfterATabStartsAtTheModelsTabStop) {
  auto& narrow = *widgets::Place<widgets::TListBox>(&form, &form, "lbNarrow", 0, 0, 300, 40);
  auto& wide = *widgets::Place<widgets::TListBox>(&form, &form, "lbWide", 0, 50, 300, 40);
  narrow.SetTabWidth(40);  // past "E-mail"
  wide.SetTabWidth(80);
  narrow.Items().Add("E-mail\tvexa");
  wide.Items().Add("E-mail\tvexa");
  form.Show();
  const int narrowEnd = TextEnd(static_cast<HWND>(WindowOf(narrow)));
  const int wideEnd = TextEnd(static_cast<HWND>(WindowOf(wide)));
  ASSERT_GT(narrowEnd, 0);
  // The same text after the tab, 40 dialog units further right (a dialog unit is more
  // than a pixel).
  EXPECT_GE(wideEnd - narrowEnd, 40);
}

}  // namespace
}  // namespace vexa::win32::testing
