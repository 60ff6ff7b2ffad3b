/*
 * Checks drawing on bitmaps pixel by pixel: rectangles, clipped fills, colour order, copying and
 * the icons kept by an image list. Expected values follow from a new bitmap being white and from
 * right and bottom edges being exclusive. Only plain objects are used, so these tests need no
 * window fixture.
 */
#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

// The cost report's colour icon: a colour square outlined in black, with a small square
// of the inverted colour inside for objects that are too wide.
TBitmap ColourIcon(TColor color, bool marked) {
  TBitmap icon(16, 16);
  TCanvas& canvas = icon.Canvas();
  canvas.Brush.Color = color;
  canvas.Pen.Color = clBlack;
  // Covers pixels 1 to 14 of the 16, which leaves a margin of one pixel on every side.
  canvas.Rectangle(1, 1, 15, 15);
  if (marked) {
    // Inverts each of the three colour bytes; none can borrow from the next, as 255 is the
    // largest. Red 200 becomes 55 and the two zeros become 255.
    canvas.Brush.Color = 0xFFFFFF - color;
    // The pen gets the same colour, so the inner square, pixels 4 to 11, shows no separate
    // outline.
    canvas.Pen.Color = 0xFFFFFF - color;
    canvas.Rectangle(4, 4, 12, 12);
  }
  return icon;
}

TEST(Graphics, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  const TColor red = RGB(200, 0, 0);
  const TBitmap icon = ColourIcon(red, true);
  EXPECT_EQ(icon.Pixel(0, 0), clWhite);    // the margin stays as created
  EXPECT_EQ(icon.Pixel(1, 1), clBlack);    // outline corner
  EXPECT_EQ(icon.Pixel(14, 14), clBlack);  // right and bottom edges are exclusive
  EXPECT_EQ(icon.Pixel(15, 15), clWhite);
  EXPECT_EQ(icon.Pixel(2, 2), red);
  EXPECT_EQ(icon.Pixel(13, 7), red);
  EXPECT_EQ(icon.Pixel(4, 4), 0xFFFFFF - red);    // inverted square, outline
  EXPECT_EQ(icon.Pixel(11, 11), 0xFFFFFF - red);
  EXPECT_EQ(icon.Pixel(7, 7), 0xFFFFFF - red);    // and interior
  EXPECT_EQ(icon.Pixel(12, 12), red);
  EXPECT_EQ(0xFFFFFF - red, RGB(55, 255, 255));
}

TEST(Graphics, FillRectIsClippedAndColoursAreBlueGreenRed) {
  TBitmap bitmap(4, 3);
  bitmap.Canvas().Brush.Color = clBlue;
  // Covers row 1 only, and columns -2 to 9 are cut down to 0 to 3.
  bitmap.Canvas().FillRect({-2, 1, 10, 2});
  EXPECT_EQ(bitmap.Pixel(0, 1), 0xFF0000);
  EXPECT_EQ(bitmap.Pixel(3, 1), clBlue);
  EXPECT_EQ(bitmap.Pixel(0, 0), clWhite);
  EXPECT_EQ(bitmap.Pixel(0, 2), clWhite);
  // Reading outside the bitmap gives -1 and does not throw.
  EXPECT_EQ(bitmap.Pixel(4, 0), -1);
  EXPECT_EQ(bitmap.Pixel(0, -1), -1);
  EXPECT_EQ(RGB(1, 2, 3), 0x030201);
}

TEST(Graphics, CopiesDrawOnTheirOwnPixels) {
  TBitmap original(2, 2);
  TBitmap copy = original;
  copy.Canvas().Brush.Color = clRed;
  copy.Canvas().FillRect({0, 0, 2, 2});
  EXPECT_EQ(original.Pixel(0, 0), clWhite);
  EXPECT_EQ(copy.Pixel(1, 1), clRed);
  original = copy;
  EXPECT_EQ(original, copy);
  // Resizing keeps the pixels that still fit, so column 1 stays red and the new column 2 is white.
  original.SetSize(3, 1);
  EXPECT_EQ(original.Pixel(1, 0), clRed);
  EXPECT_EQ(original.Pixel(2, 0), clWhite);
}

TEST(Graphics, AnImageListKeepsCopiesOfItsIcons) {
  TImageList images(nullptr);
  EXPECT_EQ(images.Width(), 16);
  EXPECT_EQ(images.Height(), 16);
  TBitmap reused(16, 16);
  reused.Canvas().Brush.Color = clLime;
  reused.Canvas().Rectangle(1, 1, 15, 15);
  EXPECT_EQ(images.Add(reused), 0);
  // Redraws the bitmap already added; the first icon must stay lime.
  reused.Canvas().Brush.Color = clNavy;
  reused.Canvas().Rectangle(1, 1, 15, 15);
  EXPECT_EQ(images.Add(reused), 1);
  EXPECT_EQ(images.Count(), 2);
  EXPECT_EQ(images.Bitmap(0).Pixel(5, 5), clLime);
  EXPECT_EQ(images.Bitmap(1).Pixel(5, 5), clNavy);
  EXPECT_THROW(images.Bitmap(2), EListError);
  images.Add(TBitmap(40, 4));  // fitted to the list's size
  EXPECT_EQ(images.Bitmap(2).Width(), 16);
  EXPECT_EQ(images.Bitmap(2).Height(), 16);
  images.Clear();
  EXPECT_EQ(images.Count(), 0);
}

}  // namespace
}  // namespace vexa::widgets::testing
