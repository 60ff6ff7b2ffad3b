#include "platform/win32/Pictures.h"

#include "platform/widgets/Graphics.h"
#include "platform/widgets/ImageList.h"

namespace vexa::win32 {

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
      const widgets::TColor color = picture.Pixel(x, y);  // 0x00BBGGRR; the DIB wants 0x00RRGGBB
      pixels[y * picture.Width() + x] = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    }
  }
  return made;
}

HIMAGELIST MakeImageList(const widgets::TImageList* images) {
  if (!images || images->Count() == 0) return nullptr;
  HIMAGELIST list = ImageList_Create(images->Width(), images->Height(), ILC_COLOR32, images->Count(), 0);
  for (int i = 0; i < images->Count(); ++i) {
    HBITMAP picture = MakeBitmap(images->Bitmap(i));
    ImageList_Add(list, picture, nullptr);
    if (picture) DeleteObject(picture);
  }
  return list;
}

}  // namespace vexa::win32
