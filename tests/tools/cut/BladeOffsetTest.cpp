// Blade offset and overcut, checked by what a drag knife would cut: the simulated tip
// must stay on the drawn contour and reach all of it, corners included.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tools/cut/BladeOffset.h"
#include "tools/cut/KnifeTip.h"
#include "tools/cut/PathShaping.h"

namespace vexa::testing {
namespace {

constexpr double kTolerance = 0.05;  // mm between the cut and the drawn contour

std::vector<TCutPoint> Square(double side) { return {{0, 0}, {side, 0}, {side, side}, {0, side}, {0, 0}}; }

// A circle as a closed polygon of 360 corners (at most 0.001 mm inside the circle for
// the radii here).
std::vector<TCutPoint> Circle(double radius) {
  std::vector<TCutPoint> ring;
  for (int k = 0; k <= 360; ++k) {
    const double angle = 2 * std::numbers::pi * (k % 360) / 360;
    ring.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return ring;
}

struct TContourCase {
  std::string Name;
  std::vector<TCutPoint> Contour;
  double Offset;
  double Overcut;
};

const std::vector<TContourCase>& ContourCases() {
  static const std::vector<TContourCase> cases{
      {"square 20 mm, offset 0.25", Square(20), 0.25, 0},
      {"square 20 mm, offset 0.5, overcut 1", Square(20), 0.5, 1},
      {"square 3 mm, offset 0.5, overcut 2", Square(3), 0.5, 2},
      {"circle r 2 mm, offset 0.5", Circle(2), 0.5, 0},
      {"circle r 2 mm, offset 0.5, overcut 1.5", Circle(2), 0.5, 1.5},
      {"circle r 30 mm, offset 0.25, overcut 1", Circle(30), 0.25, 1},
  };
  return cases;
}

TEST(BladeOffset, TheKnifeTipStaysOnTheContourAndReachesAllOfIt) {
  for (const TContourCase& c : ContourCases()) {
    SCOPED_TRACE(c.Name);
    const std::vector<TCutPoint> line = PathShaping::WithOvercut(c.Contour, c.Overcut);
    const std::vector<TCutPoint> axis = BladeOffset::Compensated(line, c.Offset);
    const std::vector<TCutPoint> tip = TipPath(axis, c.Offset, line.front());
    EXPECT_LE(FarthestFrom(tip, c.Contour), kTolerance);
    // Every corner and every piece of the contour is cut, the first corner too.
    EXPECT_LE(FarthestFrom(c.Contour, tip), kTolerance);
  }
}

TEST(BladeOffset, WithoutCompensationTheKnifeRoundsCornersAndSmallCircles) {
  // The simulation itself must see the fault that the compensation mends.
  for (const TContourCase& c : ContourCases()) {
    if (c.Name.find("r 30") != std::string::npos) continue;  // a wide circle is cut well either way
    SCOPED_TRACE(c.Name);
    const std::vector<TCutPoint> tip = TipPath(c.Contour, c.Offset, c.Contour.front());
    EXPECT_GT(std::max(FarthestFrom(tip, c.Contour), FarthestFrom(c.Contour, tip)), kTolerance);
  }
}

TEST(BladeOffset, NoOffsetOrNoRunLeavesTheLineAsItIs) {
  const std::vector<TCutPoint> square = Square(10);
  EXPECT_EQ(BladeOffset::Compensated(square, 0), square);
  const std::vector<TCutPoint> dot{{1, 1}, {1, 1}};
  EXPECT_EQ(BladeOffset::Compensated(dot, 0.5), dot);
}

TEST(BladeOffset, CornersAreTurnedOnArcsRoundTheCornerPoint) {
  const double offset = 0.5;
  const std::vector<TCutPoint> axis = BladeOffset::Compensated({{0, 0}, {10, 0}, {10, 10}}, offset);
  ASSERT_GT(axis.size(), 4u);
  EXPECT_NEAR(axis.front().X, offset, 1e-12);
  EXPECT_NEAR(axis.back().Y, 10 + offset, 1e-12);
  std::size_t onArc = 0;
  for (const TCutPoint& p : axis) {
    if (std::fabs(CutPath::Distance(p, {10, 0}) - offset) < 1e-9) ++onArc;
  }
  EXPECT_GE(onArc, 3u);  // the run's end, at least one point between, the next run's start
}

TEST(Overcut, ClosedPathsGoOnPastTheirStartForTheOvercutAlongTheContour) {
  struct TCase {
    std::string Name;
    std::vector<TCutPoint> Ring;
    double Overcut;
    double Expected;  // length added
  };
  const std::vector<TCase> cases{
      {"square, within the first side", Square(10), 2, 2},
      {"square, round the first corner", Square(10), 13, 13},
      {"square, never more than once round", Square(10), 100, 40},
      {"circle", Circle(5), 3, 3},
      {"none", Square(10), 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TCutPoint> line = PathShaping::WithOvercut(c.Ring, c.Overcut);
    EXPECT_NEAR(CutPath::PathLength(line) - CutPath::PathLength(c.Ring), c.Expected, 1e-9);
    EXPECT_LE(FarthestFrom(line, c.Ring), 1e-9);
  }
}

}  // namespace
}  // namespace vexa::testing
