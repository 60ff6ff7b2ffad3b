// The wide subdivision of whole subpaths gives exactly the points, and the buffer
// length, of subdividing segment after segment with rec_div_bezier; and it refuses the
// settings it does not take, changing nothing.
#include "collector/WideSubdivision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "collector/BezierFlattening.h"
#include "collector/BezierSubdivision.h"

namespace vexa::CollectorForm {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

using TAnchors = std::vector<TBezierINTNodeData>;

struct TWritten {
  std::vector<TIntPoint> points;
  std::size_t bufferLength = 0;
  friend bool operator==(const TWritten&, const TWritten&) = default;
};

// The flattening loop as the rule is written, from an empty buffer.
TWritten ByTheRule(const TAnchors& anchors) {
  ReleaseTempPoint();
  TempPointCount = 0;
  Write_Temp_Point(anchors[0].x, anchors[0].y);
  for (std::size_t k = 0; k + 1 < anchors.size(); ++k) {
    const TBezierINTNodeData& a = anchors[k];
    const TBezierINTNodeData& b = anchors[k + 1];
    if (IsCurvedSegment(a, b)) rec_div_bezier(a.x, a.y, a.prx, a.pry, b.plx, b.ply, b.x, b.y, 0);
    Write_Temp_Point(b.x, b.y);
  }
  return {{TempPoint.begin(), TempPoint.begin() + TempPointCount}, TempPoint.size()};
}

TWritten Wide(const TAnchors& anchors) {
  ReleaseTempPoint();
  EXPECT_TRUE(WriteSubpathPointsWide(anchors));
  return {{TempPoint.begin(), TempPoint.begin() + TempPointCount}, TempPoint.size()};
}

class WideSubdivision : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WideSubdivisionSupported()) GTEST_SKIP() << "this processor has no AVX2";
  }
  void TearDown() override {
    ReleaseTempPoint();
    ReleaseWideSubdivision();
  }
};

class TSubpaths {
 public:
  explicit TSubpaths(std::uint64_t seed) : random_(seed) {}

  // A subpath of `count` anchors around a centre, with every kind of segment: curves of
  // 0.0001 mm to 300 mm, controls on their anchors or on the chord, anchors on top of
  // each other, and straight segments between.
  TAnchors Subpath(std::size_t count, double cx, double cy) {
    TAnchors anchors;
    double x = cx, y = cy;
    for (std::size_t i = 0; i < count; ++i) {
      const double reach = std::pow(10.0, Uniform(0, 6.5));
      if (Uniform(0, 1) > 0.05) x += Uniform(-reach, reach), y += Uniform(-reach, reach);
      TBezierINTNodeData a;
      a.x = Grid(x), a.y = Grid(y);
      a.plx = Grid(x + Uniform(-reach, reach)), a.ply = Grid(y + Uniform(-reach, reach));
      a.prx = Grid(x + Uniform(-reach, reach)), a.pry = Grid(y + Uniform(-reach, reach));
      const double kind = Uniform(0, 1);
      if (kind < 0.15) {
        a.plx = a.prx = a.x, a.ply = a.pry = a.y;  // a corner: straight where both ends are
      } else if (kind < 0.3) {
        a.prx = a.x, a.pry = a.y;  // leaving control retracted
      } else if (kind < 0.4) {
        a.plx = a.x, a.ply = a.y;  // arriving control retracted
      } else if (kind < 0.5 && !anchors.empty()) {
        // controls on the line to the previous anchor
        const TBezierINTNodeData& p = anchors.back();
        const double s = Uniform(-0.5, 1.5);
        a.plx = Grid(a.x + s * (static_cast<double>(p.x) - a.x));
        a.ply = Grid(a.y + s * (static_cast<double>(p.y) - a.y));
      }
      anchors.push_back(a);
    }
    return anchors;
  }

  double Uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(random_() >> 11) * 0x1p-53;
  }

 private:
  static std::int32_t Grid(double v) { return static_cast<std::int32_t>(std::clamp(v, double{kMin}, double{kMax})); }

  std::mt19937_64 random_;
};

