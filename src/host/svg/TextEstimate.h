// The bounds the reader gives text. No fonts are at hand, so a line's box is estimated
// from its font size and its number of characters: each character 0.6 em wide, the box
// 1 em high, reaching 0.8 em above the baseline and 0.2 em below it, and placed along
// the baseline as text-anchor says (starting, centred on or ending at the line's start).
#pragma once

#include <cstddef>
#include <string_view>

#include "host/svg/ComputedStyle.h"
#include "host/svg/Point.h"

namespace vexa::svg {

inline constexpr double kCharacterWidthEm = 0.6;
inline constexpr double kAscentEm = 0.8;
inline constexpr double kDescentEm = 0.2;

// A box in user units (y grows downward): top <= bottom.
struct UserBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  friend bool operator==(const UserBox&, const UserBox&) = default;
};

// The characters a line shows as SVG lays out text with the default xml:space:
// line breaks removed, tabs as spaces, runs of spaces as one, none at either end.
// Counted in Unicode code points.
std::size_t DisplayedCharacterCount(std::string_view text);

// The estimated box of a line of `characters` characters whose baseline starts at
// `start`.
UserBox TextLineBox(Point start, std::size_t characters, double fontSize, TextAnchor anchor);

}  // namespace vexa::svg
