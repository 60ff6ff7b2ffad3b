/*
 * Checks the conversions between mm and the display units, and the software arithmetic that stands
 * in for 80-bit long double. MMto and MM2to convert lengths and areas and cut the result to a
 * number of digits; MMfrom converts back and takes no digit count. SoftExtended is compared with
 * the hardware on random operands from fixed seeds, so a failure can be repeated. The last test
 * shows what plain cutting gives without the tolerance the conversions have.
 */
#include "ui/ConvertUnits.h"

#include "ui/ExtendedFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace vexa::ConvertUnits {
namespace {

// Cut toward zero to the digits shown, but a value that misses a digit boundary only by
// the error of binary fractions is on it: 0.29 is held as 0.28999999999999998.
TEST(ConvertUnits, ConversionsCutToTheirDigitsAsDecimalsDo) {
  // The arguments are value, unit and digits, with units 0 mm, 1 M and 2 inch; -1 digits means no
  // cutting. MMto(1234, 1, 2) gives 1.234 and cuts it to 1.23. Unit 3 divides areas by 100^2 but
  // leaves lengths as they are.
  struct Case {
    const char* what;
    double got, expected;
  } cases[] = {
      {"MMto(0.29, 0, 2)", MMto(0.29, 0, 2), 0.29},
      {"MMto(-0.29, 0, 2)", MMto(-0.29, 0, 2), -0.29},
      {"MMto(25.4, 2, 2)", MMto(25.4, 2, 2), 1},
      {"MMto(50.8, 2, 2)", MMto(50.8, 2, 2), 2},
      {"MMto(299.99999999999994, 1, 2)", MMto(299.99999999999994, 1, 2), 0.3},  // 300 mm through points
      // Really below the boundary: cut.
      {"MMto(0.2899999, 0, 2)", MMto(0.2899999, 0, 2), 0.28},
      {"MMto(25.3999, 2, 2)", MMto(25.3999, 2, 2), 0.99},
      {"MMto(-0.2899999, 0, 2)", MMto(-0.2899999, 0, 2), -0.28},
      {"MMto(1234, 1, 2)", MMto(1234, 1, 2), 1.23},
      {"MMto(1000, 1, -1)", MMto(1000, 1, -1), 1},
      {"MMto(100, 3, 2)", MMto(100, 3, 2), 100},
      {"MMto(1.239, 0, 2)", MMto(1.239, 0, 2), 1.23},
      {"MMto(-1.239, 0, 2)", MMto(-1.239, 0, 2), -1.23},
      {"MMto(550, 1, 2)", MMto(550, 1, 2), 0.55},
      {"MMto(987.65, 1, 2)", MMto(987.65, 1, 2), 0.98},
      {"MMto(987.654, 1, 4)", MMto(987.654, 1, 4), 0.9876},
      // 6.6 as a double lies just below 6.6, the product 550 x 0.012 just above it.
      {"MMto(6.6, 0, 2)", MMto(6.6, 0, 2), 6.6},
      {"MMto(550 * 0.012, 0, 2)", MMto(550 * 0.012, 0, 2), 6.6},
      {"MMto(0.012, 2, -1)", MMto(0.012, 2, -1), static_cast<double>(static_cast<long double>(0.012) / 25.4L)},
      {"MM2to(1000000, 1, 4)", MM2to(1000000, 1, 4), 1},
      {"MM2to(10000, 3, 2)", MM2to(10000, 3, 2), 1},
      {"MM2to(9, 1, 4)", MM2to(9, 1, 4), 0},
      {"MM2to(100050, 1, 2)", MM2to(100050, 1, 2), 0.1},
      {"MM2to(7500, 0, 4)", MM2to(7500, 0, 4), 7500},
      {"MM2to(645.16, 2, 4)", MM2to(645.16, 2, 4), 1},
      {"MM2to(7500, 1, 4)", MM2to(7500, 1, 4), 0.0075},
      {"MM2to(1e12 + 0.5, 0, 0)", MM2to(1e12 + 0.5, 0, 0), 1e12},
      {"MMfrom(0.012, 1)", MMfrom(0.012, 1), 12},
      {"MMfrom(0.012, 2)", MMfrom(0.012, 2), 0.3048},
      {"MMfrom(5, 0)", MMfrom(5, 0), 5},
      {"MMfrom(5, 3)", MMfrom(5, 3), 5},
  };
  // Compared exactly: a result must be the very double that the decimal literal gives, not one
  // close to it.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(ConvertUnits, NonFiniteValuesPassThrough) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(MMto(inf, 1, 2), inf);
  // A NaN is unequal to itself, so EXPECT_EQ could not be used here.
  EXPECT_TRUE(std::isnan(MM2to(std::nan(""), 1, 2)));
  EXPECT_EQ(MMfrom(-inf, 2), -inf);
}

// The software extended arithmetic, used where long double is not the 80-bit format,
// must give the hardware's results bit for bit.
TEST(SoftExtended, AgreesWithTheHardwareFormat) {
  // 64 significand bits mark the 80-bit format. With another long double the comparison would say
  // nothing, hence a skip and not a failure.
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "no 80-bit long double to compare with";
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-30, 30);
  // 25.4 has no exact binary form. As 254 / 10 it is rounded once, to 64 bits, and equals 25.4L;
  // starting from the double 25.4 would bring in that type's larger error.
  const SoftExtended divisors[] = {SoftExtended::Ratio(1000, 1), SoftExtended::Ratio(254, 10),
                                   SoftExtended::Ratio(100, 1)};
  for (int i = 0; i < 20000; ++i) {
    // Spreads the magnitudes from tiny values up to about 2^30, with both signs.
    const double v = std::ldexp(mantissa(random), exponent(random));
    const SoftExtended x = SoftExtended::FromDouble(v);
    // A double has 53 significand bits and fits into 64, so the round trip must lose nothing.
    ASSERT_EQ(x.ToDouble(), v);
    for (const auto& d : divisors) {
      const long double hw = static_cast<long double>(v) / d.ToLongDouble();
      ASSERT_EQ((x / d).ToLongDouble(), hw) << v;
      // Going to double rounds a second time, from 64 to 53 bits, and that step has to agree as
      // well.
      ASSERT_EQ((x / d).ToDouble(), static_cast<double>(hw)) << v;
      ASSERT_EQ((x * d).ToLongDouble(), static_cast<long double>(v) * d.ToLongDouble()) << v;
      ASSERT_EQ((x * d).Trunc().ToLongDouble(), std::trunc(static_cast<long double>(v) * d.ToLongDouble())) << v;
    }
  }
  EXPECT_EQ(SoftExtended::Ratio(254, 10).ToLongDouble(), 25.4L);
}

