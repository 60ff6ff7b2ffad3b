// The model's pictures as Qt images: a TBitmap pixel for pixel, an image list's picture.
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/widgets/Graphics.h"

namespace vexa::widgets {
class TImageList;
}

namespace vexa::qt {

QImage QtImage(const widgets::TBitmap& bitmap);
// A button's glyph: the bitmap with its bottom-left pixel's colour transparent, as the
// platform draws glyphs; an empty icon for an empty bitmap.
QIcon GlyphIcon(const widgets::TBitmap& bitmap);
// Picture `index` of the list; an empty icon without a list or for an index out of range.
QIcon ListIcon(const widgets::TImageList* images, int index);

}  // namespace vexa::qt
