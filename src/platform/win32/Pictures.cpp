/*
 * Turns model pictures into GDI objects by copying them pixel by pixel into 32-bit DIB sections.
 * The glyph and image list makers both go through the bitmap maker, so row order and colour layout
 * are settled in one place. An empty picture gives null, and so does a section that can't be
 * created.
 */
#include "platform/win32/Pictures.h"

#include "platform/widgets/Graphics.h"
#include "platform/widgets/ImageList.h"

namespace vexa::win32 {

namespace {

// 0x00BBGGRR (the model's, COLORREF) as a 32-bit DIB's 0x00RRGGBB.
std::uint32_t DibPixel(unsigned color) { return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF); }

}  // namespace

HBITMAP MakeBitmap(const widgets::TBitmap& picture) {
  if (picture.Empty()) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = picture.Width();
  info.bmiHeader.biHeight = -picture.Height();  // top-down, as the model's rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP made = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!made) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Rows of 32-bit pixels need no padding, so in a picture 10 wide, pixel (3, 2) is entry 23.
      // Red and blue change places: 0x00FF8000 is stored as 0x000080FF.
      pixels[y * picture.Width() + x] = DibPixel(static_cast<unsigned>(picture.Pixel(x, y)));
    }
  }
  return made;
}

HBITMAP MakeGlyph(const widgets::TBitmap& picture, COLORREF face) {
  if (picture.Empty()) return nullptr;
  // Recoloured in a copy, so the model's picture keeps its own pixels.
  widgets::TBitmap glyph = picture;
  const widgets::TColor transparent = picture.Pixel(0, picture.Height() - 1);
  for (int y = 0; y < glyph.Height(); ++y) {
    for (int x = 0; x < glyph.Width(); ++x) {
      if (glyph.Pixel(x, y) == transparent) glyph.SetPixel(x, y, static_cast<widgets::TColor>(face));
    }
  }
  return MakeBitmap(glyph);
}

HIMAGELIST MakeImageList(const widgets::TImageList* images) {
  if (!images || images->Count() == 0) return nullptr;
  HIMAGELIST list = ImageList_Create(images->Width(), images->Height(), ILC_COLOR32, images->Count(), 0);
  for (int i = 0; i < images->Count(); ++i) {
    HBITMAP picture = MakeBitmap(images->Bitmap(i));
    ImageList_Add(list, picture, nullptr);
    // The list holds its own copy of the pixels, so each bitmap is freed at once.
    if (picture) DeleteObject(picture);
  }
  return list;
}

}  // namespace vexa::win32
