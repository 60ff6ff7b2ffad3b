/*
 * Parses colour and paint text into Color values, settles the indirect kinds and writes paints
 * back as text. ParsePaint handles none and url() itself and leaves plain colours to ParseColor;
 * both rely on ReadColor, which picks a reader by the first characters. The readers move one
 * shared scanner forward and report failure as an empty optional, which the two entry points turn
 * into an invalid colour. Inks are kept in percent, and FormatPaint writes them so that
 * Hundredfold reads back the same values.
 */
#include "host/svg/Color.h"

#include <algorithm>
#include <array>
#include <charconv>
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
  // ReadHex relies on the negative result to find where the digits end.
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Limiting before the cast keeps large values from wrapping round: 300 gives 255 and -4 gives 0.
// Halves round up, so 127.5 gives 128.
std::uint8_t ClampByte(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); }

double ClampPercent(double value) { return std::clamp(value, 0.0, 100.0); }

// 100 times the number written as `text`, rounded once from its decimal value (so
// "0.07" gives 7, where 0.07 * 100 does not); `value` times 100 when the text cannot be
// shifted.
double Hundredfold(std::string_view text, double value) {
  // The multiplication is done by raising the exponent in the text: "0.07" is read as "0.07e2",
  // giving 7, and "1.5e-1" as "1.5e1", giving 15.
  std::string shifted(text);
  // std::from_chars does not accept a leading plus sign.
  if (!shifted.empty() && shifted.front() == '+') shifted.erase(0, 1);
  const std::size_t e = shifted.find_first_of("eE");
  long long exponent = 0;
  if (e != std::string::npos) {
    std::string_view digits = std::string_view(shifted).substr(e + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    // The sign is taken off by hand because std::from_chars would refuse a plus; a minus is put
    // back after the digits are read.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    // An exponent too long for the integer ends up here, and plain multiplication is used instead.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc()) return value * 100;
    if (negative) exponent = -exponent;
    shifted.erase(e);
  }
  shifted.append("e").append(std::to_string(exponent + 2));
  double result = 0;
  const auto [end, error] = std::from_chars(shifted.data(), shifted.data() + shifted.size(), result);
  // Text that was not read to its end counts as failed, so a partly read number is not returned.
  if (error != std::errc() || end != shifted.data() + shifted.size()) return value * 100;
  return result;
}

// A number at the cursor and 100 times it; empty when there is none.
struct ScaledNumber {
  double value = 0;
  double hundredfold = 0;
};

std::optional<ScaledNumber> ReadScaledNumber(Scanner& scanner) {
  // The remaining text and the position are taken before the number is read, so that the number's
  // own characters can be cut out afterwards for Hundredfold.
  const std::string_view rest = scanner.Rest();
  const std::size_t start = scanner.Position();
  const ScannedNumber number = scanner.Number();
  if (number.status != NumberStatus::Ok) return std::nullopt;
  return ScaledNumber{number.value, Hundredfold(rest.substr(0, scanner.Position() - start), number.value)};
}

// A number, optionally followed by '%'.
struct Component {
  double value = 0;
  double hundredfold = 0;  // 100 times the value, from its text
  bool percent = false;
};

std::optional<Component> ReadComponent(Scanner& scanner) {
  const std::optional<ScaledNumber> number = ReadScaledNumber(scanner);
  if (!number) return std::nullopt;
  // The percent sign must follow the number directly, as no blanks are skipped before it.
  return Component{number->value, number->hundredfold, scanner.Consume('%')};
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
      // A slash is looked for only when no comma came before it, so in "1, / 2" the slash is met
      // where a number is expected and the list fails. A comma right before the closing bracket is
      // refused as well.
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
  // The list may be shorter than maxCount, as with "1, 2)", so callers check the count themselves.
  return components;
}

std::optional<Color> ReadHex(Scanner& scanner) {
  std::string_view rest = scanner.Rest();
  std::size_t digits = 0;
  while (digits < rest.size() && HexValue(rest[digits]) >= 0) ++digits;
  auto at = [&](std::size_t i) { return HexValue(rest[i]); };
  Color color;
  // Multiplying by 17 doubles a digit: 8 becomes 0x88, or 136, and f becomes 255. The alpha digits
  // of the forms with 4 and 8 digits are passed over, and other lengths are refused.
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
    // Percentages and plain numbers may be mixed: 50% gives 127.5, stored as 128, while a plain 50
    // stays 50.
    channels[i] = ClampByte(component.percent ? component.value * 255 / 100 : component.value);
  }
  return RgbColor(channels[0], channels[1], channels[2]);
}

