/*
 * Tables of length text are parsed into a number and a unit, and the parsed lengths are then
 * converted to user units and to points. Conversion takes a context holding the pixels per inch,
 * the font size and the length that a percentage refers to, where fields left out take defaults.
 * The last test covers where the resolution comes from: the comments of the drawing decide between
 * 72 and 96.
 */
#include "host/svg/Length.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::svg {
namespace {

struct ParseCase {
  std::string_view text;
  Length expected;
};

// Whitespace is allowed around the whole length and the case of the unit does not matter. An "e"
// belongs to the number only when digits follow: "1e1mm" is 10 mm, while "1em" is 1 em.
TEST(Length, ParsesNumbersWithEveryUnit) {
  const ParseCase cases[] = {
      {"10", {10, LengthUnit::None}},
      {" 2.5 ", {2.5, LengthUnit::None}},
      {"-1e2", {-100, LengthUnit::None}},
      {"3px", {3, LengthUnit::Px}},
      {"3PX", {3, LengthUnit::Px}},
      {"4pt", {4, LengthUnit::Pt}},
      {"5pc", {5, LengthUnit::Pc}},
      {"6mm", {6, LengthUnit::Mm}},
      {"7cm", {7, LengthUnit::Cm}},
      {"8in", {8, LengthUnit::In}},
      {"9Q", {9, LengthUnit::Q}},
      {"50%", {50, LengthUnit::Percent}},
      {"1em", {1, LengthUnit::Em}},
      {"2ex", {2, LengthUnit::Ex}},
      {"1e1mm", {10, LengthUnit::Mm}},
  };
  for (const ParseCase& c : cases) {
    const std::optional<Length> parsed = ParseLength(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
}

TEST(Length, RefusesWhatIsNoLength) {
  // A space may surround a length but not part the number from its unit, so "10 mm" fails where "
  // 2.5 " is read. The whole text must be used up, which rules out "10mmm" and "10%%".
  for (std::string_view text : {"", " ", "mm", "10 mm", "10km", "10mmm", "1e", "1e400mm", "ten", "10,5", "10%%"}) {
    EXPECT_FALSE(ParseLength(text)) << text;
  }
}

struct UnitCase {
  std::string_view text;
  double at96;  // user units at 96 px per inch (CSS)
  double at72;  // and at 72 (Adobe Illustrator)
};

TEST(Length, ConvertsToUserUnitsAtTheFilesPixelsPerInch) {
  const UnitCase cases[] = {
      {"10", 10, 10},
      {"10px", 10, 10},
      {"72pt", 96, 72},
      {"1pc", 96.0 / 6, 12},
      {"25.4mm", 96, 72},
      {"2.54cm", 96, 72},
      {"1in", 96, 72},
      {"101.6Q", 96, 72},  // 101.6 quarter millimetres are 25.4 mm
      {"50%", 0.5 * 300, 0.5 * 300},
      {"2em", 2 * 20, 2 * 20},
      {"2ex", 20, 20},
  };
  for (const UnitCase& c : cases) {
    const Length length = *ParseLength(c.text);
    // With a font size of 20 and a percentage base of 300, 2em gives 40, 2ex gives 20 because an
    // ex counts as half an em, and 50% gives 150. None of these depend on the resolution, so both
    // columns agree.
    EXPECT_DOUBLE_EQ(ToUserUnits(length, {kCssPxPerInch, 20, 300}), c.at96) << c.text;
    EXPECT_DOUBLE_EQ(ToUserUnits(length, {kIllustratorPxPerInch, 20, 300}), c.at72) << c.text;
  }
}

TEST(Length, EmDefaultsToTheCssMediumFontSize) {
  EXPECT_DOUBLE_EQ(ToUserUnits({1, LengthUnit::Em}, {}), 16);
  EXPECT_DOUBLE_EQ(ToUserUnits({1, LengthUnit::Ex}, {}), 8);
}

TEST(Length, ToPointsCountsSeventyTwoPointsPerInch) {
  // 1 in = 25.4 mm = 72 pt = 96 CSS px.
  EXPECT_DOUBLE_EQ(ToPoints({96, LengthUnit::Px}, {kCssPxPerInch}), 72);
  EXPECT_DOUBLE_EQ(ToPoints({72, LengthUnit::Px}, {kIllustratorPxPerInch}), 72);
  // Physical units give the same points at either resolution; only pixel lengths change with it.
  EXPECT_DOUBLE_EQ(ToPoints({25.4, LengthUnit::Mm}, {kCssPxPerInch}), 72);
  EXPECT_DOUBLE_EQ(ToPoints({25.4, LengthUnit::Mm}, {kIllustratorPxPerInch}), 72);
  EXPECT_DOUBLE_EQ(ToPoints({10, LengthUnit::Pt}, {kCssPxPerInch}), 10);
}

TEST(Length, IllustratorsGeneratorCommentMeansSeventyTwoPixelsPerInch) {
  const std::string illustrator = " Generator: Adobe Illustrator 16.0.0, SVG Export Plug-In . SVG Version: 6.00 Build 0)  ";
  EXPECT_EQ(PxPerInchFromComments({illustrator}), 72);
  // The Illustrator comment counts even when another comment precedes it.
  EXPECT_EQ(PxPerInchFromComments({" Created with Inkscape ", illustrator}), 72);
  EXPECT_EQ(PxPerInchFromComments({" Created with Inkscape "}), 96);
  EXPECT_EQ(PxPerInchFromComments({}), 96);
}

}  // namespace
}  // namespace vexa::svg
