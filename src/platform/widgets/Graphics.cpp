/*
 * Draws filled and outlined rectangles into a pixel array stored row by row. A canvas writes
 * through a pointer to the bitmap that contains it, so copying a bitmap must carry over the
 * colours but never that pointer.
 */
#include "platform/widgets/Graphics.h"

#include <algorithm>
#include <utility>

namespace vexa::widgets {

void TCanvas::FillRect(const TRect& rect) {
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  // Clipping first keeps the loops inside the bitmap; a rectangle wholly outside leaves an empty
  // range.
  const int right = std::min(rect.Right, bitmap_->Width());
  const int bottom = std::min(rect.Bottom, bitmap_->Height());
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) bitmap_->SetPixel(x, y, Brush.Color);
  }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  // For (0, 0, 4, 3) the brush fills x 1 to 2 at y 1, and the pen draws columns 0 and 3 and rows 0
  // and 2. One pixel wide or high, the interior is empty and the pen covers it all.
  FillRect({x1 + 1, y1 + 1, x2 - 1, y2 - 1});
  for (int x = x1; x < x2; ++x) {
    bitmap_->SetPixel(x, y1, Pen.Color);
    bitmap_->SetPixel(x, y2 - 1, Pen.Color);
  }
  for (int y = y1; y < y2; ++y) {
    bitmap_->SetPixel(x1, y, Pen.Color);
    bitmap_->SetPixel(x2 - 1, y, Pen.Color);
  }
}

TBitmap::TBitmap() : canvas_(*this) {}

TBitmap::TBitmap(int width, int height) : canvas_(*this) { SetSize(width, height); }

// The canvas is bound to this bitmap; a memberwise copy would go on drawing into the other one.
TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_), canvas_(*this) {
  canvas_.Brush = other.canvas_.Brush;
  canvas_.Pen = other.canvas_.Pen;
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  canvas_.Brush = other.canvas_.Brush;
  canvas_.Pen = other.canvas_.Pen;
  return *this;
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<TColor> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), clWhite);
  for (int y = 0; y < std::min(height, height_); ++y) {
    for (int x = 0; x < std::min(width, width_); ++x) {
      // Old and new rows differ in length, so each side uses its own width: going from 3 to 2
      // columns, pixel (1, 1) moves from index 4 to 3. width_ must therefore keep the old value
      // until the copy is done.
      pixels[static_cast<std::size_t>(y) * width + x] = pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void TBitmap::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

}  // namespace vexa::widgets
