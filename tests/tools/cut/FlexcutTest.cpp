/*
 * Checks that `Flexcut` splits a path into pieces of a set length with uncut bridges of a set
 * length between them. Both lengths are measured along the path, so `PositionAlong` turns the ends
 * of neighbouring pieces back into distances from the path's start. Settings that are zero,
 * negative or tiny must return the path unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/cut/KnifeTip.h"
#include "tools/cut/PathShaping.h"

namespace vexa::testing {
namespace {

using PathShaping::Flexcut;
using PathShaping::Polyline;

// The length of the polyline from its start to the point nearest `p` on it.
double PositionAlong(const Polyline& line, TCutPoint p) {
  double walked = 0;
  double bestDistance = 1e300;
  double best = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const double d = DistanceToSegment(p, line[i - 1], line[i]);
    // The small margin keeps the earlier of two equally near segments, so the start of a closed
    // ring counts as 0 and not as its full length.
    if (d < bestDistance - 1e-12) {
      bestDistance = d;
      // Adding the straight distance from the segment's start is right only for a point on the
      // line, which the piece ends are.
      best = walked + CutPath::Distance(line[i - 1], p);
    }
    walked += CutPath::Distance(line[i - 1], line[i]);
  }
  return best;
}

TEST(Flexcut, PiecesAndBridgesHaveTheSetLengthsAlongThePath) {
  struct TCase {
    std::string Name;
    Polyline Line;
    double Cut, Bridge;
    std::size_t Pieces;
    double LastPiece;
  };
  // A period is one cut plus one bridge. With 5 and 2 on 12 mm the pieces run from 0 to 5 and from
  // 7 to 12; on 13 mm the next bridge would end at 14, so no third piece starts. The ring is 40
  // long with a period of 3.5, so the twelfth piece starts at 38.5 and is 1.5 long.
  const std::vector<TCase> cases{
      {"straight line, whole periods", {{0, 0}, {100, 0}}, 4, 1, 20, 4},
      {"straight line, a short last piece", {{0, 0}, {12, 0}}, 5, 2, 2, 5},
      {"straight line, ends inside a bridge", {{0, 0}, {13, 0}}, 5, 2, 2, 5},
      {"square ring, pieces round the corners", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 3, 0.5, 12, 40 - 11 * 3.5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<Polyline> pieces = Flexcut(c.Line, c.Cut, c.Bridge);
    ASSERT_EQ(pieces.size(), c.Pieces);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const double expected = k + 1 == pieces.size() ? c.LastPiece : c.Cut;
      EXPECT_NEAR(CutPath::PathLength(pieces[k]), expected, 1e-9) << "piece " << k;
      EXPECT_LE(FarthestFrom(pieces[k], c.Line), 1e-9);
      if (k == 0) continue;
      const double bridge = PositionAlong(c.Line, pieces[k].front()) - PositionAlong(c.Line, pieces[k - 1].back());
      EXPECT_NEAR(bridge, c.Bridge, 1e-9) << "bridge before piece " << k;
    }
  }
}

TEST(Flexcut, LengthsTooShortToMeanAnythingLeaveThePathWhole) {
  const Polyline line{{0, 0}, {50, 0}};
  for (const auto& [cut, bridge] : std::vector<std::pair<double, double>>{{0, 1}, {1, 0}, {0.01, 0.01}, {-1, 2}}) {
    const std::vector<Polyline> pieces = Flexcut(line, cut, bridge);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], line);
  }
}

}  // namespace
}  // namespace vexa::testing
