#include "host/svg/PathData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "host/svg/Printers.h"

namespace vexa::svg {
namespace {

std::string Format(Point p) {
  std::ostringstream text;
  text << p.x << ',' << p.y;
  return text.str();
}

// The anchors of each subpath ("0,0 10,0 z"), subpaths separated by " | ".
std::string Anchors(const std::vector<Subpath>& subpaths) {
  std::string text;
  for (const Subpath& subpath : subpaths) {
    if (!text.empty()) text += " | ";
    text += Format(subpath.start);
    for (const CubicSegment& segment : subpath.segments) text += ' ' + Format(segment.p3);
    if (subpath.closed) text += " z";
  }
  return text;
}

void ExpectNear(Point actual, Point expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-12) << what;
}

struct GrammarCase {
  std::string_view data;
  std::string_view anchors;
};

TEST(PathData, ReadsTheGrammarIntoAnchors) {
  const GrammarCase cases[] = {
      {"M 10 20 L 30 40", "10,20 30,40"},
      {"M10,20L30,40", "10,20 30,40"},
      {"\tM 0\n0\rL10 ,0 ", "0,0 10,0"},
      {"m 10 20 l 5 5 5 5", "10,20 15,25 20,30"},            // repeated lineto
      {"M 0 0 10 0 10 10", "0,0 10,0 10,10"},                // lineto after moveto
      {"m 1 1 2 2", "1,1 3,3"},                              // relative, so relative lineto
      {"M 0 0 L 10 10 , 20 20", "0,0 10,10 20,20"},
      {"M-.5.5.5-.5", "-0.5,0.5 0.5,-0.5"},
      {"M10-5L1e1,2E0", "10,-5 10,2"},
      {"M 0 0 H 10 V 10 h -5 v -5", "0,0 10,0 10,10 5,10 5,5"},
      {"M 0 0 H 1 2 3", "0,0 1,0 2,0 3,0"},
      {"M0 0 L10 0 L10 10 Z", "0,0 10,0 10,10 z"},
      {"M0 0 L10 0 L10 10 L0 0 z", "0,0 10,0 10,10 0,0 z"},    // closing segment written out
      {"M0 0 L10 0 Z L 0 10", "0,0 10,0 z | 0,0 0,10"},       // after Z drawing restarts at the start
      {"M0 0 L10 0 z m 5 5 l 1 0", "0,0 10,0 z | 5,5 6,5"},   // relative to the start after Z
      {"M0 0 L10 0 ZZ", "0,0 10,0 z"},
      {"M 1 1 M 2 2 L 3 3", "2,2 3,3"},                      // a lone moveto draws nothing
      {"M 0 0 Z", ""},
      {"M 5 5", ""},
      {"", ""},
      {"  \n ", ""},
  };
  for (const GrammarCase& c : cases) {
    const ParsedPathData parsed = ParsePathData(c.data);
    EXPECT_FALSE(parsed.error) << c.data << ": " << parsed.error->message;
    EXPECT_EQ(Anchors(parsed.subpaths), c.anchors) << c.data;
  }
}

TEST(PathData, LinesAreCubicsWithControlsOnTheirAnchors) {
  const ParsedPathData parsed = ParsePathData("M 1 2 L 3 4 H 5");
  ASSERT_EQ(parsed.subpaths.size(), 1u);
  EXPECT_THAT(parsed.subpaths[0].segments,
              testing::ElementsAre(CubicSegment{{1, 2}, {3, 4}, {3, 4}}, CubicSegment{{3, 4}, {5, 4}, {5, 4}}));
}

struct SegmentCase {
  std::string_view data;
  CubicSegment last;  // the last segment of the only subpath
};

TEST(PathData, CurvesAndTheirReflections) {
  const SegmentCase cases[] = {
      {"M0 0 C 1 2 3 4 5 6", {{1, 2}, {3, 4}, {5, 6}}},
      {"m1 1 c 1 2 3 4 5 6", {{2, 3}, {4, 5}, {6, 7}}},
      // S reflects the previous cubic's second control about the current point...
      {"M0 0 C 0 10 10 10 10 0 S 20 -10 20 0", {{10, -10}, {20, -10}, {20, 0}}},
      {"M0 0 C 0 10 10 10 10 0 s 10 -10 10 0", {{10, -10}, {20, -10}, {20, 0}}},
      // ...and starts at the current point after anything else.
      {"M0 0 L 5 0 S 10 10 15 0", {{5, 0}, {10, 10}, {15, 0}}},
      {"M0 0 Q 3 6 6 0 S 9 6 12 0", {{6, 0}, {9, 6}, {12, 0}}},
      // Quadratics become exact cubics: controls two thirds of the way to the control.
      {"M0 0 Q 3 6 6 0", {{2, 4}, {4, 4}, {6, 0}}},
      {"M0 0 q 3 6 6 0", {{2, 4}, {4, 4}, {6, 0}}},
      // T reflects the previous quadratic control (3,6) about (6,0) to (9,-6).
      {"M0 0 Q 3 6 6 0 T 12 0", {{8, -4}, {10, -4}, {12, 0}}},
      {"M0 0 Q 3 6 6 0 t 6 0", {{8, -4}, {10, -4}, {12, 0}}},
      // A second T reflects the first one's control (9,-6) about (12,0) to (15,6).
      {"M0 0 Q 3 6 6 0 T 12 0 T 18 0", {{14, 4}, {16, 4}, {18, 0}}},
      // T after no quadratic has its control on the current point.
      {"M0 0 L 6 0 T 12 0", {{6, 0}, {8, 0}, {12, 0}}},
  };
  for (const SegmentCase& c : cases) {
    const ParsedPathData parsed = ParsePathData(c.data);
    ASSERT_FALSE(parsed.error) << c.data;
    ASSERT_EQ(parsed.subpaths.size(), 1u) << c.data;
    const CubicSegment& last = parsed.subpaths[0].segments.back();
    const std::string what(c.data);
    ExpectNear(last.c1, c.last.c1, what + " c1");
    ExpectNear(last.c2, c.last.c2, what + " c2");
    ExpectNear(last.p3, c.last.p3, what + " p3");
  }
}

struct ErrorCase {
  std::string_view data;
  std::string_view keptAnchors;
  std::size_t offset;
  std::string_view message;
};

TEST(PathData, AnErrorKeepsWhatCameBeforeTheCommandInError) {
  const ErrorCase cases[] = {
      {"L 10 10", "", 0, "path data must begin with a moveto"},
      {"10 10", "", 0, "path data must begin with a moveto"},
      {"M 10", "", 4, "expected a number"},
      {"M,0 0", "", 1, "expected a number"},
      {"M 0,,0", "", 4, "expected a number"},
      {"M 0 0 L 10 10 L 20", "0,0 10,10", 18, "expected a number"},
      {"M 0 0 L 10 10 20", "0,0 10,10", 16, "expected a number"},
      {"M 0 0 L 10 10 X 5 5", "0,0 10,10", 14, "unexpected character 'X'"},
      {"M 0 0 L 1 1 \xC3\xA9", "0,0 1,1", 12, "unexpected character"},
      {"M 0 0 L 10 0 L NaN 0", "0,0 10,0", 15, "expected a number"},
      {"M 0 0 L 10 10,", "0,0 10,10", 14, "expected a number after ','"},
      {"M 0 0 L 1 0 Z 5 5", "0,0 1,0 z", 14, "a number cannot follow a closepath"},
      {"M 0 0 L 1 1 A 10 10 0 2 0 5 5", "0,0 1,1", 22, "expected a flag (0 or 1)"},
      {"M 0 0 L 1e400 0", "", 8, "number out of range"},
      {"M 0 0 L 1 0 L 1e308 0 l 1e308 0", "0,0 1,0 1e+308,0", 22, "coordinates out of range"},
  };
  for (const ErrorCase& c : cases) {
    const ParsedPathData parsed = ParsePathData(c.data);
    ASSERT_TRUE(parsed.error) << c.data;
    EXPECT_EQ(parsed.error->offset, c.offset) << c.data;
    EXPECT_EQ(parsed.error->message, c.message) << c.data;
    EXPECT_EQ(Anchors(parsed.subpaths), c.keptAnchors) << c.data;
  }
}

TEST(PathData, ErrorsInANumberAreMarked) {
  const struct {
    std::string_view data;
    bool badNumber;
  } cases[] = {
      {"M 0 0 L 1e400 0", true},
      {"M 0 0 L 1 0 L 1e308 0 l 1e308 0", true},
      {"M 0 0 L NaN 0", true},
      {"M 0 0 L 10 10,", true},
      {"M 0 0 L 10 10 X 5 5", false},
      {"L 10 10", false},
      {"M 0 0 L 1 0 Z 5 5", false},
      {"M 0 0 L 1 1 A 10 10 0 2 0 5 5", false},
  };
  for (const auto& c : cases) {
    const ParsedPathData parsed = ParsePathData(c.data);
    ASSERT_TRUE(parsed.error) << c.data;
    EXPECT_EQ(parsed.error->badNumber, c.badNumber) << c.data;
  }
}

// Distance of a point from a centre, relative to the radius.
double RelativeRadiusError(Point p, Point centre, double radius) {
  return std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) / radius;
}

