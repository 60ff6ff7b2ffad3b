/*
 * Checks how view box and aspect ratio text is parsed and how the two combine into a page
 * transform. The parsers return an empty result for text they refuse, so a case either compares a
 * value or expects false. The transform tests feed parsed aspect settings into the fitting
 * function and compare all six numbers, then map corners through the result.
 */
#include "host/svg/ViewBox.h"

#include <gtest/gtest.h>

#include <string>

#include "host/svg/Printers.h"

namespace vexa::svg {
namespace {

TEST(ViewBox, ParsesFourNumbers) {
  EXPECT_EQ(ParseViewBox("0 0 100 50"), (ViewBox{0, 0, 100, 50}));
  // Commas and spaces both separate, and exponents count: 1e2 reads as 100.
  EXPECT_EQ(ParseViewBox(" -10,-20, 30.5 ,1e2 "), (ViewBox{-10, -20, 30.5, 100}));
  // A minus sign alone starts the next number, so "0-5" is 0 followed by -5.
  EXPECT_EQ(ParseViewBox("0-5 10 10"), (ViewBox{0, -5, 10, 10}));
}

TEST(ViewBox, RefusesMalformedTextAndEmptyBoxes) {
  // Zero or negative sizes are refused along with bad syntax, as are a doubled comma and 1e400,
  // which is beyond the range of a double.
  for (std::string_view text : {"", "0 0 100", "0 0 100 50 1", "0 0 0 50", "0 0 100 0", "0 0 -100 50",
                                "0 0 100 -1", "a b c d", "0,,0 1 1", "0 0 1e400 1"}) {
    EXPECT_FALSE(ParseViewBox(text)) << text;
  }
}

TEST(PreserveAspectRatio, ParsesEveryAlignmentAndMeetOrSlice) {
  struct Case {
    std::string_view text;
    PreserveAspectRatio expected;
  };
  const Case cases[] = {
      {"none", {AspectAlign::None, MeetOrSlice::Meet}},
      {"xMinYMin", {AspectAlign::XMinYMin, MeetOrSlice::Meet}},
      {"xMidYMin", {AspectAlign::XMidYMin, MeetOrSlice::Meet}},
      {"xMaxYMin", {AspectAlign::XMaxYMin, MeetOrSlice::Meet}},
      {"xMinYMid", {AspectAlign::XMinYMid, MeetOrSlice::Meet}},
      {"xMidYMid", {AspectAlign::XMidYMid, MeetOrSlice::Meet}},
      {"xMaxYMid", {AspectAlign::XMaxYMid, MeetOrSlice::Meet}},
      {"xMinYMax", {AspectAlign::XMinYMax, MeetOrSlice::Meet}},
      {"xMidYMax", {AspectAlign::XMidYMax, MeetOrSlice::Meet}},
      {"xMaxYMax slice", {AspectAlign::XMaxYMax, MeetOrSlice::Slice}},
      {" xMinYMax  meet ", {AspectAlign::XMinYMax, MeetOrSlice::Meet}},
      {"defer xMidYMid slice", {AspectAlign::XMidYMid, MeetOrSlice::Slice}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePreserveAspectRatio(c.text), c.expected) << c.text;
  // Keywords are case-sensitive and need a space between them, and "meet" cannot stand without an
  // alignment.
  for (std::string_view text : {"", "xmidymid", "xMidYMidslice", "xMidYMid cover", "meet", "xMidYMid meet x"}) {
    EXPECT_FALSE(ParsePreserveAspectRatio(text)) << text;
  }
}

struct FitCase {
  std::string_view aspect;
  Transform expected;
};

TEST(ViewBox, TransformFitsTheBoxOntoThePage) {
  // A 100 x 50 box from (10,20) onto a 400 x 400 page: meet scales by 4, slice by 8.
  const ViewBox box{10, 20, 100, 50};
  // The offset is minus the box origin times the scale, plus the share of spare room. For xMidYMid
  // meet the box is 200 high on the page, so y is -80 + 100 = 20; for slice it is 800 wide, so x
  // is -80 - 200 = -280.
  const FitCase cases[] = {
      {"none", {4, 0, 0, 8, -40, -160}},
      {"xMinYMin meet", {4, 0, 0, 4, -40, -80}},
      {"xMidYMid meet", {4, 0, 0, 4, -40, -80 + (400 - 200) / 2}},
      {"xMaxYMax meet", {4, 0, 0, 4, -40, -80 + 400 - 200}},
      {"xMinYMid meet", {4, 0, 0, 4, -40, -80 + 100}},
      {"xMinYMin slice", {8, 0, 0, 8, -80, -160}},
      {"xMidYMid slice", {8, 0, 0, 8, -80 + (400 - 800) / 2, -160}},
      {"xMaxYMin slice", {8, 0, 0, 8, -80 + 400 - 800, -160}},
  };
  for (const FitCase& c : cases) {
    // The parse result is dereferenced unchecked, so each aspect text in the table must be one
    // that parses.
    EXPECT_EQ(ViewBoxTransform(box, *ParsePreserveAspectRatio(c.aspect), 400, 400), c.expected) << c.aspect;
  }
}

TEST(ViewBox, TransformMapsTheBoxCornersOntoThePageCorners) {
  // A page of 210 x 297 mm in points, drawn in a view box in millimetres.
  const double width = 210 * 72 / 25.4;
  const double height = 297 * 72 / 25.4;
  // Both axes scale by 72 / 25.4, about 2.835, so there is no spare room for the alignment to
  // share out beyond rounding.
  const Transform t = ViewBoxTransform({0, 0, 210, 297}, {}, width, height);
  const Point corner = Apply(t, {210, 297});
  EXPECT_DOUBLE_EQ(corner.x, width);
  EXPECT_DOUBLE_EQ(corner.y, height);
  const Point origin = Apply(t, {0, 0});
  EXPECT_NEAR(origin.x, 0, 1e-9);
  EXPECT_NEAR(origin.y, 0, 1e-9);
  // A box without width has no scale to divide out; the answer is a default Transform.
  EXPECT_EQ(ViewBoxTransform({0, 0, 0, 10}, {}, 100, 100), Transform{});
}

}  // namespace
}  // namespace vexa::svg
