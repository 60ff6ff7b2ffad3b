// 80-bit extended precision arithmetic (64-bit significand, round to nearest even), in
// software, for builds whose long double is not the x87 extended format. Unit
// conversions compute in this precision so that every build gives the same figures,
// bit for bit.
#pragma once

#include <cstdint>

namespace vexa::ConvertUnits {

// A finite extended value: significand x 2^(exponent - 63), significand's top bit set,
// or zero. Infinities and not-a-number are not represented (callers pass them by).
class SoftExtended {
 public:
  constexpr SoftExtended() = default;
  // Exact for every finite double.
  static SoftExtended FromDouble(double value);
  // The extended value nearest to numerator / denominator, e.g. Ratio(254, 10) = 25.4.
  static SoftExtended Ratio(std::int64_t numerator, std::int64_t denominator);

  // The double nearest to this value (ties to even), as storing an extended does.
  double ToDouble() const;
  // The value as a long double: exact where long double is the 80-bit format.
  long double ToLongDouble() const;
  // Rounded toward zero to an integer (still an extended value).
  SoftExtended Trunc() const;

  friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
  friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);

 private:
  bool negative_ = false;
  std::int32_t exponent_ = 0;
  std::uint64_t significand_ = 0;  // 0 means zero
};

}  // namespace vexa::ConvertUnits