Point CubicAt(Point p0, const CubicSegment& s, double t) {
  const double u = 1 - t;
  return {u * u * u * p0.x + 3 * u * u * t * s.c1.x + 3 * u * t * t * s.c2.x + t * t * t * s.p3.x,
          u * u * u * p0.y + 3 * u * u * t * s.c1.y + 3 * u * t * t * s.c2.y + t * t * t * s.p3.y};
}

TEST(PathData, HalfCircleArcIsTwoQuarterTurnCubicsOnTheCircle) {
  const ParsedPathData parsed = ParsePathData("M 0 0 A 10 10 0 0 1 20 0");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.subpaths.size(), 1u);
  const std::vector<CubicSegment>& segments = parsed.subpaths[0].segments;
  ASSERT_EQ(segments.size(), 2u);
  const Point centre{10, 0};
  // Sweep 1 turns toward positive angles: from angle pi through 3pi/2, i.e. (10,-10).
  ExpectNear(segments[0].p3, {10, -10}, "middle anchor");
  EXPECT_EQ(segments[1].p3, (Point{20, 0}));
  // Each control lies on the tangent at 4/3 tan(pi/8) of the radius from its anchor.
  const double handle = 10 * 4.0 / 3.0 * std::tan(std::numbers::pi / 8);
  ExpectNear(segments[0].c1, {0, -handle}, "c1");
  ExpectNear(segments[0].c2, {10 - handle, -10}, "c2");
  ExpectNear(segments[1].c1, {10 + handle, -10}, "c1 of the second");
  ExpectNear(segments[1].c2, {20, -handle}, "c2 of the second");
  for (const CubicSegment& segment : segments) EXPECT_LT(RelativeRadiusError(segment.p3, centre, 10), 1e-9);
}

