/*
 * Copies model bitmaps into Qt images and wraps them as icons; both icon makers go through
 * QtImage.
 */
#include "platform/qt/Pictures.h"

#include <QPixmap>

#include "platform/widgets/ImageList.h"

namespace vexa::qt {

QImage QtImage(const widgets::TBitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const widgets::TColor color = bitmap.Pixel(x, y);  // 0x00BBGGRR
      // The model keeps red in the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
      image.setPixel(x, y, qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    }
  }
  return image;
}

QIcon GlyphIcon(const widgets::TBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  // RGB32 holds no alpha, so pixels can only be made transparent after this conversion.
  QImage image = QtImage(bitmap).convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == transparent) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return QIcon(QPixmap::fromImage(image));
}

QIcon ListIcon(const widgets::TImageList* images, int index) {
  // Callers may pass a null list or an index of -1.
  if (!images || index < 0 || index >= images->Count()) return {};
  return QIcon(QPixmap::fromImage(QtImage(images->Bitmap(index))));
}

}  // namespace vexa::qt
