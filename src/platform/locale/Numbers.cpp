// Number text in the platform's general and fixed formats, and the matching parsers.
// Formatting works on the decimal digits of the value rounded to 15 significant digits,
// as the platform does, so 0.1 + 0.2 prints as 0.3 and 2.675 with two decimals as 2.68.
#include "platform/locale/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "platform/text/Blanks.h"

namespace vexa::locale {

using text::TrimBlanks;

namespace {

constexpr int kSignificantDigits = 15;
// Plain notation is used for values 0.d1d2... x 10^E with E in this range.
constexpr int kLowestPlainExponent = -3;
constexpr int kHighestPlainExponent = 15;
constexpr int kMaxDecimals = 18;

// A finite value as 0.digits x 10^exponent; digits has no leading zero, and is empty
// for zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The value rounded to 15 significant digits, trailing zeros removed.
DecimalDigits RoundedDigits(double value) {
  DecimalDigits result;
  result.negative = std::signbit(value);
  if (value == 0) return result;
  // "d.dddddddddddddde[+-]x": exact decimal rounding of the binary value on glibc.
  char text[32];
  std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, std::fabs(value));
  const std::string_view all(text);
  const std::size_t e = all.find('e');
  result.digits.push_back(all[0]);
  result.digits.append(all.substr(2, e - 2));
  result.exponent = std::atoi(text + e + 1) + 1;
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string Sign(const DecimalDigits& number) { return number.negative ? "-" : ""; }

// "1.5E-7": the mantissa with one digit before the separator.
std::string Scientific(const DecimalDigits& number, char separator) {
  std::string text = Sign(number) + number.digits.substr(0, 1);
  if (number.digits.size() > 1) text += separator + number.digits.substr(1);
  return text + "E" + std::to_string(number.exponent - 1);
}

// The digits with `decimals` digits after the separator (none when 0), padded with
// zeros; the digits must not reach further than that.
std::string Plain(const DecimalDigits& number, int decimals, char separator) {
  const int exponent = number.exponent;
  const auto digitAt = [&number, exponent](int position) {  // position 0: first after the point
    const int index = exponent + position;
    return (index >= 0 && index < static_cast<int>(number.digits.size())) ? number.digits[index] : '0';
  };
  std::string text = Sign(number);
  if (exponent <= 0) {
    text += '0';
  } else {
    for (int position = -exponent; position < 0; ++position) text += digitAt(position);
  }
  if (decimals > 0) {
    text += separator;
    for (int position = 0; position < decimals; ++position) text += digitAt(position);
  }
  return text;
}

std::string NotFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// Rounds the digit string half away from zero to `decimals` digits after the point.
void RoundToDecimals(DecimalDigits& number, int decimals) {
  const int keep = number.exponent + decimals;  // digits that stay
  if (keep >= static_cast<int>(number.digits.size())) return;
  if (keep < 0) {
    number.digits.clear();
    return;
  }
  const bool up = number.digits[keep] >= '5';
  number.digits.resize(keep);
  if (up) {
    int index = keep - 1;
    while (index >= 0 && number.digits[index] == '9') number.digits[index--] = '0';
    if (index >= 0) {
      ++number.digits[index];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.exponent;
    }
  }
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A number text taken apart: `text` in the form std::from_chars reads ("-0.5e3") and
// the decimal order of its first significant digit (1 for 1 to 9.99, -2 for 0.001), so
// that a value out of range can be told too large from too small.
struct FloatText {
  std::string text;
  long order = 0;
};

// Saturates long exponents, far beyond the range of any double.
constexpr long kExponentLimit = 100000;

std::optional<FloatText> SplitFloatText(std::string_view text, char separator) {
  FloatText result;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') result.text += '-';
    ++i;
  }
  std::string integerDigits;
  while (i < text.size() && IsDigit(text[i])) integerDigits += text[i++];
  std::string fractionDigits;
  if (i < text.size() && text[i] == separator) {
    ++i;
    while (i < text.size() && IsDigit(text[i])) fractionDigits += text[i++];
  }
  if (integerDigits.empty() && fractionDigits.empty()) return std::nullopt;
  result.text += integerDigits.empty() ? "0" : integerDigits;
  if (!fractionDigits.empty()) result.text += "." + fractionDigits;

  const std::size_t integerStart = integerDigits.find_first_not_of('0');
  if (integerStart != std::string::npos) {
    result.order = static_cast<long>(integerDigits.size() - integerStart);
  } else {
    result.order = -static_cast<long>(std::min(fractionDigits.find_first_not_of('0'), fractionDigits.size()));
  }

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    result.text += 'e';
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      if (negativeExponent) result.text += '-';
      ++i;
    }
    const std::size_t exponentStart = i;
    long exponent = 0;
    while (i < text.size() && IsDigit(text[i])) {
      exponent = std::min(kExponentLimit, exponent * 10 + (text[i] - '0'));
      result.text += text[i++];
    }
    if (i == exponentStart) return std::nullopt;
    result.order += negativeExponent ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;
  return result;
}

// The number of a trimmed text written with `separator`.
std::optional<double> ParseFloat(std::string_view text, char separator) {
  const std::optional<FloatText> number = SplitFloatText(text, separator);
  if (!number) return std::nullopt;
  double value = 0;
  const char* end = number->text.data() + number->text.size();
  const auto [stop, error] = std::from_chars(number->text.data(), end, value);
  if (error == std::errc::result_out_of_range) {
    // Too small to hold reads as zero; too large does not parse.
    if (number->order > 0) return std::nullopt;
    return number->text.front() == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FloatToStr(double value) {
  if (!std::isfinite(value)) return NotFinite(value);
  DecimalDigits number = RoundedDigits(value);
  if (number.digits.empty()) return "0";
  const char separator = DecimalSeparator();
  if (number.exponent < kLowestPlainExponent || number.exponent > kHighestPlainExponent) {
    return Scientific(number, separator);
  }
  const int decimals = std::max(0, static_cast<int>(number.digits.size()) - number.exponent);
  return Plain(number, decimals, separator);
}

std::string FloatToStrF(double value, int decimals) {
  if (!std::isfinite(value)) return NotFinite(value);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  DecimalDigits number = RoundedDigits(value);
  const char separator = DecimalSeparator();
  if (number.exponent > kHighestPlainExponent) return Scientific(number, separator);
  RoundToDecimals(number, decimals);
  // A value that rounds to zero is written without its sign, as the platform does.
  if (number.digits.empty()) number.negative = false;
  return Plain(number, decimals, separator);
}

std::optional<double> TryStrToFloat(std::string_view text) {
  return ParseFloat(TrimBlanks(text), DecimalSeparator());
}

std::optional<double> TryStoredStrToFloat(std::string_view text) {
  text = TrimBlanks(text);
  // A second separator of either kind stops the parse, so one look decides.
  return ParseFloat(text, text.find(',') != std::string_view::npos ? ',' : '.');
}

double StrToFloatDef(std::string_view text, double defaultValue) {
  return TryStrToFloat(text).value_or(defaultValue);
}

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::uint32_t magnitude = 0;
  if (text.starts_with("0x") || text.starts_with("0X") || text.starts_with("$")) {
    text.remove_prefix(text.front() == '$' ? 1 : 2);
    if (text.empty() || text.size() > 8) return std::nullopt;
    for (const char c : text) {
      const int digit = HexDigitValue(c);
      if (digit < 0) return std::nullopt;
      magnitude = magnitude * 16 + static_cast<std::uint32_t>(digit);
    }
  } else {
    if (text.empty()) return std::nullopt;
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    for (const char c : text) {
      if (!IsDigit(c)) return std::nullopt;
      const std::uint32_t digit = static_cast<std::uint32_t>(c - '0');
      if (magnitude > (limit - digit) / 10) return std::nullopt;
      magnitude = magnitude * 10 + digit;
    }
  }
  // The bits as a 32-bit value; a sign negates them (wrapping, like the hex form).
  return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue) {
  return TryStrToInt(text).value_or(defaultValue);
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

}  // namespace vexa::locale
