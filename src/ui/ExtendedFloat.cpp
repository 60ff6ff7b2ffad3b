#include "ui/ExtendedFloat.h"

#include <cmath>
#include <cstdlib>

namespace vexa::ConvertUnits {

namespace {

using u128 = unsigned __int128;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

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
  const u128 product = static_cast<u128>(a.significand_) * b.significand_;  // in [2^126, 2^128)
  result.negative_ = a.negative_ != b.negative_;
  bool guard = false, sticky = false;
  if (product >> 127) {
    result.significand_ = static_cast<std::uint64_t>(product >> 64);
    guard = (product >> 63) & 1;
    sticky = (product & ((u128{1} << 63) - 1)) != 0;
    result.exponent_ = a.exponent_ + b.exponent_ + 1;
  } else {
    result.significand_ = static_cast<std::uint64_t>(product >> 63);
    guard = (product >> 62) & 1;
    sticky = (product & ((u128{1} << 62) - 1)) != 0;
    result.exponent_ = a.exponent_ + b.exponent_;
  }
  RoundNearestEven(result.significand_, result.exponent_, guard, sticky);
  return result;
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
  SoftExtended result;
  if (a.significand_ == 0 || b.significand_ == 0) return result;  // callers never divide by zero
  const u128 numerator = static_cast<u128>(a.significand_) << 64;
  const u128 quotient = numerator / b.significand_;  // in (2^63, 2^65)
  const u128 remainder = numerator % b.significand_;
  result.negative_ = a.negative_ != b.negative_;
  bool guard = false, sticky = false;
  if (quotient >> 64) {
    result.significand_ = static_cast<std::uint64_t>(quotient >> 1);
    guard = quotient & 1;
    sticky = remainder != 0;
    result.exponent_ = a.exponent_ - b.exponent_;
  } else {
    // One more quotient bit decides the rounding.
    result.significand_ = static_cast<std::uint64_t>(quotient);
    const u128 twice = remainder * 2;
    guard = twice >= b.significand_;
    sticky = guard ? twice != b.significand_ : twice != 0;
    result.exponent_ = a.exponent_ - b.exponent_ - 1;
  }
  RoundNearestEven(result.significand_, result.exponent_, guard, sticky);
  return result;
}

}  // namespace vexa::ConvertUnits
