// Subdividing one cubic segment on the integer grid: the point buffer's growth, the
// flatness rules, the bounds on depth and coordinates, and the fast subdivision giving
// exactly what the plain recursion gives.
#include "collector/BezierSubdivision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::CollectorForm {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// 4 (sqrt 2 - 1) / 3: the control reach of a quarter-circle arc.
constexpr double kKappa = 0.5522847498307936;

struct TSegment {
  std::int32_t x1, y1, x2, y2, x3, y3, x4, y4;
};

using TDivider = std::function<void(const TSegment&)>;

void Plain(const TSegment& s) { rec_div_bezier(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4, 0); }
void Fast(const TSegment& s) { DivideSegment(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4); }

// The interior points of one segment at the given depth and tolerance.
std::vector<TIntPoint> Flatten(const TDivider& divide, const TSegment& segment, std::int32_t level,
                               double tolerance) {
  RecDivMaxLev = level;
  m_distance_tolerance = tolerance;
  TempPointCount = 0;
  divide(segment);
  return {TempPoint.begin(), TempPoint.begin() + TempPointCount};
}

class Subdivision : public ::testing::Test {
 protected:
  ~Subdivision() override { ReleaseTempPoint(); }
};

TEST_F(Subdivision, ThePointBufferGrowsByAThousandWhenItHasFewerThanTwoSpare) {
  ReleaseTempPoint();
  Write_Temp_Point(7, -7);
  EXPECT_EQ(TempPointCount, 1);
  EXPECT_EQ(TempPoint.size(), 1u + 1000);
  EXPECT_EQ(TempPoint[0], (TIntPoint{7, -7}));
  while (TempPointCount < 999) Write_Temp_Point(1, 1);
  EXPECT_EQ(TempPoint.size(), 1001u);  // 999 + 2 still fit
  Write_Temp_Point(2, 2);
  EXPECT_EQ(TempPointCount, 1000);
  EXPECT_EQ(TempPoint.size(), 1000u + 1000);
  EXPECT_EQ(TempPoint[999], (TIntPoint{2, 2}));
  EXPECT_EQ(TempPoint[1999], (TIntPoint{0, 0}));  // zero-filled
}

TEST_F(Subdivision, GrowingForManyPointsAtOnceGivesTheLengthOfAppendingThemOneByOne) {
  for (const std::int32_t count : {1, 998, 999, 1000, 2500, 10000}) {
    ReleaseTempPoint();
    Write_Temp_Point(0, 0);
    GrowTempPoint(count);
    const std::size_t grown = TempPoint.size();
    EXPECT_EQ(TempPointCount, 1);
    while (TempPointCount < count) Write_Temp_Point(1, 1);
    EXPECT_EQ(TempPoint.size(), grown) << count;
  }
  EXPECT_THROW(GrowTempPoint(std::int64_t{kMax}), std::length_error);
}

TEST_F(Subdivision, TheBufferIsKeptWhenTheCountStartsOver) {
  for (int i = 0; i < 1500; ++i) Write_Temp_Point(i, i);
  const std::size_t length = TempPoint.size();
  TempPointCount = 0;
  Write_Temp_Point(5, 5);
  EXPECT_EQ(TempPoint.size(), length);
  EXPECT_EQ(TempPoint[0], (TIntPoint{5, 5}));
}

TEST_F(Subdivision, AQuarterCircleOfTenMetresGivesSixtyFourPointsFromLevelSix) {
  const std::int32_t r = 10000 * 10000;  // 10 m on the grid
  const auto k = static_cast<std::int32_t>(r * kKappa);
  const TSegment arc{r, 0, r, k, k, r, 0, r};
  for (const TDivider& divide : {TDivider(Plain), TDivider(Fast)}) {
    const std::vector<TIntPoint> points = Flatten(divide, arc, 5, 0.001);
    ASSERT_EQ(points.size(), 64u);
    // Each point is the curve's point at the middle of one of 64 equal parameter steps.
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double t = (2 * i + 1) / 128.0, u = 1 - t;
      const double x = u * u * u * r + 3 * u * u * t * r + 3 * u * t * t * k;
      const double y = 3 * u * u * t * k + 3 * u * t * t * r + t * t * t * r;
      EXPECT_NEAR(points[i].X, x, 8) << i;
      EXPECT_NEAR(points[i].Y, y, 8) << i;
    }
  }
}

