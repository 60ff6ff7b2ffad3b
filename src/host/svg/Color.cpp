#include "host/svg/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "host/svg/NamedColors.h"
#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ASCII case-insensitive equality of two whole words.
bool SameWord(std::string_view word, std::string_view keyword) {
  Scanner scanner(word);
  return word.size() == keyword.size() && scanner.ConsumeWord(keyword);
}

std::uint8_t ClampByte(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); }

double ClampPercent(double value) { return std::clamp(value, 0.0, 100.0); }

// A number, optionally followed by '%'.
struct Component {
  double value = 0;
  bool percent = false;
};

std::optional<Component> ReadComponent(Scanner& scanner) {
  const ScannedNumber number = scanner.Number();
  if (number.status != NumberStatus::Ok) return std::nullopt;
  return Component{number.value, scanner.Consume('%')};
}

// Components up to ')': separated by commas or white space, an alpha after '/' read and
// dropped. Empty when the list is malformed.
std::optional<std::vector<Component>> ReadComponents(Scanner& scanner, std::size_t maxCount) {
  std::vector<Component> components;
  scanner.SkipWhitespace();
  bool alpha = false;
  while (!scanner.Consume(')')) {
    if (!components.empty() || alpha) {
      const bool comma = scanner.SkipCommaWhitespace();
      if (!comma && scanner.Consume('/')) {
        if (alpha) return std::nullopt;
        alpha = true;
        scanner.SkipWhitespace();
      } else if (comma && scanner.Peek() == ')') {
        return std::nullopt;
      }
    }
    const std::optional<Component> component = ReadComponent(scanner);
    if (!component) return std::nullopt;
    // The value after '/' or after a full set ("rgba(1, 2, 3, 0.5)") is the alpha.
    if (alpha || components.size() == maxCount) {
      scanner.SkipWhitespace();
      if (!scanner.Consume(')')) return std::nullopt;
      break;
    }
    components.push_back(*component);
    scanner.SkipWhitespace();
  }
  return components;
}

std::optional<Color> ReadHex(Scanner& scanner) {
  std::string_view rest = scanner.Rest();
  std::size_t digits = 0;
  while (digits < rest.size() && HexValue(rest[digits]) >= 0) ++digits;
  auto at = [&](std::size_t i) { return HexValue(rest[i]); };
  Color color;
  if (digits == 3 || digits == 4) {
    color = RgbColor(static_cast<std::uint8_t>(at(0) * 17), static_cast<std::uint8_t>(at(1) * 17),
                     static_cast<std::uint8_t>(at(2) * 17));
  } else if (digits == 6 || digits == 8) {
    color = RgbColor(static_cast<std::uint8_t>(at(0) * 16 + at(1)), static_cast<std::uint8_t>(at(2) * 16 + at(3)),
                     static_cast<std::uint8_t>(at(4) * 16 + at(5)));
  } else {
    return std::nullopt;
  }
  scanner.Advance(digits);
  return color;
}

std::optional<Color> ReadRgbFunction(Scanner& scanner) {
  const std::optional<std::vector<Component>> components = ReadComponents(scanner, 3);
  if (!components || components->size() != 3) return std::nullopt;
  std::array<std::uint8_t, 3> channels{};
  for (std::size_t i = 0; i < 3; ++i) {
    const Component& component = (*components)[i];
    channels[i] = ClampByte(component.percent ? component.value * 255 / 100 : component.value);
  }
  return RgbColor(channels[0], channels[1], channels[2]);
}

std::optional<Color> ReadDeviceCmyk(Scanner& scanner) {
  const std::optional<std::vector<Component>> components = ReadComponents(scanner, 4);
  if (!components || components->size() != 4) return std::nullopt;
  std::array<double, 4> inks{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Component& component = (*components)[i];
    inks[i] = ClampPercent(component.percent ? component.value : component.value * 100);
  }
  return CmykColor(inks[0], inks[1], inks[2], inks[3]);
}

// icc-color(name, component...) after "icc-color(": the CMYK colour when there are four
// components, else `srgb`. Empty when malformed.
std::optional<Color> ReadIccColor(Scanner& scanner, const Color& srgb) {
  scanner.SkipWhitespace();
  const std::size_t nameStart = scanner.Position();
  while (!scanner.AtEnd() && scanner.Peek() != ',' && scanner.Peek() != ')' && !IsSvgWhitespace(scanner.Peek())) {
    scanner.Advance();
  }
  if (scanner.Position() == nameStart) return std::nullopt;
  std::vector<double> values;
  while (true) {
    const bool comma = scanner.SkipCommaWhitespace();
    if (scanner.Consume(')')) {
      if (comma) return std::nullopt;
      break;
    }
    const ScannedNumber number = scanner.Number();
    if (number.status != NumberStatus::Ok) return std::nullopt;
    values.push_back(number.value);
  }
  if (values.size() != 4) return srgb;
  return CmykColor(ClampPercent(values[0] * 100), ClampPercent(values[1] * 100), ClampPercent(values[2] * 100),
                   ClampPercent(values[3] * 100));
}

