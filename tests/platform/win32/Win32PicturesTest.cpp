// Pictures on Win32 buttons: a glyph's transparent colour (its bottom-left pixel's) shows
// the button's face, as the platform draws glyphs.
#include <vector>

#include "Win32FaceFixture.h"
// Last: the Windows headers make macros of names the layer uses.
#include "platform/win32/Win32User.h"

namespace vexa::win32::testing {
namespace {

constexpr widgets::TColor kFuchsia = 0xFF00FF;

// A 16 x 16 glyph: fuchsia around a black square.
void DrawGlyph(widgets::TBitmap& glyph) {
  glyph.SetSize(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) glyph.SetPixel(x, y, x >= 6 && x < 10 && y >= 6 && y < 10 ? 0 : kFuchsia);
  }
}

// The pixel (x, y) of the bitmap the button shows, as a COLORREF.
COLORREF ShownPixel(HWND button, int x, int y) {
  auto picture = reinterpret_cast<HBITMAP>(SendMessageW(button, BM_GETIMAGE, IMAGE_BITMAP, 0));
  if (!picture) return CLR_INVALID;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<DWORD> pixels(16 * 16);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, picture, 0, 16, pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != 16) return CLR_INVALID;
  const DWORD pixel = pixels[static_cast<std::size_t>(y * 16 + x)];  // 0x00RRGGBB
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

using Win32PicturesTest = Win32FaceFixture;

TEST_F(Win32PicturesTest, AGlyphsTransparentColourShowsTheButtonsFace) {
  auto& speed = *widgets::Place<widgets::TSpeedButton>(&form, &form, "sbLeft", 0, 0, 23, 22);
  auto& bit = *widgets::Place<widgets::TBitBtn>(&form, &form, "bbOK", 30, 0, 75, 25);
  DrawGlyph(speed.Glyph());
  DrawGlyph(bit.Glyph());
  form.Show();
  for (const widgets::TControl* button : {static_cast<widgets::TControl*>(&speed), static_cast<widgets::TControl*>(&bit)}) {
    HWND shown = static_cast<HWND>(WindowOf(*button));
    EXPECT_EQ(ShownPixel(shown, 0, 15), GetSysColor(COLOR_BTNFACE)) << button->Name();
    EXPECT_EQ(ShownPixel(shown, 15, 0), GetSysColor(COLOR_BTNFACE)) << button->Name();
    EXPECT_EQ(ShownPixel(shown, 7, 7), RGB(0, 0, 0)) << button->Name();
  }
}

}  // namespace
}  // namespace vexa::win32::testing