TEST_F(Subdivision, LevelZeroSplitsOnceAndTakesBothHalvesMiddles) {
  const TSegment bend{0, 0, 0, 10000, 10000, 10000, 10000, 0};
  for (const TDivider& divide : {TDivider(Plain), TDivider(Fast)}) {
    const std::vector<TIntPoint> points = Flatten(divide, bend, 0, 0.001);
    // Left half (0,0)(0,5000)(2500,7500)(5000,7500): its middle, x (625 + 2500) / 2
    // truncated; then the right half's.
    EXPECT_EQ(points, (std::vector<TIntPoint>{{1562, 5625}, {8437, 5625}}));
  }
}

TEST_F(Subdivision, AFlatEnoughPieceIsAcceptedAtLevelOne) {
  // A shallow arch: each half's controls lie well within 0.0316 mm of its chord.
  const TSegment arch{0, 0, 10000, 100, 20000, 100, 30000, 0};
  for (const TDivider& divide : {TDivider(Plain), TDivider(Fast)}) {
    EXPECT_EQ(Flatten(divide, arch, 5, 0.001).size(), 2u);
  }
}

TEST_F(Subdivision, CollinearPiecesAreDroppedFromLevelSix) {
  // Controls on the chord, bunched toward the end: few pieces ever have their middle on
  // their chord's middle. At depth 5 the level-6 pieces are appended untested; from depth
  // 6 on they are tested and dropped, so no depth gives more.
  const TSegment line{0, 0, 9000, 0, 9500, 0, 10000, 0};
  for (const TDivider& divide : {TDivider(Plain), TDivider(Fast)}) {
    const std::vector<TIntPoint> dropped = Flatten(divide, line, 6, 0.001);
    EXPECT_LT(dropped.size(), 8u);
    EXPECT_GT(Flatten(divide, line, 5, 0.001).size(), 32u);
    EXPECT_EQ(Flatten(divide, line, 8, 0.001), dropped);
    EXPECT_EQ(Flatten(divide, line, 20, 0.001), dropped);
  }
}

TEST_F(Subdivision, ACollinearPieceWithItsMiddleOnTheChordsMiddleIsAccepted) {
  // Controls at the chord's thirds: level 0 splits, and each half (0, 1500, 3000, 4500)
  // has its middle exactly on its chord's middle.
  const TSegment line{0, 0, 3000, 0, 6000, 0, 9000, 0};
  for (const TDivider& divide : {TDivider(Plain), TDivider(Fast)}) {
    EXPECT_EQ(Flatten(divide, line, 5, 0.001), (std::vector<TIntPoint>{{2250, 0}, {6750, 0}}));
  }
}

TEST_F(Subdivision, ANegativeLevelCountsAsZeroAndDepthIsBounded) {
  const TSegment bend{0, 0, 0, 10000, 10000, 10000, 10000, 0};
  RecDivMaxLev = 0;
  m_distance_tolerance = 0.001;
  TempPointCount = 0;
  rec_div_bezier(bend.x1, bend.y1, bend.x2, bend.y2, bend.x3, bend.y3, bend.x4, bend.y4, -1000);
  EXPECT_EQ(TempPointCount, 2);

  // With no tolerance every piece that is not collinear splits down to the bound: at most
  // 2^17 points.
  const TSegment big{0, 0, 0, kMax, kMax, kMax, kMax, 0};
  const std::vector<TIntPoint> unbounded = Flatten(Fast, big, 1000, 0);
  EXPECT_EQ(unbounded, Flatten(Fast, big, kSubdivisionLevelLimit, 0));
  EXPECT_EQ(unbounded, Flatten(Plain, big, 1000, 0));
  EXPECT_LE(unbounded.size(), std::size_t{1} << (kSubdivisionLevelLimit + 1));
  EXPECT_GT(unbounded.size(), std::size_t{1} << kSubdivisionLevelLimit);
}

TEST_F(Subdivision, MidpointsOfTheGridsExtremesDoNotOverflow) {
  const TSegment wide{kMin, kMax, kMax, kMax, kMax, kMin, kMin, kMin};
  for (const TDivider& divide : {TDivider(Plain), TDivider(Fast)}) {
    const std::vector<TIntPoint> points = Flatten(divide, wide, 0, 0.001);
    ASSERT_EQ(points.size(), 2u);
    // x12 = (min + max) / 2 = 0 (-0.5 truncated), x23 = max, x123 = max / 2 = 1073741823,
    // x1234 of the left half = (min + 1073741823) / 2 ... as 64-bit arithmetic gives it.
    auto half = [](std::int64_t a, std::int64_t b) { return static_cast<std::int32_t>((a + b) / 2); };
    const std::int32_t x12 = half(kMin, kMax), x23 = kMax, x34 = half(kMax, kMin);
    const std::int32_t x123 = half(x12, x23), x234 = half(x23, x34), x1234 = half(x123, x234);
    const std::int32_t lx12 = half(kMin, x12), lx23 = half(x12, x123), lx34 = half(x123, x1234);
    EXPECT_EQ(points[0].X, half(half(lx12, lx23), half(lx23, lx34)));
  }
}

