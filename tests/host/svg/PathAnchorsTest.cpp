/*
 * Parsed path data is turned into document anchors with left and right handles, and such anchors
 * are written back as path data text. Text passes through the parser, each subpath is mapped by a
 * transform into anchors, and the writer takes the inverse transform to return to the coordinates
 * of the file. The tests cover the smooth or corner choice, the merging of a closing segment into
 * the first anchor, and the round trip through both directions.
 */
#include "host/svg/PathAnchors.h"

#include <gtest/gtest.h>

namespace vexa::svg {
namespace {

using document::TAnchor;
using document::TPoint;
constexpr std::int32_t kSmooth = Illustrator_TLB::aiSmooth;
constexpr std::int32_t kCorner = Illustrator_TLB::aiCorner;

// Reads data that must hold exactly one subpath; with none, at(0) throws and ends the test.
AnchorPath Anchors(std::string_view d, const Transform& map = {}) {
  const ParsedPathData parsed = ParsePathData(d);
  EXPECT_FALSE(parsed.error);
  EXPECT_EQ(parsed.subpaths.size(), 1u);
  return AnchorsOf(parsed.subpaths.at(0), map);
}

TEST(PathAnchors, AnAnchorIsSmoothWhenItsHandlesAreCollinearAndOpposite) {
  // The anchor sits at the origin. Smooth needs two handles of nonzero length pointing opposite
  // ways, with only rounding noise forgiven: a sideways offset of 1e-12 passes and 1e-6 does not.
  const struct {
    TPoint left, right;
    std::int32_t type;
  } cases[] = {
      {{-1, 0}, {2, 0}, kSmooth},     {{-1, -1}, {3, 3}, kSmooth}, {{-1, 0}, {1, 1e-12}, kSmooth},
      {{-1, 0}, {1, 1e-6}, kCorner},  {{-1, 0}, {-2, 0}, kCorner}, {{0, 0}, {1, 0}, kCorner},
      {{-1, 0}, {0, 0}, kCorner},     {{0, 0}, {0, 0}, kCorner},   {{-1, 0}, {0, 1}, kCorner},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointTypeOf({0, 0}, c.left, c.right), c.type) << c.right.x << ' ' << c.right.y;
  }
}

TEST(PathAnchors, SubpathsBecomeAnchorsMappedToTheDocument) {
  // The transform flips y and shifts by (10, 100), so the path point (3, 1) lands on (13, 99).
  const AnchorPath path = Anchors("M0 0 C 1 0 2 1 3 1 L 4 0", Transform{1, 0, 0, -1, 10, 100});
  ASSERT_EQ(path.anchors.size(), 3u);
  EXPECT_FALSE(path.closed);
  EXPECT_EQ(path.anchors[0], (TAnchor{{10, 100}, {10, 100}, {11, 100}, kCorner}));
  // The line that follows leaves the right handle on the anchor itself, which makes this a corner
  // although the curve arrives with a handle.
  EXPECT_EQ(path.anchors[1], (TAnchor{{13, 99}, {12, 99}, {13, 99}, kCorner}));
  EXPECT_EQ(path.anchors[2], (TAnchor{{14, 100}, {14, 100}, {14, 100}, kCorner}));
}

TEST(PathAnchors, AClosingSegmentBackToTheStartArrivesAtTheFirstAnchor) {
  const AnchorPath circle = Anchors("M 1 0 C 1 1 -1 1 -1 0 C -1 -1 1 -1 1 0 Z");
  ASSERT_EQ(circle.anchors.size(), 2u);
  EXPECT_TRUE(circle.closed);
  // The second curve ends at the start point, so it adds no third anchor. Its second control (1,
  // -1) becomes the left handle of the first anchor, opposite the right handle (1, 1), hence
  // smooth.
  EXPECT_EQ(circle.anchors[0], (TAnchor{{1, 0}, {1, -1}, {1, 1}, kSmooth}));
  // A closepath from elsewhere is a straight segment of its own.
  const AnchorPath triangle = Anchors("M0 0 L 1 0 L 1 1 z");
  ASSERT_EQ(triangle.anchors.size(), 3u);
  EXPECT_EQ(triangle.anchors[0].leftDirection, (TPoint{0, 0}));
  // Not finite after mapping: nothing.
  EXPECT_TRUE(Anchors("M0 0 L 1e300 0", Scaling(1e300, 1)).anchors.empty());
}

TEST(PathAnchors, PathDataReadsBackToTheSameAnchors) {
  // The determinant is 0.5 * 2 - 0.25 * -0.75 = 1.1875, so the inverse dereferenced below exists.
  const Transform toDocument{0.5, 0.25, -0.75, 2, 3.125, -7};
  for (std::string_view d : {"M0 0 L 10 0 L 10 10 Z", "M 1 0 C 1 1 -1 1 -1 0 C -1 -1 1 -1 1 0 Z",
                             "M0 0 C 1 2 3 4 5 6 L 7 8 C 9 10 11 12 0 0 Z", "M0.1 0.2 L 0.3 0.7 C 1 1 2 2 3 3"}) {
    const AnchorPath path = Anchors(d, toDocument);
    const std::string text = PathDataText({path}, *Inverse(toDocument));
    const AnchorPath back = Anchors(text, toDocument);
    ASSERT_EQ(back.anchors.size(), path.anchors.size()) << d << " -> " << text;
    EXPECT_EQ(back.closed, path.closed);
    for (std::size_t i = 0; i < path.anchors.size(); ++i) {
      for (auto member : {&TAnchor::anchor, &TAnchor::leftDirection, &TAnchor::rightDirection}) {
        EXPECT_NEAR((back.anchors[i].*member).x, (path.anchors[i].*member).x, 1e-12) << d;
        EXPECT_NEAR((back.anchors[i].*member).y, (path.anchors[i].*member).y, 1e-12) << d;
      }
      EXPECT_EQ(back.anchors[i].pointType, path.anchors[i].pointType);
    }
  }
}

TEST(PathAnchors, PathDataWritesLinesCurvesAndClosings) {
  const AnchorPath square = Anchors("M0 0 L 1 0 L 1 1 Z");
  const AnchorPath curve = Anchors("M 1 0 C 1 1 -1 1 -1 0 C -1 -1 1 -1 1 0 Z");
  // A path without anchors writes nothing, not even a second space. The straight closing side of
  // the square is left to Z, while the closing curve must be written out to keep its handles.
  EXPECT_EQ(PathDataText({square, {}, curve}, {}), "M 0 0 L 1 0 L 1 1 Z M 1 0 C 1 1 -1 1 -1 0 C -1 -1 1 -1 1 0 Z");
  // Multiplying by -0.0 can give a negative zero, which has to be written as a plain 0.
  EXPECT_EQ(PathDataText({square}, Scaling(-0.0, 0.1)), "M 0 0 L 0 0 L 0 0.1 Z");
  EXPECT_EQ(PathDataText({}, {}), "");
}

}  // namespace
}  // namespace vexa::svg