// Subpaths anywhere on a 400 m sheet (about a third of them across the axes), some longer
// than one batch of segments, and the grid's extremes.
std::vector<TAnchors> Corpus() {
  TSubpaths subpaths(20261222);
  std::vector<TAnchors> corpus;
  for (int i = 0; i < 600; ++i) {
    const std::size_t count = i % 50 == 0 ? 300 : 2 + static_cast<std::size_t>(subpaths.Uniform(0, 40));
    const double spread = i % 3 == 0 ? 1e3 : 2e9;
    corpus.push_back(subpaths.Subpath(count, subpaths.Uniform(-spread, spread), subpaths.Uniform(-spread, spread)));
  }
  auto curve = [](std::int32_t x, std::int32_t y, std::int32_t lx, std::int32_t ly, std::int32_t rx, std::int32_t ry) {
    return TBezierINTNodeData{x, y, lx, ly, rx, ry, 0};
  };
  // Wider than 32 bits between its points, between two ordinary curves.
  corpus.push_back({curve(5000, 5000, 5000, 5000, 9000, 12000), curve(20000, 20000, 15000, 25000, kMax, kMax),
                    curve(kMin, kMin, kMin, 0, 0, kMin), curve(-5000, -5000, -9000, -1000, -5000, -5000)});
  // Reaching the grid's minimum inside one quadrant, alone and then with a curve across
  // the origin.
  corpus.push_back({curve(-7, -5, -7, -5, kMin, -3), curve(-1, -100, kMin, -50, -1, -100)});
  corpus.push_back({curve(-5, -7, -5, -7, -3, kMin), curve(-100, -1, -50, kMin, -100, -1)});
  corpus.push_back({curve(-7, -5, -7, -5, kMin, 0), curve(0, kMin, kMin, kMin, 1000, -3000),
                    curve(3000, 3000, 0, 0, 3000, 3000)});
  corpus.push_back({curve(kMax, kMax, kMax, kMax, kMax, 0), curve(0, kMax, kMax, kMax, 0, 0)});
  corpus.push_back({curve(5, 5, 5, 5, 5, 5)});  // a single anchor
  corpus.push_back({curve(0, 0, 0, 0, 1, 0), curve(1, 1, 0, 1, 1, 1)});  // pieces of a grid unit
  return corpus;
}

TEST_F(WideSubdivision, GivesThePointsAndTheBufferOfTheRule) {
  const std::vector<TAnchors> corpus = Corpus();
  struct TSetting {
    std::int32_t level;
    double tolerance;
  };
  const TSetting settings[] = {{5, 0.001}, {0, 0.001}, {-1, 0.001}, {3, 1e-7}, {5, 0},
                               {4, 0.5},   {2, 1e-30}, {5, 1e9},    {1, 3e-3}};
  for (const TSetting& setting : settings) {
    RecDivMaxLev = setting.level;
    m_distance_tolerance = setting.tolerance;
    for (std::size_t i = 0; i < corpus.size(); ++i) {
      ASSERT_EQ(Wide(corpus[i]), ByTheRule(corpus[i]))
          << "subpath " << i << ", level " << setting.level << ", tolerance " << setting.tolerance;
    }
  }
}

// The path every processor has, and the one the wide subdivision leaves deeper levels to.
TEST(SubpathPointsOneByOne, GivesThePointsAndTheBufferOfTheRule) {
  const std::vector<TAnchors> corpus = Corpus();
  for (const std::int32_t level : {5, 8}) {
    RecDivMaxLev = level;
    m_distance_tolerance = 0.001;
    for (std::size_t i = 0; i < corpus.size(); ++i) {
      ReleaseTempPoint();
      WriteSubpathPointsOneByOne(corpus[i]);
      const TWritten oneByOne{{TempPoint.begin(), TempPoint.begin() + TempPointCount}, TempPoint.size()};
      ASSERT_EQ(oneByOne, ByTheRule(corpus[i])) << "subpath " << i << ", level " << level;
    }
  }
  ReleaseTempPoint();
}

TEST_F(WideSubdivision, KeepsWhatTheBufferHeldBeforeAndStartsTheCountOver) {
  RecDivMaxLev = 5;
  m_distance_tolerance = 0.001;
  const TAnchors ring = TSubpaths(7).Subpath(20, 1e6, 1e6);
  const TWritten expected = ByTheRule(ring);
  for (int i = 0; i < 1500; ++i) Write_Temp_Point(i, i);
  const std::size_t length = TempPoint.size();
  ASSERT_TRUE(WriteSubpathPointsWide(ring));
  EXPECT_EQ(TempPoint.size(), length);
  EXPECT_EQ(std::vector<TIntPoint>(TempPoint.begin(), TempPoint.begin() + TempPointCount), expected.points);
}

TEST_F(WideSubdivision, RefusesSettingsItDoesNotTakeAndChangesNothing) {
  const TAnchors ring = TSubpaths(8).Subpath(12, 0, 0);
  struct TSetting {
    std::int32_t level;
    double tolerance;
  };
  const TSetting refused[] = {{kWideDeepestLevel + 1, 0.001}, {20, 0.001}, {5, -1}, {5, 1e40},
                              {5, std::numeric_limits<double>::quiet_NaN()}};
  for (const TSetting& setting : refused) {
    RecDivMaxLev = setting.level;
    m_distance_tolerance = setting.tolerance;
    TempPointCount = 3;
    EXPECT_FALSE(WriteSubpathPointsWide(ring)) << setting.level << " " << setting.tolerance;
    EXPECT_EQ(TempPointCount, 3);
  }
}

}  // namespace
}  // namespace vexa::CollectorForm
