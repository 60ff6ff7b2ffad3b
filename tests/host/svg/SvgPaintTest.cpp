/*
 * Checks the conversion between SVG paints and document colours in both directions, with
 * fallbacks, rounding and references to gradients and patterns.
 */
#include "host/svg/SvgPaint.h"

#include <gtest/gtest.h>

namespace vexa::svg {
namespace {

using document::TColor;

Color Url(std::string id) {
  Color paint;
  paint.kind = ColorKind::Url;
  paint.urlId = std::move(id);
  return paint;
}

TEST(SvgPaint, PaintsBecomeDocumentColours) {
  EXPECT_EQ(ColorOfPaint(RgbColor(1, 2, 3), ""), TColor::RGB(1, 2, 3));
  EXPECT_EQ(ColorOfPaint(CmykColor(1, 2, 3, 4), ""), TColor::CMYK(1, 2, 3, 4));
  EXPECT_EQ(ColorOfPaint(NoColor(), ""), TColor::None());
  EXPECT_EQ(ColorOfPaint(Url("g"), "linearGradient"), TColor::Gradient("g"));
  EXPECT_EQ(ColorOfPaint(Url("g"), "radialGradient"), TColor::Gradient("g"));
  EXPECT_EQ(ColorOfPaint(Url("p"), "pattern"), TColor::Pattern("p"));
  EXPECT_EQ(ColorOfPaint(Url("x"), ""), TColor::None());
  // A rect is no paint server, so the fallback colour after the url is used.
  EXPECT_EQ(ColorOfPaint(ParsePaint("url(#x) #0000FF"), "rect"), TColor::RGB(0, 0, 255));
}

TEST(SvgPaint, DocumentColoursBecomePaints) {
  // Channels are rounded and held to 0..255: 254.6 gives 255, -3 gives 0 and 300 gives 255.
  EXPECT_EQ(PaintOfColor(TColor::RGB(254.6, -3, 300)), RgbColor(255, 0, 255));
  EXPECT_EQ(PaintOfColor(TColor::CMYK(1, 2, 3, 4)), CmykColor(1, 2, 3, 4));
  EXPECT_EQ(PaintOfColor(TColor::None()), NoColor());
  EXPECT_EQ(PaintOfColor(TColor::Gray(100)), RgbColor(0, 0, 0));
  // Gray counts ink, so 20 leaves 80 percent of 255, which is 204.
  EXPECT_EQ(PaintOfColor(TColor::Gray(20)), RgbColor(204, 204, 204));
  // A spot colour becomes a grey of its tint: half of 255 is 127.5, rounded to 128.
  EXPECT_EQ(PaintOfColor(TColor::Spot("PANTONE 300 C", 50)), RgbColor(128, 128, 128));
  EXPECT_EQ(PaintOfColor(TColor::Gradient("g")), Url("g"));
  EXPECT_EQ(PaintOfColor(TColor::Pattern("p")), Url("p"));
  EXPECT_EQ(PaintOfColor(TColor::Gradient("")), NoColor());
}

}  // namespace
}  // namespace vexa::svg
