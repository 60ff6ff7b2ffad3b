#include "ui/ExtendedFloat.h"

#include <cmath>
#include <cstdlib>

namespace vexa::ConvertUnits {

namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kLowHalf = 0xFFFFFFFFu;

// A 128-bit number as two 64-bit halves: 32-bit targets have no 128-bit integer type.
struct TWide {
  std::uint64_t high;
  std::uint64_t low;
};

TWide MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t lowLow = (a & kLowHalf) * (b & kLowHalf);
  const std::uint64_t lowHigh = (a & kLowHalf) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & kLowHalf);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLowHalf) + (highLow & kLowHalf);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & kLowHalf)};
}

// (a * 2^64) / b for significands with their top bits set: the quotient, in
// (2^63, 2^65), as its top bit and low 64 bits, and the remainder.
struct TQuotient {
  bool high;
  std::uint64_t low;
  std::uint64_t remainder;
};

TQuotient DivideShifted(std::uint64_t a, std::uint64_t b) {
  TQuotient result{a >= b, 0, a >= b ? a - b : a};
  // Long division, one quotient bit at a time; the remainder stays below b.
  for (int bit = 0; bit < 64; ++bit) {
    const bool carry = (result.remainder >> 63) != 0;
    result.remainder <<= 1;
    result.low <<= 1;
    if (carry || result.remainder >= b) {
      result.remainder -= b;
      result.low |= 1;
    }
  }
  return result;
}

// Rounds a 64-bit significand up when the dropped part is above half, or exactly half
// with an odd significand; renormalises when rounding carries out of the top bit.
void RoundNearestEven(std::uint64_t& significand, std::int32_t& exponent, bool guard, bool sticky) {
  if (!guard || (!sticky && (significand & 1) == 0)) return;
  if (++significand == 0) {
    significand = kTopBit;
    ++exponent;
  }
}

}  // namespace

SoftExtended SoftExtended::FromDouble(double value) {
  SoftExtended result;
  if (value == 0 || !std::isfinite(value)) return result;
  int e = 0;
  const double fraction = std::frexp(std::fabs(value), &e);  // in [0.5, 1)
  result.negative_ = value < 0;
  result.significand_ = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  result.exponent_ = e - 1;
  return result;
}

SoftExtended SoftExtended::Ratio(std::int64_t numerator, std::int64_t denominator) {
  return FromDouble(static_cast<double>(numerator)) / FromDouble(static_cast<double>(denominator));
}

double SoftExtended::ToDouble() const {
  if (significand_ == 0) return negative_ ? -0.0 : 0.0;
  std::uint64_t kept = significand_ >> 11;  // 53 bits
  std::int32_t exponent = exponent_;
  const bool guard = (significand_ >> 10) & 1;
  const bool sticky = (significand_ & ((std::uint64_t{1} << 10) - 1)) != 0;
  if (guard && (sticky || (kept & 1))) {
    if (++kept == (std::uint64_t{1} << 53)) {
      kept >>= 1;
      ++exponent;
    }
  }
  const double magnitude = std::ldexp(static_cast<double>(kept), exponent - 52);
  return negative_ ? -magnitude : magnitude;
}

long double SoftExtended::ToLongDouble() const {
  const long double magnitude = std::ldexp(static_cast<long double>(significand_), exponent_ - 63);
  return negative_ ? -magnitude : magnitude;
}

SoftExtended SoftExtended::Trunc() const {
  SoftExtended result = *this;
  if (significand_ == 0 || exponent_ >= 63) return result;
  if (exponent_ < 0) return SoftExtended();
  const int fractionBits = 63 - exponent_;
  result.significand_ &= ~((std::uint64_t{1} << fractionBits) - 1);
  return result;
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
  SoftExtended result;
  if (a.significand_ == 0 || b.significand_ == 0) return result;
  const TWide product = MultiplyWide(a.significand_, b.significand_);  // in [2^126, 2^128)
  result.negative_ = a.negative_ != b.negative_;
  bool guard = false, sticky = false;
  if (product.high >> 63) {
    result.significand_ = product.high;
    guard = (product.low >> 63) & 1;
    sticky = (product.low & (kTopBit - 1)) != 0;
    result.exponent_ = a.exponent_ + b.exponent_ + 1;
  } else {
    result.significand_ = (product.high << 1) | (product.low >> 63);
    guard = (product.low >> 62) & 1;
    sticky = (product.low & ((kTopBit >> 1) - 1)) != 0;
    result.exponent_ = a.exponent_ + b.exponent_;
  }
  RoundNearestEven(result.significand_, result.exponent_, guard, sticky);
  return result;
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
  SoftExtended result;
  if (a.significand_ == 0 || b.significand_ == 0) return result;  // callers never divide by zero
  const TQuotient quotient = DivideShifted(a.significand_, b.significand_);
  const std::uint64_t remainder = quotient.remainder;
  result.negative_ = a.negative_ != b.negative_;
  bool guard = false, sticky = false;
  if (quotient.high) {
    result.significand_ = kTopBit | (quotient.low >> 1);
    guard = quotient.low & 1;
    sticky = remainder != 0;
    result.exponent_ = a.exponent_ - b.exponent_;
  } else {
    // One more quotient bit decides the rounding: twice the remainder against the
    // divisor, where twice the remainder may take 65 bits.
    result.significand_ = quotient.low;
    const bool twiceOverflows = (remainder >> 63) != 0;
    const std::uint64_t twiceLow = remainder << 1;
    guard = twiceOverflows || twiceLow >= b.significand_;
    sticky = guard ? (twiceOverflows || twiceLow != b.significand_) : remainder != 0;
    result.exponent_ = a.exponent_ - b.exponent_ - 1;
  }
  RoundNearestEven(result.significand_, result.exponent_, guard, sticky);
  return result;
}

}  // namespace vexa::ConvertUnits
