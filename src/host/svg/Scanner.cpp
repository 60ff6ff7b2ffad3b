#include "host/svg/Scanner.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace vexa::svg {

namespace {

// Exponents beyond this are saturated while judging over- and underflow; any double is
// far inside it.
constexpr long kExponentSaturation = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal order of magnitude of a number that from_chars found out of range, to tell
// overflow (order above zero) from underflow.
long DecimalOrder(std::string_view integerDigits, std::string_view fractionDigits, long exponent) {
  std::size_t firstNonZero = integerDigits.find_first_not_of('0');
  if (firstNonZero != std::string_view::npos) {
    return static_cast<long>(integerDigits.size() - firstNonZero) - 1 + exponent;
  }
  std::size_t leadingZeros = fractionDigits.find_first_not_of('0');
  if (leadingZeros == std::string_view::npos) return -kExponentSaturation;  // the number is zero
  return -static_cast<long>(leadingZeros) - 1 + exponent;
}

// Whole numbers up to 2^53 and powers of ten up to 10^22 are exact doubles, so one
// multiplication or division of the two rounds once, to the double nearest the decimal:
// what from_chars gives, for the short numbers drawings are mostly made of. Only where
// doubles are computed as doubles (not in x87 registers).
constexpr std::uint64_t kExactWholeLimit = std::uint64_t{1} << 53;
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long kLargestExactPower = 22;

// The value of the digits times ten to `exponent`, when one rounding gives it; nothing
// when from_chars must decide.
std::optional<double> ExactlyRounded(std::string_view integerDigits, std::string_view fractionDigits, long exponent) {
#if FLT_EVAL_METHOD == 0
  // Past 16 digits (leading zeros included) the whole number is over 2^53 but for
  // rare cases, which from_chars reads as well.
  if (integerDigits.size() + fractionDigits.size() > 16) return std::nullopt;
  std::uint64_t whole = 0;
  for (std::string_view digits : {integerDigits, fractionDigits}) {
    for (char c : digits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (whole > kExactWholeLimit) return std::nullopt;
  const long power = exponent - static_cast<long>(fractionDigits.size());
  if (power < -kLargestExactPower || power > kLargestExactPower) return std::nullopt;
  const double mantissa = static_cast<double>(whole);
  return power >= 0 ? mantissa * kExactPowersOfTen[power] : mantissa / kExactPowersOfTen[-power];
#else
  (void)integerDigits;
  (void)fractionDigits;
  (void)exponent;
  return std::nullopt;
#endif
}

}  // namespace

bool IsSvgWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view TrimSvgWhitespace(std::string_view text) {
  while (!text.empty() && IsSvgWhitespace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSvgWhitespace(text.back())) text.remove_suffix(1);
  return text;
}

void Scanner::Advance(std::size_t count) { pos_ = (count > text_.size() - pos_) ? text_.size() : pos_ + count; }

void Scanner::SkipWhitespace() {
  while (!AtEnd() && IsSvgWhitespace(text_[pos_])) ++pos_;
}

bool Scanner::SkipCommaWhitespace() {
  SkipWhitespace();
  bool comma = Consume(',');
  if (comma) SkipWhitespace();
  return comma;
}

bool Scanner::Consume(char c) {
  if (AtEnd() || text_[pos_] != c) return false;
  ++pos_;
  return true;
}

bool Scanner::ConsumeWord(std::string_view word) {
  if (!EqualsIgnoringAsciiCase(Rest().substr(0, word.size()), word)) return false;
  pos_ += word.size();
  return true;
}

bool Scanner::AtNumberStart() const {
  char c = Peek();
  return IsDigit(c) || c == '+' || c == '-' || c == '.';
}

ScannedNumber Scanner::Number() {
  const std::size_t start = pos_;
  std::size_t cursor = pos_;
  auto digitsFrom = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    return end;
  };

  bool negative = false;
  if (cursor < text_.size() && (text_[cursor] == '+' || text_[cursor] == '-')) {
    negative = text_[cursor] == '-';
    ++cursor;
  }
  const std::size_t mantissaStart = cursor;
  std::size_t integerEnd = digitsFrom(cursor);
  std::string_view integerDigits = text_.substr(cursor, integerEnd - cursor);
  cursor = integerEnd;
  std::string_view fractionDigits;
  if (cursor < text_.size() && text_[cursor] == '.') {
    std::size_t fractionEnd = digitsFrom(cursor + 1);
    fractionDigits = text_.substr(cursor + 1, fractionEnd - cursor - 1);
    // "1." is a number; a lone "." is not.
    if (!integerDigits.empty() || !fractionDigits.empty()) cursor = fractionEnd;
  }
  if (integerDigits.empty() && fractionDigits.empty()) return {};

  long exponent = 0;
  if (cursor < text_.size() && (text_[cursor] == 'e' || text_[cursor] == 'E')) {
    std::size_t exponentDigits = cursor + 1;
    bool exponentNegative = false;
    if (exponentDigits < text_.size() && (text_[exponentDigits] == '+' || text_[exponentDigits] == '-')) {
      exponentNegative = text_[exponentDigits] == '-';
      ++exponentDigits;
    }
    std::size_t exponentEnd = digitsFrom(exponentDigits);
    if (exponentEnd > exponentDigits) {
      for (std::size_t i = exponentDigits; i < exponentEnd; ++i) {
        exponent = exponent * 10 + (text_[i] - '0');
        if (exponent > kExponentSaturation) exponent = kExponentSaturation;
      }
      if (exponentNegative) exponent = -exponent;
      cursor = exponentEnd;
    }
  }
  pos_ = cursor;

  if (const std::optional<double> exact = ExactlyRounded(integerDigits, fractionDigits, exponent)) {
    return {NumberStatus::Ok, negative ? -*exact : *exact};
  }
  // from_chars takes no '+'; the sign is applied afterwards.
  double magnitude = 0;
  auto [end, error] = std::from_chars(text_.data() + mantissaStart, text_.data() + cursor, magnitude);
  if (error == std::errc::result_out_of_range) {
    if (DecimalOrder(integerDigits, fractionDigits, exponent) > 0) return {NumberStatus::OutOfRange, 0};
    magnitude = 0;
  } else if (error != std::errc() || end != text_.data() + cursor) {
    pos_ = start;
    return {};
  }
  return {NumberStatus::Ok, negative ? -magnitude : magnitude};
}

}  // namespace vexa::svg
