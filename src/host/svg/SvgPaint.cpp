/*
 * Converts colours both ways between SVG paints and the document host. The two directions are not
 * exact inverses: gray and spot colours come back as RGB, and a reference to neither a gradient
 * nor a pattern is replaced by its fallback.
 */
#include "host/svg/SvgPaint.h"

#include <algorithm>
#include <cmath>

namespace vexa::svg {

namespace {

using document::TColor;
using document::TColorKind;

bool IsGradient(std::string_view name) {
  return name == "linearGradient" || name == "radialGradient" || name == "meshgradient" || name == "meshGradient";
}

bool IsPattern(std::string_view name) { return name == "pattern" || name == "hatch"; }

std::uint8_t Channel(double value) {
  // Clamping would let NaN through, and lround has no defined result for it; infinities give 0
  // too, not 255.
  if (!std::isfinite(value)) return 0;
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// The RGB gray that `percent` of black looks like.
Color GrayPaint(double percent) {
  // 25 percent black gives 255 * 0.75 = 191.25, so level 191.
  const std::uint8_t level = Channel(255 * (1 - percent / 100));
  return RgbColor(level, level, level);
}

}  // namespace

TColor ColorOfPaint(const Color& paint, std::string_view serverName) {
  switch (paint.kind) {
    case ColorKind::Rgb:
      return TColor::RGB(paint.r, paint.g, paint.b);
    case ColorKind::Cmyk:
      return TColor::CMYK(paint.c, paint.m, paint.y, paint.k);
    case ColorKind::Url:
      if (IsGradient(serverName)) return TColor::Gradient(paint.urlId);
      if (IsPattern(serverName)) return TColor::Pattern(paint.urlId);
      // The empty name matches no gradient or pattern, so the fallback cannot turn into a colour
      // named by an id.
      return ColorOfPaint(FallbackOf(paint), "");
    default:
      return TColor::None();
  }
}

Color PaintOfColor(const TColor& color) {
  switch (color.kind) {
    case TColorKind::RGB:
      return RgbColor(Channel(color.red), Channel(color.green), Channel(color.blue));
    case TColorKind::CMYK:
      return CmykColor(color.cyan, color.magenta, color.yellow, color.black);
    case TColorKind::Gray:
      return GrayPaint(color.gray);
    case TColorKind::Spot:
      return GrayPaint(color.tint);
    case TColorKind::Gradient:
    case TColorKind::Pattern: {
      // A url paint needs an id to point at, so a nameless gradient or pattern is written as no
      // paint.
      if (color.name.empty()) return NoColor();
      Color paint;
      paint.kind = ColorKind::Url;
      paint.urlId = color.name;
      return paint;
    }
    case TColorKind::None:
      break;
  }
  return NoColor();
}

}  // namespace vexa::svg
