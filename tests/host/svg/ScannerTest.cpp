/*
 * A cursor over text reads numbers, separators and words, and the tests check both the result and
 * where the cursor stops. That position matters because callers go on reading from it: a number
 * ends where the next token begins, and a refused read leaves the cursor in place. Small helpers
 * for trimming and for comparing without ASCII case are covered at the end.
 */
#include "host/svg/Scanner.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string_view>

namespace vexa::svg {
namespace {

struct NumberCase {
  std::string_view text;
  double value;
  std::size_t end;  // where the cursor stops
};

TEST(Scanner, NumberReadsTheSvgNumberGrammar) {
  const NumberCase cases[] = {
      {"0", 0, 1},
      {"42", 42, 2},
      {"-7", -7, 2},
      {"+3", 3, 2},
      {"1.5", 1.5, 3},
      {".5", 0.5, 2},
      {"-.5.5", -0.5, 3},  // the second point starts the next number
      {"1.", 1, 2},
      {"10-5", 10, 2},
      {"1e-3", 1e-3, 4},
      {"2E+2", 200, 4},
      {"1e", 1, 1},        // no exponent digits: "e" is left
      {"1em", 1, 1},
      {"3e-x", 3, 1},
      {"1e-400", 0, 6},    // underflow reads as zero
      {"0.0000e-999999999999", 0, 20},
      {"1.5e308", 1.5e308, 7},
  };
  for (const NumberCase& c : cases) {
    Scanner scanner(c.text);
    const ScannedNumber number = scanner.Number();
    EXPECT_EQ(number.status, NumberStatus::Ok) << c.text;
    EXPECT_DOUBLE_EQ(number.value, c.value) << c.text;
    EXPECT_EQ(scanner.Position(), c.end) << c.text;
  }
}

// Every number reads as the double nearest to it, the one from_chars gives, whether it
// is short or past what a whole number and a power of ten hold exactly.
TEST(Scanner, NumberIsTheNearestDouble) {
  // The values sit where a shortcut through whole numbers and powers of ten could round wrongly.
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and 1e23 is the first power of ten
  // that a double cannot hold exactly.
  for (std::string_view text :
       {"0.1", "0.3", "4.7109375", "15.407812500000006", "123456.789e-3", "9007199254740992",
        "9007199254740993", "900719925474099.3", "1e22", "1e23", "4.5e-22", "4.5e-23", "1.7976931348623157e308",
        "2.2250738585072014e-308", "0.000001", "1234567890123456789", "12345678901234567890", "3.14159265358979323846",
        "0.1e1", "7e-10", "255", "00000000000000000000001.5"}) {
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    Scanner scanner(text);
    const ScannedNumber number = scanner.Number();
    EXPECT_EQ(number.status, NumberStatus::Ok) << text;
    // Compared exactly, since EXPECT_DOUBLE_EQ would let a neighbouring double pass.
    EXPECT_EQ(number.value, expected) << text;
    EXPECT_EQ(scanner.Position(), text.size()) << text;
  }
}

TEST(Scanner, NumberRefusesWhatIsNoNumberAndLeavesTheCursor) {
  // Leading whitespace is not skipped, and a sign or point without digits is no number. The cursor
  // returns to 0 even after a sign was seen.
  for (std::string_view text : {"", ".", "-", "+.", "e5", "x1", " 1", "-e1"}) {
    Scanner scanner(text);
    EXPECT_EQ(scanner.Number().status, NumberStatus::NotANumber) << text;
    EXPECT_EQ(scanner.Position(), 0u) << text;
  }
}

TEST(Scanner, NumberTooLargeForADoubleIsOutOfRange) {
  // Unlike text that is no number, one out of range is passed over whole. "1000e306" has an
  // exponent that would fit by itself; only the value, 1e309, is too large.
  for (std::string_view text : {"1e400", "-1e309", "1000e306", "1e99999999999999999999"}) {
    Scanner scanner(text);
    EXPECT_EQ(scanner.Number().status, NumberStatus::OutOfRange) << text;
    EXPECT_EQ(scanner.Position(), text.size()) << text;
  }
}

TEST(Scanner, CommaWhitespaceTakesAtMostOneComma) {
  Scanner scanner(" \t, \n,x");
  // The first call takes the whitespace, one comma and the whitespace after it, then stops before
  // the second comma. The third finds nothing to skip and returns false.
  EXPECT_TRUE(scanner.SkipCommaWhitespace());
  EXPECT_EQ(scanner.Peek(), ',');
  EXPECT_TRUE(scanner.SkipCommaWhitespace());
  EXPECT_EQ(scanner.Peek(), 'x');
  EXPECT_FALSE(scanner.SkipCommaWhitespace());
}

TEST(Scanner, ConsumeWordIgnoresAsciiCase) {
  Scanner scanner("RGB(");
  // The words differ only at the fourth character, so the failed attempt must leave the cursor at
  // the start for the next one to match.
  EXPECT_FALSE(scanner.ConsumeWord("rgba("));
  EXPECT_TRUE(scanner.ConsumeWord("rgb("));
  EXPECT_TRUE(scanner.AtEnd());
  EXPECT_EQ(scanner.Peek(), '\0');
}

TEST(Scanner, TextHelpersTrimSvgWhitespaceAndCompareAsciiCaseless) {
  EXPECT_EQ(TrimSvgWhitespace(" \t\f fill \r\n"), "fill");
  EXPECT_EQ(TrimSvgWhitespace(" \n "), "");
  EXPECT_EQ(TrimSvgWhitespace("a b"), "a b");
  EXPECT_TRUE(EqualsIgnoringAsciiCase("currentColor", "CURRENTcolor"));
  EXPECT_TRUE(EqualsIgnoringAsciiCase("", ""));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("none", "non"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC3\xA9", "\xC3\x89"));  // é and É: only ASCII folds
  EXPECT_EQ(LowerAscii('Q'), 'q');
  // '[' follows 'Z' directly in ASCII, which checks the upper end of the folded range.
  EXPECT_EQ(LowerAscii('['), '[');
}

}  // namespace
}  // namespace vexa::svg