// Operands with all 64 significand bits in use, as ratios of random integers are: every
// partial product and every quotient bit of the wide arithmetic counts.
TEST(SoftExtended, MultipliesAndDividesFullSignificandsAsTheHardwareDoes) {
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "no 80-bit long double to compare with";
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> integer(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
  const auto operand = [&] {
    // Zeros are drawn again: a zero denominator makes no ratio, and a zero numerator would make b
    // a zero divisor in a / b.
    std::int64_t numerator = 0, denominator = 0;
    while (numerator == 0) numerator = integer(random);
    while (denominator == 0) denominator = integer(random);
    return SoftExtended::Ratio(numerator, denominator);
  };
  for (int i = 0; i < 20000; ++i) {
    const SoftExtended a = operand(), b = operand();
    ASSERT_EQ((a * b).ToLongDouble(), a.ToLongDouble() * b.ToLongDouble()) << i;
    ASSERT_EQ((a / b).ToLongDouble(), a.ToLongDouble() / b.ToLongDouble()) << i;
  }
}

TEST(SoftExtended, ReproducesTheConversionExamples) {
  // Scales by a power of ten, drops the fraction and scales back, with no allowance for binary
  // error: 0.29 * 100 falls just short of 29 and so becomes 0.28, where MMto gives 0.29.
  const auto cut = [](double value, int digits) {
    SoftExtended scale = SoftExtended::Ratio(1, 1);
    for (int i = 0; i < digits; ++i) scale = scale * SoftExtended::Ratio(10, 1);
    return ((SoftExtended::FromDouble(value) * scale).Trunc() / scale).ToDouble();
  };
  const auto inches = [](double mm) {
    return (SoftExtended::FromDouble(mm) / SoftExtended::Ratio(254, 10)).ToDouble();
  };
  // The double 25.4 lies slightly below the decimal, so the quotient just misses 1 and is cut to
  // 0.99; MMto(25.4, 2, 2) gives 1.
  EXPECT_EQ(cut(inches(25.4), 2), 0.99);
  EXPECT_EQ(cut(inches(50.8), 2), 1.99);
  EXPECT_EQ(cut(0.29, 2), 0.28);
  // Cutting goes toward zero: -123.9 becomes -123, where rounding down would give -1.24.
  EXPECT_EQ(cut(-1.239, 2), -1.23);
  EXPECT_EQ(cut((SoftExtended::FromDouble(1234) / SoftExtended::Ratio(1000, 1)).ToDouble(), 2), 1.23);
}

}  // namespace
}  // namespace vexa::ConvertUnits
