/*
 * Checks how `OrderPaths` sequences the contours of a cut job, mostly on a stored three-letter
 * job. The fixture fills the global `CollectorForm::clD`, turns it into `TCutPath` values and
 * hands each test its own copy in `paths`. The tests then pass that list, or a rearranged one,
 * through the orders and look at which path comes first, which comes last and how far the tool
 * travels between them. The plain tests at the end build their own paths for open strokes,
 * coinciding squares, an empty job and extreme coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "collector/ShapeData.h"
#include "tools/cut/CutOrder.h"
#include "tools/cut/Lettering.h"
#include "tools/cut/PathShaping.h"

namespace vexa::testing {
namespace {

using CutOrder::OrderPaths;
using CutOrder::TCutOrder;
using CutPath::TCutPath;

// Whether every hole of a shape is cut before that shape's outer contours, as the
// flattening pass told them apart.
bool HolesComeBeforeTheirContour(const std::vector<TCutPath>& ordered) {
  // For each hole only the paths ahead of it matter: an outer contour of the same shape found
  // there means the hole comes too late. As drawn, `i = 1` is the counter of the "O" and `j = 0`
  // its outline, so the answer is false at once. Holes of different shapes do not affect each
  // other.
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    if (ordered[i].IsOutside) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (ordered[j].Shape == ordered[i].Shape && ordered[j].IsOutside) return false;
    }
  }
  return true;
}

class CutOrderTest : public ::testing::Test {
 protected:
  CutOrderTest() {
    // The store must be filled first, because `PathsFromShapes` reads `clD` on the next line.
    StoreLettering();
    paths = CutPath::PathsFromShapes(CollectorForm::clD);
  }
  // `clD` outlives the fixture, so it is emptied here to keep the letters out of later tests.
  ~CutOrderTest() override { CollectorForm::clD = {}; }
  std::vector<TCutPath> paths;
};

TEST_F(CutOrderTest, TheLetteringComesFromTheStoreWithItsHoleFlags) {
  ASSERT_EQ(paths.size(), 7u);
  std::vector<bool> outside;
  for (const TCutPath& path : paths) outside.push_back(path.IsOutside);
  // "O" and "A" give an outline and one counter each, "B" an outline and two counters, which makes
  // the seven flags.
  EXPECT_EQ(outside, (std::vector<bool>{true, false, true, false, true, false, false}));
  for (const TCutPath& path : paths) {
    EXPECT_TRUE(path.Closed);
    EXPECT_EQ(path.Points.front(), path.Points.back());
  }
  EXPECT_FALSE(HolesComeBeforeTheirContour(paths));  // as drawn, each letter's outline comes first
}

TEST_F(CutOrderTest, EveryHoleIsCutBeforeTheContourAroundIt) {
  for (TCutOrder order : {TCutOrder::HolesFirst, TCutOrder::ShortTravel}) {
    SCOPED_TRACE(static_cast<int>(order));
    const std::vector<TCutPath> ordered = OrderPaths(paths, order, {0, 0});
    ASSERT_EQ(ordered.size(), paths.size());
    EXPECT_TRUE(HolesComeBeforeTheirContour(ordered));
  }
}

TEST_F(CutOrderTest, HolesFirstKeepsTheDocumentOrderOtherwise) {
  const std::vector<TCutPath> ordered = OrderPaths(paths, TCutOrder::HolesFirst, {0, 0});
  std::vector<std::int32_t> shapes;
  for (const TCutPath& path : ordered) shapes.push_back(path.Shape);
  EXPECT_EQ(shapes, (std::vector<std::int32_t>{0, 0, 1, 1, 2, 2, 2}));
  // The points are compared exactly, so `HolesFirst` may move a path within the list but not
  // change its starting point.
  EXPECT_EQ(ordered[0].Points, paths[1].Points);  // the counter of the "O", as drawn
  EXPECT_EQ(ordered[1].Points, paths[0].Points);
}

TEST_F(CutOrderTest, TheWeedBorderIsCutLastInEveryOrderButTheDocumentsOwn) {
  std::vector<TCutPath> withBorder = paths;
  // The border goes in at the front, so finding it at the back proves that the order moved it. Its
  // `Shape` of -1 tells it from the letters, which count from 0.
  withBorder.insert(withBorder.begin(), PathShaping::WeedBorder(4, 5, 78, 28, 5));
  for (TCutOrder order : {TCutOrder::HolesFirst, TCutOrder::ShortTravel}) {
    const std::vector<TCutPath> ordered = OrderPaths(withBorder, order, {0, 0});
    EXPECT_EQ(ordered.back().Shape, -1);
  }
  EXPECT_EQ(OrderPaths(withBorder, TCutOrder::Document, {0, 0}).front().Shape, -1);
}

TEST_F(CutOrderTest, ShortTravelTravelsLessAndCutsTheSameContours) {
  // The letters drawn right to left and back again: document order zigzags.
  std::vector<TCutPath> scattered{paths[4], paths[0], paths[2], paths[5], paths[1], paths[6], paths[3]};
  const std::vector<TCutPath> ordered = OrderPaths(scattered, TCutOrder::ShortTravel, {0, 0});
  // The bound of one half leaves room for a different tour while still requiring a clear gain over
  // the zigzag.
  EXPECT_LT(CutOrder::TravelLength(ordered, {0, 0}), 0.5 * CutOrder::TravelLength(scattered, {0, 0}));
  EXPECT_TRUE(HolesComeBeforeTheirContour(ordered));
  // Each closed path may start elsewhere, but it is the same ring, closed.
  for (const TCutPath& path : ordered) {
    ASSERT_EQ(path.Points.front(), path.Points.back());
    // The last point of a closed path repeats the first, so it is left out of the comparison and a
    // ring may begin at another vertex. The sizes are compared first because this form of
    // `is_permutation` reads as many points from the second range as the first one holds.
    const auto same = std::find_if(scattered.begin(), scattered.end(), [&](const TCutPath& drawn) {
      return drawn.Points.size() == path.Points.size() &&
             std::is_permutation(drawn.Points.begin(), drawn.Points.end() - 1, path.Points.begin(),
                                 [](const auto& a, const auto& b) { return a == b; });
    });
    EXPECT_NE(same, scattered.end());
  }
}

TEST(CutOrder, OpenPathsMayRunBackwardsAndCrossingContoursNeverStopTheOrder) {
  TCutPath far;
  far.Points = {{100, 0}, {50, 0}};
  TCutPath near;
  near.Points = {{10, 0}, {1, 0}};
  const std::vector<TCutPath> ordered = OrderPaths({far, near}, TCutOrder::ShortTravel, {0, 0});
  ASSERT_EQ(ordered.size(), 2u);
  // From (0, 0) the closest end is (1, 0), so the second path is run backwards and ends at (10,
  // 0). From there (50, 0) is 40 away and (100, 0) is 90 away, so the other path is reversed as
  // well.
  EXPECT_EQ(ordered[0].Points, (std::vector<CutPath::TCutPoint>{{1, 0}, {10, 0}}));
  EXPECT_EQ(ordered[1].Points, (std::vector<CutPath::TCutPoint>{{50, 0}, {100, 0}}));

  // Two squares drawn over each other: each lies inside the other.
  const TCutPath square = PathShaping::WeedBorder(0, 0, 10, 10, 0);
  // Coinciding squares give no natural inner or outer one; what counts is that all three come
  // back.
  for (TCutOrder order : {TCutOrder::HolesFirst, TCutOrder::ShortTravel}) {
    EXPECT_EQ(OrderPaths({square, square, square}, order, {0, 0}).size(), 3u);
  }
  EXPECT_TRUE(OrderPaths({}, TCutOrder::ShortTravel, {0, 0}).empty());
}

TEST(CutOrder, PathsTooFarApartToMeasureStillGetEveryOrder) {
  // The box of the job is wider than a double holds: the grids fall back to one cell.
  TCutPath left = PathShaping::WeedBorder(-1e308, 0, -0.9e308, 1, 0);
  TCutPath right = PathShaping::WeedBorder(0.9e308, 0, 1e308, 1, 0);
  TCutPath inner = PathShaping::WeedBorder(0.95e308, 0.25, 0.96e308, 0.75, 0);
  // The job spans -1e308 to 1e308, and that width of 2e308 overflows to infinity. `inner` lies
  // within `right`, so the nesting rule still has something to decide.
  for (TCutOrder order : {TCutOrder::HolesFirst, TCutOrder::ShortTravel}) {
    const std::vector<TCutPath> ordered = OrderPaths({right, left, inner}, order, {0, 0});
    ASSERT_EQ(ordered.size(), 3u);
    // A path is recognised by the left edge of its box, which differs for all three and stays the
    // same if a ring starts at another vertex.
    const auto at = [&](const TCutPath& path) {
      return std::find_if(ordered.begin(), ordered.end(), [&](const TCutPath& p) {
               return CutPath::BoxOf(p.Points).Left == CutPath::BoxOf(path.Points).Left;
             }) - ordered.begin();
    };
    EXPECT_LT(at(inner), at(right));
  }
}

}  // namespace
}  // namespace vexa::testing
