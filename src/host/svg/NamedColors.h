// The CSS colour keywords: the 147 names of SVG 1.1 / CSS Color 3 and CSS Color 4's
// rebeccapurple.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa::svg {

struct RgbTriple {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend bool operator==(const RgbTriple&, const RgbTriple&) = default;
};

// The sRGB value of a colour keyword, matched ASCII case-insensitively; empty for any
// other word ("transparent" and "currentColor" are not in this table).
std::optional<RgbTriple> NamedColor(std::string_view name);

}  // namespace vexa::svg
