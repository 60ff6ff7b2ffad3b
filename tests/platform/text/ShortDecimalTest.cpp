/*
 * Pins SnapToShortDecimal from both sides: a value within rounding error of a short decimal
 * becomes exactly that decimal, and other values come back unchanged, infinities included. The
 * comparisons are exact, so a result one bit off fails.
 */
#include "platform/text/ShortDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vexa::text {
namespace {

TEST(ShortDecimal, ValuesWithinRoundingNoiseOfADecimalAreThatDecimal) {
  const struct {
    double value;
    double expected;
  } cases[] = {
      {199.99999999999997, 200},  // 200 mm through points and back
      {3.0000000000000004, 3},
      {0.1 + 0.2, 0.3},
      {0.1 + 0.7, 0.8},  // 0.7999999999999999
      {-1399.9999999999998, -1400},
      {1234.5670000000002, 1234.567},
      {0.000001 + 1e-18, 0.000001},  // the sixth place
      {5.551115123125783e-17, 0},
      {1e5 + 1e-11, 1e5},  // far from zero the noise grows with the value
      {123456789.12300001, 123456789.123},  // twelve significant digits
  };
  for (const auto& c : cases) EXPECT_EQ(SnapToShortDecimal(c.value), c.expected) << c.value;
}

TEST(ShortDecimal, EveryOtherValueStaysAsItIs) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // 200.0000001 is too far from 200 to be noise, and 1e-7 is small but must not collapse to zero.
  for (double value : {1.0 / 3.0, 25.4 / 72, 200.0000001, 0.1234567, 1e-7, 2e-9, 1e300, -1e300, kInfinity,
                       -kInfinity, 123456789.1234567, std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::denorm_min() * 0}) {
    EXPECT_EQ(SnapToShortDecimal(value), value) << value;
  }
  // NaN is unequal even to itself, so it cannot go through the table above.
  EXPECT_TRUE(std::isnan(SnapToShortDecimal(std::numeric_limits<double>::quiet_NaN())));
}

TEST(ShortDecimal, NoiseAroundZeroGivesPositiveZero) {
  // -0.0 compares equal to 0.0, so only the sign bit can tell them apart.
  EXPECT_FALSE(std::signbit(SnapToShortDecimal(-1e-15)));
  EXPECT_FALSE(std::signbit(SnapToShortDecimal(-0.0)));
}

}  // namespace
}  // namespace vexa::text