// hsl()/hsla() after the function name: a hue in degrees (a plain number or "deg"),
// saturation and lightness in percent, converted as CSS Color 3 says.
std::optional<Color> ReadHslFunction(Scanner& scanner) {
  scanner.SkipWhitespace();
  const ScannedNumber hue = scanner.Number();
  if (hue.status != NumberStatus::Ok) return std::nullopt;
  scanner.ConsumeWord("deg");
  // The comma after the hue is taken here because ReadComponents expects no separator before its
  // first value. A hue directly followed by the closing bracket is refused.
  if (!scanner.SkipCommaWhitespace() && scanner.Peek() == ')') return std::nullopt;
  const std::optional<std::vector<Component>> rest = ReadComponents(scanner, 2);
  if (!rest || rest->size() != 2 || !(*rest)[0].percent || !(*rest)[1].percent) return std::nullopt;
  // The inner remainder can be negative, so a full turn is added and the remainder taken again:
  // -90 becomes 270, or 0.75 of a turn.
  const double h = std::fmod(std::fmod(hue.value, 360.0) + 360.0, 360.0) / 360;
  const double saturation = std::clamp((*rest)[0].value / 100, 0.0, 1.0);
  const double lightness = std::clamp((*rest)[1].value / 100, 0.0, 1.0);
  // m2 is the highest channel value and m1 the lowest. A hue of 120 with 100% saturation and 50%
  // lightness gives 1 and 0, and so the colour (0, 255, 0).
  const double m2 = lightness <= 0.5 ? lightness * (saturation + 1) : lightness + saturation - lightness * saturation;
  const double m1 = lightness * 2 - m2;
  auto channel = [&](double t) {
    // Callers shift the hue by at most a third of a turn, so one correction brings it back into
    // range.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    double value = m1;
    // Round the circle a channel rises during the first sixth, stays at m2 up to the half, falls
    // until two thirds and is m1 for the rest.
    if (t * 6 < 1) {
      value = m1 + (m2 - m1) * t * 6;
    } else if (t * 2 < 1) {
      value = m2;
    } else if (t * 3 < 2) {
      value = m1 + (m2 - m1) * (2.0 / 3 - t) * 6;
    }
    return ClampByte(value * 255);
  };
  return RgbColor(channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3));
}

std::optional<Color> ReadDeviceCmyk(Scanner& scanner) {
  const std::optional<std::vector<Component>> components = ReadComponents(scanner, 4);
  if (!components || components->size() != 4) return std::nullopt;
  std::array<double, 4> inks{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Component& component = (*components)[i];
    // A plain number is a share of 1 and a percentage is used as it stands, so 0.07 and 7% both
    // give an ink of 7. Anything above full ink is limited to 100.
    inks[i] = ClampPercent(component.percent ? component.value : component.hundredfold);
  }
  return CmykColor(inks[0], inks[1], inks[2], inks[3]);
}

// icc-color(name, component...) after "icc-color(": the CMYK colour when there are four
// components, else `srgb`. Empty when malformed.
std::optional<Color> ReadIccColor(Scanner& scanner, const Color& srgb) {
  scanner.SkipWhitespace();
  const std::size_t nameStart = scanner.Position();
  // The profile name runs to a comma, a bracket or a blank. It has to be there but is not kept,
  // and does not affect the result.
  while (!scanner.AtEnd() && scanner.Peek() != ',' && scanner.Peek() != ')' && !IsSvgWhitespace(scanner.Peek())) {
    scanner.Advance();
  }
  if (scanner.Position() == nameStart) return std::nullopt;
  std::vector<double> percents;
  while (true) {
    const bool comma = scanner.SkipCommaWhitespace();
    if (scanner.Consume(')')) {
      // A comma just before the bracket is malformed, while a name with no components at all is
      // accepted and leads to the sRGB colour.
      if (comma) return std::nullopt;
      break;
    }
    const std::optional<ScaledNumber> number = ReadScaledNumber(scanner);
    if (!number) return std::nullopt;
    // Components are shares of 1, so they are scaled to percent from their text, as plain
    // device-cmyk() numbers are.
    percents.push_back(number->hundredfold);
  }
  if (percents.size() != 4) return srgb;
  return CmykColor(ClampPercent(percents[0]), ClampPercent(percents[1]), ClampPercent(percents[2]),
                   ClampPercent(percents[3]));
}

