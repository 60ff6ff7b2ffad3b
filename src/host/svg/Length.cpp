/*
 * Parses a length into a number and a unit, and converts it by way of user units. ToPoints builds
 * on ToUserUnits, so the rules for each unit are kept in one switch. Nothing is stored between
 * calls; the px per inch, font size and percentage base come in with the context.
 */
#include "host/svg/Length.h"

#include <array>
#include <cmath>

#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

struct UnitName {
  std::string_view name;
  LengthUnit unit;
};

// The order is free: ParseLength accepts an entry only when nothing but white space follows it, so
// no unit can hide another.
constexpr std::array<UnitName, 10> kUnitNames{{
    {"px", LengthUnit::Px},
    {"pt", LengthUnit::Pt},
    {"pc", LengthUnit::Pc},
    {"mm", LengthUnit::Mm},
    {"cm", LengthUnit::Cm},
    {"in", LengthUnit::In},
    {"q", LengthUnit::Q},
    {"%", LengthUnit::Percent},
    {"em", LengthUnit::Em},
    {"ex", LengthUnit::Ex},
}};

// The comment Adobe Illustrator writes at the top of its SVG files.
constexpr std::string_view kIllustratorGenerator = "Generator: Adobe Illustrator";

}  // namespace

std::optional<Length> ParseLength(std::string_view text) {
  Scanner scanner(text);
  scanner.SkipWhitespace();
  const ScannedNumber number = scanner.Number();
  if (number.status != NumberStatus::Ok) return std::nullopt;
  for (const UnitName& unit : kUnitNames) {
    // Each unit is tried on a copy, so a failed match leaves the scanner just behind the number
    // for the next one.
    Scanner attempt = scanner;
    if (attempt.ConsumeWord(unit.name)) {
      attempt.SkipWhitespace();
      if (attempt.AtEnd()) return Length{number.value, unit.unit};
    }
  }
  scanner.SkipWhitespace();
  if (!scanner.AtEnd()) return std::nullopt;
  return Length{number.value, LengthUnit::None};
}

double ToUserUnits(const Length& length, const LengthContext& context) {
  const double perInch = context.pxPerInch;
  switch (length.unit) {
    case LengthUnit::None:
    case LengthUnit::Px:
      // A px is a user unit whatever the ratio; only the physical units below depend on perInch.
      return length.value;
    case LengthUnit::Pt:
      // 12pt is 12 * 96 / 72 = 16 units at 96 px per inch, and 12 units at 72.
      return length.value * perInch / kPointsPerInch;
    case LengthUnit::Pc:
      return length.value * 12 * perInch / kPointsPerInch;
    case LengthUnit::Mm:
      return length.value * perInch / kMillimetresPerInch;
    case LengthUnit::Cm:
      return length.value * 10 * perInch / kMillimetresPerInch;
    case LengthUnit::In:
      return length.value * perInch;
    case LengthUnit::Q:
      // A q is a quarter of a millimetre: 40q is 10 mm, about 37.8 units at 96 px per inch.
      return length.value / 4 * perInch / kMillimetresPerInch;
    case LengthUnit::Percent:
      return length.value / 100 * context.percentReference;
    case LengthUnit::Em:
      return length.value * context.fontSize;
    case LengthUnit::Ex:
      return length.value * context.fontSize / 2;
  }
  return length.value;
}

double ToPoints(const Length& length, const LengthContext& context) {
  // The ratio cancels out for physical units, so 1in is 72 points in any file, while 10px is 7.5
  // points at 96 px per inch and 10 at 72. pxPerInch must not be zero.
  return ToUserUnits(length, context) * kPointsPerInch / context.pxPerInch;
}

double PxPerInchFromComments(const std::vector<std::string>& documentComments) {
  for (const std::string& comment : documentComments) {
    if (comment.find(kIllustratorGenerator) != std::string::npos) return kIllustratorPxPerInch;
  }
  return kCssPxPerInch;
}

}  // namespace vexa::svg