// Segments of every kind the fast tests must get exactly right: lettering-sized curves
// anywhere on a 400 m sheet, controls on the chord, on an anchor or both, equal anchors,
// pieces of a few grid units, and the grid's extremes.
std::vector<TSegment> Corpus() {
  std::mt19937_64 random(20240611);
  auto uniform = [&random](double low, double high) {
    return low + (high - low) * static_cast<double>(random() >> 11) * 0x1p-53;
  };
  auto grid = [](double v) { return static_cast<std::int32_t>(std::clamp(v, double{kMin}, double{kMax})); };
  std::vector<TSegment> corpus;
  for (int i = 0; i < 6000; ++i) {
    const double reach = std::pow(10.0, uniform(0, 6.5));  // grid units: 0.0001 mm to 300 mm
    const double cx = uniform(-2e9, 2e9) * (i % 3 == 0 ? 1 : 1e-3), cy = uniform(-2e9, 2e9) * (i % 5 == 0 ? 1 : 1e-3);
    auto nearX = [&] { return grid(cx + uniform(-reach, reach)); };
    auto nearY = [&] { return grid(cy + uniform(-reach, reach)); };
    TSegment s{nearX(), nearY(), nearX(), nearY(), nearX(), nearY(), nearX(), nearY()};
    switch (i % 8) {
      case 0: {  // controls on the chord
        const double a = uniform(-0.5, 1.5), b = uniform(-0.5, 1.5);
        auto along = [](std::int32_t from, std::int32_t to, double share) {
          return static_cast<double>(from) + share * (static_cast<double>(to) - from);
        };
        s.x2 = grid(along(s.x1, s.x4, a));
        s.y2 = grid(along(s.y1, s.y4, a));
        s.x3 = grid(along(s.x1, s.x4, b));
        s.y3 = grid(along(s.y1, s.y4, b));
        break;
      }
      case 1: s.x2 = s.x1, s.y2 = s.y1; break;  // leaving control on its anchor
      case 2: s.x3 = s.x4, s.y3 = s.y4; break;  // arriving control on its anchor
      case 3: s.x4 = s.x1, s.y4 = s.y1; break;  // a loop back to its start
      case 4: s.x3 = s.x1, s.y3 = s.y1; break;  // a control on the other anchor
      default: break;
    }
    corpus.push_back(s);
  }
  corpus.push_back({kMin, kMin, kMax, kMin, kMax, kMax, kMin, kMax});
  corpus.push_back({kMax, 0, kMax, kMax, 0, kMax, kMin, 0});
  corpus.push_back({kMin, 0, kMin, kMin, 0, kMin, -5, -7});  // one quadrant, reaching the minimum
  corpus.push_back({0, 0, 1, 0, 1, 1, 0, 1});
  corpus.push_back({5, 5, 5, 5, 5, 5, 5, 5});
  return corpus;
}

TEST_F(Subdivision, FastSubdivisionGivesExactlyThePlainRecursionsPoints) {
  const std::vector<TSegment> corpus = Corpus();
  struct TSetting {
    std::int32_t level;
    double tolerance;
  };
  const TSetting settings[] = {{5, 0.001}, {0, 0.001}, {8, 0.001}, {5, 1e-7}, {7, 0.5},
                               {5, 0},     {3, -1},    {-1, 0.001}, {5, std::numeric_limits<double>::quiet_NaN()}};
  for (const TSetting& setting : settings) {
    for (std::size_t i = 0; i < corpus.size(); ++i) {
      const std::vector<TIntPoint> plain = Flatten(Plain, corpus[i], setting.level, setting.tolerance);
      const std::vector<TIntPoint> fast = Flatten(Fast, corpus[i], setting.level, setting.tolerance);
      ASSERT_EQ(fast, plain) << "segment " << i << ", level " << setting.level << ", tolerance " << setting.tolerance;
    }
  }
}

TEST_F(Subdivision, PointsAppendAfterWhatTheBufferHolds) {
  const TSegment bend{0, 0, 0, 10000, 10000, 10000, 10000, 0};
  for (const TDivider& divide : {TDivider(Plain), TDivider(Fast)}) {
    RecDivMaxLev = 0;
    TempPointCount = 0;
    Write_Temp_Point(-1, -1);
    divide(bend);
    ASSERT_EQ(TempPointCount, 3);
    EXPECT_EQ(TempPoint[0], (TIntPoint{-1, -1}));
    EXPECT_EQ(TempPoint[1], (TIntPoint{1562, 5625}));
  }
}

}  // namespace
}  // namespace vexa::CollectorForm