// One <color> at the cursor, with an icc-color() after an sRGB colour.
std::optional<Color> ReadColor(Scanner& scanner) {
  std::optional<Color> color;
  bool srgb = true;
  if (scanner.Consume('#')) {
    color = ReadHex(scanner);
  } else if (scanner.ConsumeWord("rgba(") || scanner.ConsumeWord("rgb(")) {
    color = ReadRgbFunction(scanner);
  } else if (scanner.ConsumeWord("hsla(") || scanner.ConsumeWord("hsl(")) {
    color = ReadHslFunction(scanner);
  } else if (scanner.ConsumeWord("device-cmyk(")) {
    color = ReadDeviceCmyk(scanner);
    srgb = false;
  } else {
    std::string_view rest = scanner.Rest();
    std::size_t length = 0;
    while (length < rest.size() && IsLetter(rest[length])) ++length;
    // The word ends at the first character that is no letter. In "red1" the name is read as red,
    // and ParseColor then refuses the text for the 1 left over.
    const std::string_view word = rest.substr(0, length);
    if (EqualsIgnoringAsciiCase(word, "transparent")) {
      color = NoColor();
      srgb = false;
    } else if (EqualsIgnoringAsciiCase(word, "currentColor")) {
      color = Color{};
      color->kind = ColorKind::CurrentColor;
      srgb = false;
    } else if (const std::optional<RgbTriple> named = NamedColor(word); named && length > 0) {
      color = RgbColor(named->r, named->g, named->b);
    }
    // The cursor moves only past a word that was recognised.
    if (color) scanner.Advance(length);
  }
  if (!color) return std::nullopt;
  if (srgb) {
    // Looking ahead on a copy leaves the cursor right behind the colour when no icc-color()
    // follows.
    Scanner afterBlank = scanner;
    afterBlank.SkipWhitespace();
    if (afterBlank.ConsumeWord("icc-color(")) {
      scanner = afterBlank;
      // A malformed icc-color() makes the whole colour fail, even though the sRGB part was
      // readable.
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
  // Longer words such as "nonesuch" or "none-x" are not taken for none, and the caller's scanner
  // then stays where it was.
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
    // Inside quotes, blanks and brackets belong to the reference; in the unquoted form below they
    // end it.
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
  // A local "#a" is stored as "a", while "other.svg#a" keeps its mark, which is how FormatPaint
  // tells the two apart. A lone "#" names nothing and is refused.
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
  // Text left over after a readable colour makes the whole value invalid.
  if (!color || !AtEndAfterBlanks(scanner)) return Invalid();
  return *color;
}

Color ParsePaint(std::string_view text) {
  Scanner scanner(text);
  scanner.SkipWhitespace();
  if (ConsumeNone(scanner)) return AtEndAfterBlanks(scanner) ? NoColor() : Invalid();
  // ParseColor starts again from the whole text with a scanner of its own.
  if (!scanner.ConsumeWord("url(")) return ParseColor(text);

  const std::optional<std::string> reference = ReadUrl(scanner);
  if (!reference) return Invalid();
  Color paint;
  paint.kind = ColorKind::Url;
  paint.urlId = *reference;
  // With no fallback written, the field stays unset, which FallbackOf treats as none.
  if (AtEndAfterBlanks(scanner)) return paint;
  std::optional<Color> fallback;
  if (ConsumeNone(scanner)) {
    fallback = NoColor();
  } else {
    fallback = ReadColor(scanner);
  }
  if (!fallback || !AtEndAfterBlanks(scanner)) return Invalid();
  // The fallback's channels stay in the result while its kind moves to the fallback field. For
  // url(#g) red, kind is Url, fallback is Rgb and r is 255.
  Color result = *fallback;
  result.fallback = fallback->kind;
  result.kind = ColorKind::Url;
  result.urlId = *reference;
  return result;
}

Color ResolveCurrentColor(const Color& paint, const Color& color) {
  if (paint.kind == ColorKind::CurrentColor) return color;
  if (paint.kind == ColorKind::Url && paint.fallback == ColorKind::CurrentColor) {
    // The result starts from the current colour so that its channels are there when FallbackOf
    // later takes the fallback out. A paint that does not refer to currentColor is returned
    // unchanged.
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
  // Undoes the packing of ParsePaint: the channels are already in place, so restoring the kind and
  // clearing the reference leaves a plain colour.
  Color fallback = paint;
  fallback.kind = *paint.fallback;
  fallback.urlId.clear();
  fallback.fallback.reset();
  return fallback;
}

namespace {

void AppendHexByte(std::string& text, std::uint8_t value) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  text += kDigits[value >> 4];
  text += kDigits[value & 0xF];
}

// An ink in percent as the number from 0 to 1 that it is a hundredth of, written by
// moving the decimal point of the percentage's shortest digits, so that reading it
// back (Hundredfold) gives the same percentage.
void AppendInk(std::string& text, double percent) {
  std::array<char, 32> buffer{};
  // Without a format, std::to_chars writes the shortest digits that read back to the same double,
  // in exponent form where that is shorter.
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent);
  if (error != std::errc()) return;
  std::string digits(buffer.data(), end);
  if (const std::size_t e = digits.find('e'); e != std::string::npos) {
    // In exponent form it is enough to lower the exponent by two: "1e-05" becomes "1e-7".
    text += digits.substr(0, e) + "e" + std::to_string(std::stoi(digits.substr(e + 1)) - 2);
    return;
  }
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  const std::size_t point = digits.find('.');
  // Padding to three digits leaves one before the point once two have moved behind it: 7 becomes
  // "007" and then 0.07, 12.5 gives 0.125, and 100 gives 1 after the end zeros are dropped.
  std::string whole = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  while (whole.size() < 3) whole.insert(0, 1, '0');
  fraction = whole.substr(whole.size() - 2) + fraction;
  whole.erase(whole.size() - 2);
  while (whole.size() > 1 && whole.front() == '0') whole.erase(0, 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (negative) text += '-';
  text += whole;
  if (!fraction.empty()) text += '.' + fraction;
}

void AppendColor(std::string& text, const Color& color) {
  switch (color.kind) {
    case ColorKind::None:
      text += "none";
      return;
    case ColorKind::CurrentColor:
      text += "currentColor";
      return;
    case ColorKind::Rgb:
      text += '#';
      AppendHexByte(text, color.r);
      AppendHexByte(text, color.g);
      AppendHexByte(text, color.b);
      return;
    case ColorKind::Cmyk: {
      // The hex part is a plain approximation in which each channel is what its ink and the black
      // let through. Inks of 0, 50, 100 and 0 give #FF8000.
      const double white = (1 - color.c / 100) * (1 - color.k / 100);
      const double keep[] = {white, (1 - color.m / 100) * (1 - color.k / 100), (1 - color.y / 100) * (1 - color.k / 100)};
      text += '#';
      AppendHexByte(text, ClampByte(keep[0] * 255));
      AppendHexByte(text, ClampByte(keep[1] * 255));
      AppendHexByte(text, ClampByte(keep[2] * 255));
      // The inks follow the hex colour because ReadColor looks for icc-color() only after an sRGB
      // colour; four components make it return CMYK again.
      text += " icc-color(cmyk";
      for (double ink : {color.c, color.m, color.y, color.k}) {
        text += ", ";
        AppendInk(text, ink);
      }
      text += ')';
      return;
    }
    case ColorKind::Url:
    case ColorKind::Invalid:
      // FormatPaint handles references before it gets here, so an invalid paint is written as
      // empty text.
      return;
  }
}

}  // namespace

std::string FormatPaint(const Color& paint) {
  std::string text;
  if (paint.kind == ColorKind::Url) {
    // A reference into another file was kept whole, with its '#'.
    const bool local = paint.urlId.find('#') == std::string::npos;
    text = (local ? "url(#" : "url(") + paint.urlId + ")";
    if (paint.fallback) {
      text += ' ';
      // FallbackOf turns the packed fallback into a plain colour, which AppendColor can write; the
      // reference itself would add nothing there.
      AppendColor(text, FallbackOf(paint));
    }
    return text;
  }
  AppendColor(text, paint);
  return text;
}

}  // namespace vexa::svg