// One <color> at the cursor, with an icc-color() after an sRGB colour.
std::optional<Color> ReadColor(Scanner& scanner) {
  std::optional<Color> color;
  bool srgb = true;
  if (scanner.Consume('#')) {
    color = ReadHex(scanner);
  } else if (scanner.ConsumeWord("rgba(") || scanner.ConsumeWord("rgb(")) {
    color = ReadRgbFunction(scanner);
  } else if (scanner.ConsumeWord("device-cmyk(")) {
    color = ReadDeviceCmyk(scanner);
    srgb = false;
  } else {
    std::string_view rest = scanner.Rest();
    std::size_t length = 0;
    while (length < rest.size() && IsLetter(rest[length])) ++length;
    const std::string_view word = rest.substr(0, length);
    if (SameWord(word, "transparent")) {
      color = NoColor();
      srgb = false;
    } else if (SameWord(word, "currentColor")) {
      color = Color{};
      color->kind = ColorKind::CurrentColor;
      srgb = false;
    } else if (const std::optional<RgbTriple> named = NamedColor(word); named && length > 0) {
      color = RgbColor(named->r, named->g, named->b);
    }
    if (color) scanner.Advance(length);
  }
  if (!color) return std::nullopt;
  if (srgb) {
    Scanner afterBlank = scanner;
    afterBlank.SkipWhitespace();
    if (afterBlank.ConsumeWord("icc-color(")) {
      scanner = afterBlank;
      return ReadIccColor(scanner, *color);
    }
  }
  return color;
}

Color Invalid() { return Color{}; }

// Whether only white space is left.
bool AtEndAfterBlanks(Scanner& scanner) {
  scanner.SkipWhitespace();
  return scanner.AtEnd();
}

// "none" as a whole word at the cursor.
bool ConsumeNone(Scanner& scanner) {
  Scanner attempt = scanner;
  if (!attempt.ConsumeWord("none") || IsLetter(attempt.Peek()) || attempt.Peek() == '-') return false;
  scanner = attempt;
  return true;
}

// url(...) after "url(": the reference text, unquoted. Empty when malformed.
std::optional<std::string> ReadUrl(Scanner& scanner) {
  scanner.SkipWhitespace();
  std::string reference;
  const char quote = scanner.Peek();
  if (quote == '"' || quote == '\'') {
    scanner.Advance();
    while (!scanner.AtEnd() && scanner.Peek() != quote) {
      reference += scanner.Peek();
      scanner.Advance();
    }
    if (!scanner.Consume(quote)) return std::nullopt;
    scanner.SkipWhitespace();
    if (!scanner.Consume(')')) return std::nullopt;
  } else {
    while (!scanner.AtEnd() && scanner.Peek() != ')' && !IsSvgWhitespace(scanner.Peek())) {
      reference += scanner.Peek();
      scanner.Advance();
    }
    scanner.SkipWhitespace();
    if (!scanner.Consume(')')) return std::nullopt;
  }
  if (reference.empty()) return std::nullopt;
  if (reference.front() == '#') reference.erase(0, 1);
  if (reference.empty()) return std::nullopt;
  return reference;
}

}  // namespace

Color NoColor() {
  Color color;
  color.kind = ColorKind::None;
  return color;
}

Color RgbColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Color color;
  color.kind = ColorKind::Rgb;
  color.r = r;
  color.g = g;
  color.b = b;
  return color;
}

Color CmykColor(double c, double m, double y, double k) {
  Color color;
  color.kind = ColorKind::Cmyk;
  color.c = c;
  color.m = m;
  color.y = y;
  color.k = k;
  return color;
}

Color ParseColor(std::string_view text) {
  Scanner scanner(text);
  scanner.SkipWhitespace();
  const std::optional<Color> color = ReadColor(scanner);
  if (!color || !AtEndAfterBlanks(scanner)) return Invalid();
  return *color;
}

Color ParsePaint(std::string_view text) {
  Scanner scanner(text);
  scanner.SkipWhitespace();
  if (ConsumeNone(scanner)) return AtEndAfterBlanks(scanner) ? NoColor() : Invalid();
  if (!scanner.ConsumeWord("url(")) return ParseColor(text);

  const std::optional<std::string> reference = ReadUrl(scanner);
  if (!reference) return Invalid();
  Color paint;
  paint.kind = ColorKind::Url;
  paint.urlId = *reference;
  if (AtEndAfterBlanks(scanner)) return paint;
  std::optional<Color> fallback;
  if (ConsumeNone(scanner)) {
    fallback = NoColor();
  } else {
    fallback = ReadColor(scanner);
  }
  if (!fallback || !AtEndAfterBlanks(scanner)) return Invalid();
  Color result = *fallback;
  result.fallback = fallback->kind;
  result.kind = ColorKind::Url;
  result.urlId = *reference;
  return result;
}

Color ResolveCurrentColor(const Color& paint, const Color& color) {
  if (paint.kind == ColorKind::CurrentColor) return color;
  if (paint.kind == ColorKind::Url && paint.fallback == ColorKind::CurrentColor) {
    Color resolved = color;
    resolved.kind = ColorKind::Url;
    resolved.urlId = paint.urlId;
    resolved.fallback = color.kind;
    return resolved;
  }
  return paint;
}

Color FallbackOf(const Color& paint) {
  if (paint.kind != ColorKind::Url) return paint;
  if (!paint.fallback) return NoColor();
  Color fallback = paint;
  fallback.kind = *paint.fallback;
  fallback.urlId.clear();
  fallback.fallback.reset();
  return fallback;
}

}  // namespace vexa::svg
