/*
 * Checks the conversions between numbers and text under both decimal separators. The float tables
 * are written in point notation and run again with commas put in by WithComma, so one row covers
 * two locales. The current separator is shared by the process, so tests change it through
 * UnderSeparator and keep each setting to a scope. Text read by TryStoredStrToFloat must give the
 * same value whichever separator is current, and integers do not depend on it at all.
 */
#include "platform/locale/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace vexa::locale {
namespace {

// Sets the separator for one scope and puts the previous one back afterwards.
class UnderSeparator {
 public:
  // The old separator is read in the initializer list, before the body overwrites it. Guards can
  // be nested, since each one restores what it found.
  explicit UnderSeparator(char separator) : previous_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
  }
  ~UnderSeparator() { SetDecimalSeparator(previous_); }
  // A copy would restore the separator a second time, when its own scope ends, and could undo a
  // later setting.
  UnderSeparator(const UnderSeparator&) = delete;
  UnderSeparator& operator=(const UnderSeparator&) = delete;

 private:
  char previous_;
};

// The text with ',' in place of '.', for cases written once for both separators.
std::string WithComma(std::string text) {
  // Every point is replaced, so a malformed "1.2.3" becomes an equally malformed "1,2,3", and text
  // without a point, such as "INF", stays as it is.
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct FloatCase {
  double value;
  const char* text;  // under a point locale
};

const FloatCase kGeneralCases[] = {
    {6.6, "6.6"},
    {7, "7"},
    {0.3048, "0.3048"},
    {100050, "100050"},
    {-0.5, "-0.5"},
    {12.5, "12.5"},
    {1.2006, "1.2006"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {999999999999999, "999999999999999"},
    {1e15, "1E15"},
    {123456789012345678.0, "1.23456789012346E17"},
    {-2.5e20, "-2.5E20"},
    {0.0001, "0.0001"},
    {0.00012345, "0.00012345"},
    {0.00001, "1E-5"},
    {1.5e-7, "1.5E-7"},
    {-1.5e-7, "-1.5E-7"},
    {1e-300, "1E-300"},
    {5e-324, "4.94065645841247E-324"},
    {std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {0, "0"},
    {-0.0, "0"},
    {std::nan(""), "NAN"},
    {kInfinity, "INF"},
    {-kInfinity, "-INF"},
};

TEST(FloatToStr, WritesTheGeneralFormatUnderEitherSeparator) {
  for (const FloatCase& c : kGeneralCases) {
    {
      UnderSeparator point('.');
      EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
    }
    // The point guard has ended with its block, so this one saves and restores the separator from
    // before the loop.
    UnderSeparator comma(',');
    EXPECT_EQ(FloatToStr(c.value), WithComma(c.text)) << c.text;
  }
}

struct FixedCase {
  double value;
  int decimals;
  const char* text;  // under a point locale
};

// The value is first taken to 15 significant digits, then rounded half away from zero. 1.005 is
// held slightly below the half, but its 15 digits are 1.00500000000000, so two decimals give
// "1.01". Places past the 15th digit are filled with zeros, as in 0.1 + 0.2 with 17 decimals. From
// 1e15 on, the number of decimals is ignored and the general format is used.
const FixedCase kFixedCases[] = {
    {100, 2, "100.00"},
    {0.0508, 2, "0.05"},
    {0.98, 3, "0.980"},
    {980, 0, "980"},
    {12.5, 1, "12.5"},
    {1.239, 2, "1.24"},
    {2.675, 2, "2.68"},     // 2.67499999... in binary; decided on the 15 digits
    {1.005, 2, "1.01"},
    {-1.005, 2, "-1.01"},   // half away from zero
    {0.125, 2, "0.13"},
    {9.995, 2, "10.00"},    // the carry reaches a new digit
    {99.5, 0, "100"},
    {0.5, 0, "1"},
    {0.4, 0, "0"},
    {0.0004, 2, "0.00"},
    {0.006, 2, "0.01"},
    {-0.001, 2, "0.00"},    // rounds to zero: no sign
    {-0.0, 2, "0.00"},
    {-5, 2, "-5.00"},
    {1.0 / 3, 18, "0.333333333333333000"},
    {0.1 + 0.2, 17, "0.30000000000000000"},
    {123456789012345.0, 2, "123456789012345.00"},
    {999999999999999, 1, "999999999999999.0"},
    {1e15, 2, "1E15"},      // more than 15 digits before the point
    {-2.5e20, 2, "-2.5E20"},
    {1e-5, 6, "0.000010"},
    {1.5, -3, "2"},         // decimals below 0 count as 0
    {1.5, 40, "1.500000000000000000"},  // and above 18 as 18
    {kInfinity, 2, "INF"},
    {std::nan(""), 2, "NAN"},
};

TEST(FloatToStrF, WritesFixedDecimalsUnderEitherSeparator) {
  for (const FixedCase& c : kFixedCases) {
    {
      UnderSeparator point('.');
      // The value and decimals are printed because the expected text does not identify a row:
      // "0.00" occurs three times.
      EXPECT_EQ(FloatToStrF(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
    UnderSeparator comma(',');
    EXPECT_EQ(FloatToStrF(c.value, c.decimals), WithComma(c.text)) << c.value << " with " << c.decimals;
  }
}

struct ParseCase {
  const char* text;  // under a point locale
  std::optional<double> value;
};

// Apart from blanks around it, the whole text must be a number. One side of the separator may be
// empty but not both, and an exponent needs at least one digit. nullopt marks text that must be
// refused, which keeps it distinct from a valid 0.
const ParseCase kParseCases[] = {
    {"12.5", 12.5},
    {"0.012", 0.012},
    {"-7", -7},
    {"+7", 7},
    {".5", 0.5},
    {"5.", 5},
    {"-.5", -0.5},
    {"  3.25\t", 3.25},
    {"1e3", 1000},
    {"1.5E-7", 1.5e-7},
    {"2e+2", 200},
    {"007", 7},
    {"0", 0},
    {"1e-400", 0},            // too small to hold reads as zero
    {"1e400", std::nullopt},  // too large
    {"", std::nullopt},
    {"   ", std::nullopt},
    {".", std::nullopt},
    {"-.", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"e5", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1 000", std::nullopt},
    {"--1", std::nullopt},
    {"1-", std::nullopt},
    {"12.5mm", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"0x1p3", std::nullopt},
};

TEST(TryStrToFloat, ParsesTheLocaleNotationOnly) {
  for (const ParseCase& c : kParseCases) {
    {
      UnderSeparator point('.');
      EXPECT_EQ(TryStrToFloat(c.text), c.value) << c.text;
    }
    UnderSeparator comma(',');
    EXPECT_EQ(TryStrToFloat(WithComma(c.text)), c.value) << WithComma(c.text);
  }
}

TEST(TryStrToFloat, RefusesTheOtherSeparator) {
  {
    UnderSeparator point('.');
    EXPECT_EQ(TryStrToFloat("12,5"), std::nullopt);
    // The default appears only because the text is refused; under the comma, below, the same text
    // gives 12.5.
    EXPECT_EQ(StrToFloatDef("12,5", 980), 980);
  }
  UnderSeparator comma(',');
  EXPECT_EQ(TryStrToFloat("12.5"), std::nullopt);
  // A point is not accepted as a grouping mark either, so mixed notation fails here too.
  EXPECT_EQ(TryStrToFloat("1,000.5"), std::nullopt);
  EXPECT_EQ(StrToFloatDef("12,5", 980), 12.5);
}

TEST(TryStoredStrToFloat, ReadsEitherSeparatorUnderEitherLocale) {
  for (const char separator : {'.', ','}) {
    UnderSeparator under(separator);
    for (const ParseCase& c : kParseCases) {
      // Together the loops run each row four times: two current separators, each with the text in
      // both notations.
      EXPECT_EQ(TryStoredStrToFloat(c.text), c.value) << separator << " " << c.text;
      EXPECT_EQ(TryStoredStrToFloat(WithComma(c.text)), c.value) << separator << " " << WithComma(c.text);
    }
    // A number with both separators is not plain: thousands are never written.
    for (const char* text : {"1,000.5", "1.000,5", "1,5.", ",.5", "1,2,3"}) {
      EXPECT_EQ(TryStoredStrToFloat(text), std::nullopt) << separator << " " << text;
    }
    // A lone comma is read as the decimal separator, so this is one and not a thousand, even when
    // the point is current.
    EXPECT_EQ(TryStoredStrToFloat("1,000"), 1.0);
  }
}

TEST(TryStoredStrToFloat, ReadsBackWhatFloatToStrWritesUnderTheOtherLocale) {
  for (const char written : {'.', ','}) {
    for (const double value : {0.0125, 12.5, -0.5, 1e-5, 1.5e-7, -2.5e20, 100050.0}) {
      std::string text;
      {
        UnderSeparator writing(written);
        text = FloatToStr(value);
      }
      // The writing guard has already ended, so text such as "1,5E-7" is read while the point is
      // current, and the reverse.
      UnderSeparator reading(written == '.' ? ',' : '.');
      EXPECT_EQ(TryStoredStrToFloat(text), value) << text;
    }
  }
}

TEST(TryStrToFloat, KeepsTheSignOfZero) {
  // Equality cannot show this, since -0.0 == 0.0, so the sign bit is tested. A negative number too
  // small to hold must also become -0.0.
  EXPECT_TRUE(std::signbit(*TryStrToFloat("-0")));
  EXPECT_TRUE(std::signbit(*TryStrToFloat("-1e-400")));
  EXPECT_FALSE(std::signbit(*TryStrToFloat("1e-400")));
}

TEST(TryStrToFloat, ReadsBackWhatFloatToStrWrites) {
  for (const char separator : {'.', ','}) {
    UnderSeparator under(separator);
    // Values of at most 15 significant digits come back exactly.
    for (const double value : {0.012, 12.5, 0.1, 1e-5, -2.5e20, 1e15, 0.3048, 980.0}) {
      const std::optional<double> back = TryStrToFloat(FloatToStr(value));
      // Stops the test before an empty result is dereferenced below.
      ASSERT_TRUE(back.has_value()) << FloatToStr(value);
      EXPECT_EQ(*back, value);
    }
  }
}

struct IntCase {
  const char* text;
  std::optional<std::int32_t> value;
};

// Decimal text must fit a signed 32-bit value. Hexadecimal, after 0x or $, is taken as a 32-bit
// pattern, so 0xFFFFFFFF is -1, and a minus sign then negates it: -$10 is -16. The lowest value is
// spelled -2147483647 - 1 because 2147483648 does not fit an int.
const IntCase kIntCases[] = {
    {"0", 0},
    {"42", 42},
    {"-42", -42},
    {"+42", 42},
    {" 7 ", 7},
    {"\t-1", -1},
    {"0042", 42},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"0x1F", 31},
    {"0X1f", 31},
    {"$FF", 255},
    {"0xFFFFFFFF", -1},
    {"0x80000000", -2147483647 - 1},
    {"-$10", -16},
    {"0x0", 0},
    {"0x", std::nullopt},
    {"$", std::nullopt},
    {"0x100000000", std::nullopt},  // nine digits
    {"0xG", std::nullopt},
    {"1.0", std::nullopt},
    {"1,0", std::nullopt},
    {"1e3", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"+-1", std::nullopt},
    {"1 2", std::nullopt},
    {"yes", std::nullopt},
};

TEST(TryStrToInt, ParsesDecimalAndHexadecimal) {
  for (const IntCase& c : kIntCases) EXPECT_EQ(TryStrToInt(c.text), c.value) << c.text;
}

TEST(TryStrToInt, IgnoresTheDecimalSeparator) {
  UnderSeparator comma(',');
  // The comma is current here, yet it does not make "1,0" an integer.
  EXPECT_EQ(TryStrToInt("1,0"), std::nullopt);
  EXPECT_EQ(StrToIntDef("12", 5), 12);
  EXPECT_EQ(StrToIntDef("yes", 5), 5);
}

TEST(IntToStr, WritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-17), "-17");
  EXPECT_EQ(IntToStr(2147483647), "2147483647");
  // The minus applies to the literal 2147483648, which is too large for a 32-bit int, so LL gives
  // it a wider type first.
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

}  // namespace
}  // namespace vexa::locale
