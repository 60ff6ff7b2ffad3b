// TBitmap and its TCanvas: a small in-memory picture of TColor pixels that code draws on
// with a brush and a pen (the cost report's colour icons, glyphs, the about window's logo).
#pragma once

#include <vector>

#include "platform/widgets/Color.h"
#include "platform/widgets/Types.h"

namespace vexa::widgets {

struct TBrush {
  TColor Color = clWhite;
};

struct TPen {
  TColor Color = clBlack;
};

class TBitmap;

// Draws on its bitmap. Everything is clipped to the bitmap; right and bottom edges are
// exclusive, as the platform's drawing calls count them.
class TCanvas {
 public:
  TBrush Brush;
  TPen Pen;

  // Fills the pixels from (Left, Top) up to but not including (Right, Bottom) with the
  // brush colour.
  void FillRect(const TRect& rect);
  // Outlines the rectangle from (x1, y1) to (x2, y2), edges exclusive, with a one-pixel
  // line in the pen colour and fills its interior with the brush colour. Corners given in
  // any order are sorted first.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }

 private:
  friend class TBitmap;
  explicit TCanvas(TBitmap& bitmap) : bitmap_(&bitmap) {}
  TBitmap* bitmap_;
};

class TBitmap {
 public:
  // An empty (0 x 0) bitmap.
  TBitmap();
  // A bitmap of that size, every pixel white.
  TBitmap(int width, int height);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Resizes, keeping the pixels that stay inside; new pixels are white. Negative sizes
  // count as 0.
  void SetSize(int width, int height);

  // The pixel's colour; -1 (the platform's "invalid colour") outside the bitmap.
  TColor Pixel(int x, int y) const;
  // Sets one pixel; ignored outside the bitmap.
  void SetPixel(int x, int y, TColor color);

  TCanvas& Canvas() { return canvas_; }

  // Same size and pixels (brush and pen do not count).
  friend bool operator==(const TBitmap& a, const TBitmap& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;  // row by row
  TCanvas canvas_;
};

}  // namespace vexa::widgets
