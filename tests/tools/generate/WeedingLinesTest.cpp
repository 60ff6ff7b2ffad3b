/*
 * Checks the numbers and point lists behind weeding lines, with no document open. A height and a
 * spacing give a whole count of spacings, the count gives back the filled height, and a pattern of
 * width, spacing and count becomes either one snake path or separate lines. Expected values are
 * compared exactly, so rounding and point order both matter.
 */
#include "tools/generate/WeedingLines.h"

#include "host/IllustratorTLB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::WeedingLines {
namespace {

using Illustrator_TLB::TPoint;
using IllustratorTLB::PSP;
using Line = std::vector<TPoint>;

struct TFillCase {
  double fill, spacing;
  double spacings;
};

TEST(WeedingLineGeometry, TheSpacingsThatFitAHeightAreTruncated) {
  const TFillCase cases[] = {
      {1000, 3, 333},  // 333.33...
      {17, 0.7, 24},   // 24.28...
      {5, 2, 2},
      {1, 3, 0},
      {10, 5, 2},
      {0.9, 0.3, 3},   // the quotient lands just above 3
  };
  for (const TFillCase& c : cases) {
    EXPECT_EQ(SpacingsToFill(c.fill, c.spacing), c.spacings) << c.fill << " / " << c.spacing;
  }
}

TEST(WeedingLineGeometry, AHeightThatIsAWholeMultipleOfTheSpacingGivesThatNumber) {
  // As typed, each height is the spacing times a whole number; in binary the extended
  // quotient lands just below it.
  const TFillCase cases[] = {
      {1, 0.1, 10},
      {10, 0.2, 50},
      {11, 1.1, 10},
      {0.3, 0.1, 3},
      {500, 0.01, 50000},
  };
  for (const TFillCase& c : cases) {
    // Plain truncation would lose one spacing here: a quotient just under 10 must still count as
    // 10.
    EXPECT_EQ(SpacingsToFill(c.fill, c.spacing), c.spacings) << c.fill << " / " << c.spacing;
  }
}

TEST(WeedingLineGeometry, TheFilledHeightIsCountTimesSpacing) {
  EXPECT_EQ(FillHeight(50, 5), 250);
  EXPECT_EQ(FillHeight(10, 0.1), 1);
}

TEST(WeedingLineGeometry, ASnakeRunsAlongEachLineAndUpOneSpacing) {
  // The spacing is in millimetres and is divided by PSP to get points, while the width passes
  // through unchanged.
  const double x = 100, s = 5 / PSP;
  const TPattern pattern{x, 5, 2};
  // Two spacings need three runs, hence six points.
  EXPECT_EQ(SnakePoints(pattern), (Line{{0, 0}, {x, 0}, {x, s}, {0, s}, {0, 2 * s}, {x, 2 * s}}));
}

struct TLinesCase {
  std::string what;
  bool withSides;
  std::vector<Line> paths;
};

TEST(WeedingLineGeometry, LinesAlternateAndTheGridAddsBothSides) {
  const double x = 100, s = 5 / PSP;
  const TPattern pattern{x, 5, 2};
  const std::vector<Line> lines{{{0, 0}, {x, 0}}, {{x, s}, {0, s}}, {{0, 2 * s}, {x, 2 * s}}};
  std::vector<Line> grid = lines;
  // The sides follow the lines, left before right, both running upwards.
  grid.push_back({{0, 0}, {0, 2 * s}});
  grid.push_back({{x, 0}, {x, 2 * s}});
  const TLinesCase cases[] = {{"Lines", false, lines}, {"Grid", true, grid}};
  for (const TLinesCase& c : cases) EXPECT_EQ(LinePaths(pattern, c.withSides), c.paths) << c.what;
}

}  // namespace
}  // namespace vexa::WeedingLines
