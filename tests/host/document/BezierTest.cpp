#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/document/Bezier.h"
#include "host/document/Shapes.h"

namespace vexa::document {
namespace {

// The length of the curve measured without the derivative: inscribed polylines of n and
// 2n pieces, extrapolated (their error falls with the square of the piece length).
double PolylineLength(const TCubic& cubic, int pieces) {
  auto measure = [&](int n) {
    double length = 0;
    TPoint previous = cubic.p0;
    for (int i = 1; i <= n; ++i) {
      TPoint next = PointAt(cubic, static_cast<double>(i) / n);
      length += std::hypot(next.x - previous.x, next.y - previous.y);
      previous = next;
    }
    return length;
  };
  double coarse = measure(pieces), fine = measure(2 * pieces);
  return fine + (fine - coarse) / 3;
}

TEST(ExactBounds, CurveBulgingBeyondItsAnchorsReachesItsExtremum) {
  // Both controls at y = 30: the curve peaks at t = 1/2 with y = 3/4 * 30.
  TRect box = ExactBounds({{0, 0}, {0, 30}, {10, 30}, {10, 0}});
  EXPECT_DOUBLE_EQ(box.left, 0);
  EXPECT_DOUBLE_EQ(box.right, 10);
  EXPECT_DOUBLE_EQ(box.bottom, 0);
  EXPECT_DOUBLE_EQ(box.top, 22.5);
}

TEST(ExactBounds, ControlPointsOutsideTheCurveDoNotCount) {
  // An S-curve whose controls stick out on both sides in x.
  TCubic s{{0, 0}, {40, 10}, {-30, 20}, {10, 30}};
  TRect box = ExactBounds(s);
  // Check against a dense sampling: the box holds every sample and is hardly larger.
  double left = 1e9, right = -1e9;
  for (int i = 0; i <= 100000; ++i) {
    TPoint p = PointAt(s, i / 100000.0);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  EXPECT_LE(box.left, left);
  EXPECT_GE(box.right, right);
  EXPECT_NEAR(box.left, left, 1e-8);
  EXPECT_NEAR(box.right, right, 1e-8);
  EXPECT_LT(box.left, -2.8);
  EXPECT_GT(box.right, 12.8);
  EXPECT_DOUBLE_EQ(box.bottom, 0);
  EXPECT_DOUBLE_EQ(box.top, 30);
}

TEST(ExactBounds, StraightAndDegenerateSegments) {
  EXPECT_EQ(ExactBounds({{5, 1}, {5, 1}, {-3, 7}, {-3, 7}}), (TRect{-3, 7, 5, 1}));
  EXPECT_EQ(ExactBounds({{2, 2}, {2, 2}, {2, 2}, {2, 2}}), (TRect{2, 2, 2, 2}));
  // Here the derivative of x has no t^2 term; its one root is t = 1/2.
  TRect box = ExactBounds({{0, 0}, {4, 0}, {4, 0}, {0, 0}});
  EXPECT_DOUBLE_EQ(box.right, 3);
}

TEST(ArcLength, StraightSegmentIsItsChordExactly) {
  EXPECT_EQ(ArcLength({{0, 0}, {0, 0}, {3, 4}, {3, 4}}), 5);
  EXPECT_EQ(ArcLength({{1, 1}, {1, 1}, {1, 1}, {1, 1}}), 0);
  // Controls at the thirds of the chord: constant speed, the same length.
  EXPECT_NEAR(ArcLength({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 3, 1e-15);
}

TEST(ArcLength, CircleOfFourArcsMatchesAnIndependentMeasure) {
  std::vector<TAnchor> circle = EllipseAnchors(100, -100, 200, 200, false);
  double total = 0, reference = 0;
  for (std::size_t i = 0; i < circle.size(); ++i) {
    const TAnchor& from = circle[i];
    const TAnchor& to = circle[(i + 1) % circle.size()];
    TCubic arc{from.anchor, from.rightDirection, to.leftDirection, to.anchor};
    total += ArcLength(arc);
    reference += PolylineLength(arc, 200000);
  }
  EXPECT_NEAR(total / reference, 1, 1e-10);
  // The four-arc circle is a little longer than the true circle (about 0.03 %).
  EXPECT_GT(total, 2 * M_PI * 100);
  EXPECT_LT(total, 2 * M_PI * 100 * 1.0003);
}

TEST(ArcLength, CuspAndLoopAreMeasuredToTheTolerance) {
  struct Case {
    const char* name;
    TCubic cubic;
  };
  const Case cases[] = {
      {"cusp", {{0, 0}, {10, 10}, {0, 10}, {10, 0}}},
      {"loop", {{0, 0}, {20, 20}, {-10, 20}, {10, 0}}},
      {"backtracking line", {{0, 0}, {10, 0}, {-5, 0}, {5, 0}}},
      {"huge", {{0, 0}, {1e6, 2e6}, {3e6, -1e6}, {4e6, 0}}},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ArcLength(c.cubic) / PolylineLength(c.cubic, 400000), 1, 1e-9) << c.name;
  }
}

TEST(ArcLength, AHugeCurveIsMeasuredWithoutOverflowLikeItsSmallCopy) {
  const TCubic small{{0, 0}, {1, 2}, {3, 2}, {4, 0}};
  for (double scale : {1e140, 1e160, 1e300}) {
    const TCubic huge{{0, 0}, {scale, 2 * scale}, {3 * scale, 2 * scale}, {4 * scale, 0}};
    EXPECT_NEAR(ArcLength(huge) / scale, ArcLength(small), 1e-9) << scale;
  }
}

TEST(ArcLength, CoordinatesThatAreNotFiniteGiveNoNumberInsteadOfHanging) {
  double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(std::isfinite(ArcLength({{0, 0}, {inf, 0}, {1, 1}, {2, 2}})));
}

}  // namespace
}  // namespace vexa::document