TEST(PathData, CircleFromTwoArcsStaysOnTheCircle) {
  const ParsedPathData parsed = ParsePathData("M 0 0 A 10 10 0 1 1 20 0 A 10 10 0 1 1 0 0 Z");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.subpaths.size(), 1u);
  const Subpath& circle = parsed.subpaths[0];
  EXPECT_TRUE(circle.closed);
  ASSERT_EQ(circle.segments.size(), 4u);
  const Point centre{10, 0};
  Point from = circle.start;
  for (const CubicSegment& segment : circle.segments) {
    EXPECT_LT(RelativeRadiusError(segment.p3, centre, 10), 1e-9);
    // A quarter-turn cubic strays from the circle by at most 0.03% of the radius.
    for (double t : {0.25, 0.5, 0.75}) EXPECT_LT(RelativeRadiusError(CubicAt(from, segment, t), centre, 10), 3e-4);
    from = segment.p3;
  }
  EXPECT_EQ(circle.segments.back().p3, circle.start);
}

TEST(PathData, ArcSplitsIntoAtMostQuarterTurns) {
  struct ArcCase {
    std::string_view data;
    std::size_t segments;
  };
  const ArcCase cases[] = {
      {"M 10 0 A 10 10 0 0 1 0 10", 1},   // exactly a quarter turn
      {"M 10 0 A 10 10 0 0 1 -10 0", 2},  // a half
      {"M 10 0 A 10 10 0 1 1 0 -10", 3},  // three quarters, by the large-arc flag
      {"M 10 0 A 10 10 0 0 1 8 6", 1},
  };
  for (const ArcCase& c : cases) {
    const ParsedPathData parsed = ParsePathData(c.data);
    ASSERT_FALSE(parsed.error) << c.data;
    ASSERT_EQ(parsed.subpaths.size(), 1u) << c.data;
    EXPECT_EQ(parsed.subpaths[0].segments.size(), c.segments) << c.data;
    for (const CubicSegment& segment : parsed.subpaths[0].segments) {
      EXPECT_LT(RelativeRadiusError(segment.p3, {0, 0}, 10), 1e-9) << c.data;
    }
  }
}

