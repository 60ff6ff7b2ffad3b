// SVG/CSS colours and paints (`fill`, `stroke`, `color`).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::svg {

enum class ColorKind {
  None,          // "none", or the colour "transparent"
  Rgb,           // r g b
  Cmyk,          // c m y k
  Url,           // a paint server reference: gradient, pattern, ... (the caller looks it up)
  CurrentColor,  // the value of the `color` property (ResolveCurrentColor)
  Invalid,       // not a colour or paint
};

struct Color {
  ColorKind kind = ColorKind::Invalid;
  std::uint8_t r = 0;  // 0..255
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  double c = 0;  // percent, 0..100
  double m = 0;
  double y = 0;
  double k = 0;
  // Url: the referenced id ("#id" gives "id"; a reference into another file stays whole).
  std::string urlId;
  // Url: the kind of the colour written after the reference, to use when it cannot be
  // resolved; its values are in r g b / c m y k. Empty when none was written.
  std::optional<ColorKind> fallback;

  friend bool operator==(const Color&, const Color&) = default;
};

Color NoColor();
Color RgbColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
Color CmykColor(double c, double m, double y, double k);

// A <color>: #rgb, #rrggbb, #rgba, #rrggbbaa (alpha ignored), rgb()/rgba() with numbers
// or percentages (comma- or space-separated, alpha ignored), hsl()/hsla() with a hue in
// degrees and percentages, a colour keyword,
// "transparent" (None), "currentColor", device-cmyk(c m y k) with numbers 0..1 or
// percentages, and an sRGB colour followed by icc-color(name, ...) which gives CMYK when
// it has four components. Keywords and function names are case-insensitive; values out
// of range are clamped. Invalid on anything else, "none" included.
Color ParseColor(std::string_view text);

// A <paint>: "none", a <color>, or url(#id) with an optional fallback of "none" or a
// <color>. Invalid on anything else ("inherit" is the caller's business).
Color ParsePaint(std::string_view text);

// The paint with currentColor replaced by `color` (the element's `color` property),
// in a url() fallback too.
Color ResolveCurrentColor(const Color& paint, const Color& color);

// What a url() paint shows when its reference cannot be used: the fallback, else none.
// Any other paint is returned as it is.
Color FallbackOf(const Color& paint);

// The paint as SVG text that ParsePaint reads back to the same value: "none", "#RRGGBB",
// CMYK as its plain sRGB conversion followed by icc-color(cmyk, c, m, y, k) with the
// inks from 0 to 1 (so that viewers without colour management show the sRGB colour),
// "url(#id)" with its fallback, "currentColor". Empty for an invalid colour.
std::string FormatPaint(const Color& paint);

}  // namespace vexa::svg
