/*
 * Checks 2D affine transforms by their effect on points and by their six coefficients, where x' =
 * a*x + c*y + e and y' = b*x + d*y + f. Composition, inversion and rotation are tested first, then
 * the parser that turns an SVG transform list into one matrix, the formatter that writes a matrix
 * as text the parser accepts, and the mean scale of a matrix. Results that must be exact use
 * EXPECT_EQ, while those that go through trigonometry or division allow a small tolerance.
 */
#include "host/svg/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "host/svg/Printers.h"

namespace vexa::svg {
namespace {

// The tolerance is absolute and applies to each coefficient, so it suits values of modest size
// only. A mismatch doesn't stop the test, and `what` tells which case failed.
void ExpectNear(const Transform& actual, const Transform& expected, const std::string& what) {
  EXPECT_NEAR(actual.a, expected.a, 1e-12) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-12) << what;
  EXPECT_NEAR(actual.c, expected.c, 1e-12) << what;
  EXPECT_NEAR(actual.d, expected.d, 1e-12) << what;
  EXPECT_NEAR(actual.e, expected.e, 1e-12) << what;
  EXPECT_NEAR(actual.f, expected.f, 1e-12) << what;
}

TEST(Transform, MultiplyAppliesTheRightHandSideFirst) {
  const Transform scale = Scaling(2, 3);
  const Transform move = Translation(10, 20);
  // translate then scale, as "scale(2 3) translate(10 20)" reads: (1,1) -> (11,21) -> (22,63).
  EXPECT_EQ(Apply(Multiply(scale, move), {1, 1}), (Point{22, 63}));
  // scale then translate: (1,1) -> (2,3) -> (12,23).
  EXPECT_EQ(Apply(Multiply(move, scale), {1, 1}), (Point{12, 23}));
}

TEST(Transform, InverseUndoesAndSingularHasNone) {
  // The determinant is 2*3 - 1*(-1) = 7, so an inverse exists. Both product orders are checked
  // because matrix multiplication does not commute.
  const Transform t{2, 1, -1, 3, 5, -7};
  const std::optional<Transform> inverse = Inverse(t);
  ASSERT_TRUE(inverse);
  ExpectNear(Multiply(*inverse, t), Transform{}, "inverse * t");
  ExpectNear(Multiply(t, *inverse), Transform{}, "t * inverse");
  EXPECT_FALSE(Inverse(Scaling(0, 1)));
  // No linear coefficient is zero here, yet 1*4 - 2*2 = 0: the plane collapses onto a line.
  EXPECT_FALSE(Inverse(Transform{1, 2, 2, 4, 0, 0}));
  EXPECT_FALSE(Inverse(Scaling(1e-200, 1e-200)));  // its inverse does not fit a double
}

TEST(Transform, RotationByQuarterTurnsIsExact) {
  // Exact comparison matters: the cosine of a rounded pi/2 is about 6e-17, not 0, so plain
  // trigonometry would fail these lines.
  EXPECT_EQ(Rotation(90), (Transform{0, 1, -1, 0, 0, 0}));
  EXPECT_EQ(Rotation(-90), (Transform{0, -1, 1, 0, 0, 0}));
  EXPECT_EQ(Rotation(180), (Transform{-1, 0, 0, -1, 0, 0}));
  EXPECT_EQ(Rotation(450), Rotation(90));
  EXPECT_EQ(Apply(Rotation(90), {1, 0}), (Point{0, 1}));  // x axis toward y axis
  ExpectNear(Rotation(30), Transform{std::sqrt(3) / 2, 0.5, -0.5, std::sqrt(3) / 2, 0, 0}, "30 degrees");
}

// `expected` lists a to f in the order matrix() takes them, so a translation fills the last two
// places.
struct ListCase {
  std::string_view text;
  Transform expected;
};

TEST(Transform, ParsesEveryTransformFunction) {
  const double t30 = std::tan(std::numbers::pi / 6);
  const ListCase cases[] = {
      {"", {}},
      {"  ", {}},
      {"none", {}},
      {"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
      {"matrix(1,2,3,4,5,6)", {1, 2, 3, 4, 5, 6}},
      {"matrix( 1 , 2 3,4 5 6 )", {1, 2, 3, 4, 5, 6}},
      {"translate(10)", {1, 0, 0, 1, 10, 0}},
      {"translate(10 -5)", {1, 0, 0, 1, 10, -5}},
      {"translate(10-5)", {1, 0, 0, 1, 10, -5}},
      {"scale(2)", {2, 0, 0, 2, 0, 0}},
      {"scale(2,3)", {2, 0, 0, 3, 0, 0}},
      {"rotate(90)", {0, 1, -1, 0, 0, 0}},
      // About (10,0): the origin goes to (10,-10).
      {"rotate(90 10 0)", {0, 1, -1, 0, 10, -10}},
      {"skewX(30)", {1, 0, t30, 1, 0, 0}},
      {"skewY(30)", {1, t30, 0, 1, 0, 0}},
      // A list multiplies left to right: the rightmost applies first.
      {"translate(10,20) scale(2)", {2, 0, 0, 2, 10, 20}},
      {"scale(2) translate(10,20)", {2, 0, 0, 2, 20, 40}},
      {"translate(10,20),scale(2)", {2, 0, 0, 2, 10, 20}},
      {"translate(10,20)scale(2)", {2, 0, 0, 2, 10, 20}},
      {"\ttranslate (1e1 , 2E1)\n scale( 2 ) ", {2, 0, 0, 2, 10, 20}},
  };
  for (const ListCase& c : cases) {
    const std::optional<Transform> parsed = ParseTransformList(c.text);
    // Must be fatal, since the next line dereferences the optional.
    ASSERT_TRUE(parsed) << c.text;
    ExpectNear(*parsed, c.expected, std::string(c.text));
  }
}

// One bad item rejects the whole list, even after a valid function: no partial transform is
// returned.
TEST(Transform, ListInErrorAnywhereIsInvalid) {
  for (std::string_view text : {
           "translate",
           "translate()",
           "translate(1 2 3)",
           "translate(1,)",
           "translate(,1)",
           "translate(1,,2)",
           "translate(1 2",
           "matrix(1 2 3 4 5)",
           "rotate(1 2)",
           "Scale(2)",  // names are case-sensitive
           "scale(2) bogus(1)",
           "scale(2),",
           ",scale(2)",
           "scale(2),,scale(2)",
           "scale(1e400)",
           "scale(1e300) scale(1e300)",  // the product overflows
           "none scale(2)",
           "scale(x)",
       }) {
    EXPECT_FALSE(ParseTransformList(text)) << text;
  }
}

TEST(Transform, FormatReadsBackToTheSameDoubles) {
  // The values cover repeating fractions, both exponent signs, a long exact decimal and negative
  // zero.
  const Transform t{2.0 / 3.0, -1.0 / 3.0, 1e-7, 123456789.125, -0.0, 1e21};
  const std::string text = FormatTransform(t);
  EXPECT_EQ(text, "matrix(0.6666666666666666 -0.3333333333333333 1e-07 123456789.125 0 1e+21)");
  const std::optional<Transform> back = ParseTransformList(text);
  ASSERT_TRUE(back);
  // Compared without tolerance, so the printed digits must identify each double. The negative zero
  // is expected back as plain 0, because its sign is dropped in the text.
  EXPECT_EQ(*back, (Transform{t.a, t.b, t.c, t.d, 0, t.f}));
  EXPECT_EQ(FormatTransform({}), "matrix(1 0 0 1 0 0)");
}

TEST(Transform, FormatSvgNumberIsShortestAndHasNoNegativeZero) {
  EXPECT_EQ(FormatSvgNumber(-0.0), "0");
  EXPECT_EQ(FormatSvgNumber(-2.5), "-2.5");
  EXPECT_EQ(FormatSvgNumber(1e21), "1e+21");
}

// 0.1 + 0.2 is 0.30000000000000004 as a double, and must print as 0.3. Rounding applies only when
// a short decimal lies within noise distance, so 3.0000001 keeps its digits.
TEST(Transform, FormatSvgNumberWritesRoundingNoiseAsTheDecimalUnderIt) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, "0.3"},
      {3.0000000000000004, "3"},
      {2.9999999999999996, "3"},
      {-199.99999999999997, "-200"},
      {100 - 99.99999999999999, "0"},     // noise left over from a larger number
      {1.0 / 3.0, "0.3333333333333333"},  // no short decimal near it
      {0.30000001, "0.30000001"},         // a decimal too long to be one
      {3.0000001, "3.0000001"},           // far above the noise of 3
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSvgNumber(c.value), c.text) << c.value;
}

TEST(Transform, AverageScaleIsTheSquareRootOfTheAreaFactor) {
  EXPECT_DOUBLE_EQ(AverageScale({}), 1);
  // The area factor is 2*8 = 16, whose root is 4. Mirroring makes the determinant negative, -9 in
  // the next case, so its absolute value is what counts.
  EXPECT_DOUBLE_EQ(AverageScale(Scaling(2, 8)), 4);
  EXPECT_DOUBLE_EQ(AverageScale(Scaling(-3, 3)), 3);  // a mirror scales lengths too
  EXPECT_NEAR(AverageScale(Multiply(Rotation(30), Scaling(5, 5))), 5, 1e-12);
  EXPECT_DOUBLE_EQ(AverageScale(Scaling(0, 4)), 0);
}

}  // namespace
}  // namespace vexa::svg