TEST(PathData, RotatedEllipticalArcKeepsItsAnchorsOnTheEllipse) {
  // An ellipse around (50,50) with radii 20 and 10, turned by 30 degrees.
  const double phi = std::numbers::pi / 6;
  auto onEllipse = [&](double angle) {
    const double x = 20 * std::cos(angle);
    const double y = 10 * std::sin(angle);
    return Point{50 + x * std::cos(phi) - y * std::sin(phi), 50 + x * std::sin(phi) + y * std::cos(phi)};
  };
  const Point from = onEllipse(0);
  const Point to = onEllipse(100 * std::numbers::pi / 180);
  std::ostringstream data;
  data.precision(17);
  data << "M " << from.x << ' ' << from.y << " A 20 10 30 0 1 " << to.x << ' ' << to.y;
  const ParsedPathData parsed = ParsePathData(data.str());
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.subpaths.size(), 1u);
  const std::vector<CubicSegment>& segments = parsed.subpaths[0].segments;
  ASSERT_EQ(segments.size(), 2u);
  const Point middle = onEllipse(50 * std::numbers::pi / 180);
  EXPECT_NEAR(segments[0].p3.x, middle.x, 1e-9 * 50);
  EXPECT_NEAR(segments[0].p3.y, middle.y, 1e-9 * 50);
}

TEST(PathData, ArcSpecialCases) {
  const GrammarCase cases[] = {
      // Radii too small to reach grow until they do: here a half circle of radius 10.
      {"M 0 0 A 1 1 0 0 1 20 0", "0,0 10,-10 20,0"},
      {"M 0 0 A -10 -10 0 0 1 20 0", "0,0 10,-10 20,0"},  // radii count without sign
      {"M 0 0 A 0 5 0 0 1 10 10", "0,0 10,10"},            // zero radius: a line
      {"M 5 5 A 10 10 0 0 1 5 5 L 6 6", "5,5 6,6"},         // same end points: no arc
      // Flags need no separators.
      {"M 0 0 a10 10 0 0020 0", "0,0 10,10 20,0"},
      {"M 0 0 a10,10,0,1,120,0", "0,0 10,-10 20,0"},
  };
  for (const GrammarCase& c : cases) {
    const ParsedPathData parsed = ParsePathData(c.data);
    ASSERT_FALSE(parsed.error) << c.data << ": " << parsed.error->message;
    std::string anchors = Anchors(parsed.subpaths);
    // Round away rounding noise such as 1e-15 before comparing the text.
    std::string rounded;
    for (const Subpath& subpath : parsed.subpaths) {
      auto round = [](Point p) { return Point{std::round(p.x * 1e9) / 1e9 + 0.0, std::round(p.y * 1e9) / 1e9 + 0.0}; };
      Subpath copy = subpath;
      copy.start = round(copy.start);
      for (CubicSegment& segment : copy.segments) segment.p3 = round(segment.p3);
      rounded += Anchors({copy});
    }
    EXPECT_EQ(rounded, c.anchors) << c.data;
  }
  const ParsedPathData line = ParsePathData("M 0 0 A 0 5 0 0 1 10 10");
  EXPECT_THAT(line.subpaths[0].segments, testing::ElementsAre(CubicSegment{{0, 0}, {10, 10}, {10, 10}}));
}

TEST(PathData, ArcsWithAbsurdNumbersAreAnErrorOrTheirChord) {
  const ParsedPathData overflowing = ParsePathData("M 0 0 L -1e308 0 A 1 1 0 0 1 1e308 0");
  ASSERT_TRUE(overflowing.error);
  EXPECT_EQ(overflowing.error->message, "coordinates out of range");
  EXPECT_EQ(Anchors(overflowing.subpaths), "0,0 -1e+308,0");

  // Radii so large that the chord does not register: the arc is its chord.
  const ParsedPathData huge = ParsePathData("M 1 0 A 1e200 1e200 0 0 1 2 0");
  ASSERT_FALSE(huge.error);
  EXPECT_THAT(huge.subpaths[0].segments, testing::ElementsAre(CubicSegment{{1, 0}, {2, 0}, {2, 0}}));
}

}  // namespace
}  // namespace vexa::svg
