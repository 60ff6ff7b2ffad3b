// SVG lengths (`width`, `stroke-width`, ...) and their conversion to user units.
//
// One user unit is one px. How many px an inch has depends on who wrote the file: CSS
// and most programs count 96 px per inch; Adobe Illustrator counts 72, so in its files
// one px is one point. The ratio is a parameter of every conversion.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::svg {

inline constexpr double kCssPxPerInch = 96;
inline constexpr double kIllustratorPxPerInch = 72;
inline constexpr double kPointsPerInch = 72;
inline constexpr double kMillimetresPerInch = 25.4;
// The font size (user units) that em and ex refer to when the caller knows none: the
// CSS default "medium". One ex is taken as half an em.
inline constexpr double kDefaultFontSize = 16;

enum class LengthUnit { None, Px, Pt, Pc, Mm, Cm, In, Q, Percent, Em, Ex };

struct Length {
  double value = 0;
  LengthUnit unit = LengthUnit::None;

  friend bool operator==(const Length&, const Length&) = default;
};

// What a length is measured against.
struct LengthContext {
  double pxPerInch = kCssPxPerInch;
  double fontSize = kDefaultFontSize;  // user units, for em and ex
  double percentReference = 0;         // user units that 100% stands for
};

// Parses a number with an optional unit (ASCII case-insensitive), surrounding white
// space allowed: "10", "2.5mm", "-1e2PT", "50%". Empty on anything else, including
// numbers out of range.
std::optional<Length> ParseLength(std::string_view text);

// The length in user units (px).
double ToUserUnits(const Length& length, const LengthContext& context);
// The length in points (1 in = 72 pt).
double ToPoints(const Length& length, const LengthContext& context);

// The px per inch of a file, from the comments before and after its root element:
// 72 when one of them names Adobe Illustrator as the generator, else 96.
double PxPerInchFromComments(const std::vector<std::string>& documentComments);

}  // namespace vexa::svg
