// Model pictures as GDI bitmaps and image lists, for glyphs, images and list icons.
#pragma once

#include "platform/win32/Win32.h"

namespace vexa::widgets {
class TBitmap;
class TImageList;
}  // namespace vexa::widgets

namespace vexa::win32 {

// A 32-bit bitmap of the picture (the caller deletes it); null for an empty picture.
HBITMAP MakeBitmap(const widgets::TBitmap& picture);
// A button's glyph: the bitmap with its bottom-left pixel's colour as the button's face
// (`face`), the platform's transparent colour of glyphs; null for an empty picture.
HBITMAP MakeGlyph(const widgets::TBitmap& picture, COLORREF face);
// An image list of the model list's pictures (the caller destroys it); null without any.
HIMAGELIST MakeImageList(const widgets::TImageList* images);

}  // namespace vexa::win32
