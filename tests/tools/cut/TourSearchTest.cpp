#include "tools/cut/TourSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "tools/cut/CutNesting.h"
#include "tools/cut/NearestTour.h"
#include "tools/cut/PathShaping.h"

namespace vexa::CutOrder {
namespace {

using CutPath::TCutPath;
using CutPath::TCutPoint;

// A square letter "O" of side 2 round (x, y) with a square counter of side 1: the
// counter first, as the typeface draws it after.
void AddLetter(std::vector<TCutPath>& paths, double x, double y) {
  paths.push_back(PathShaping::WeedBorder(x - 0.5, y - 0.5, x + 0.5, y + 0.5, 0));
  paths.push_back(PathShaping::WeedBorder(x - 1, y - 1, x + 1, y + 1, 0));
}

struct TJob {
  std::vector<TCutPath> Paths;
  std::vector<CutPath::TCutBox> Boxes;
  std::vector<std::vector<std::size_t>> Around;

  explicit TJob(std::vector<TCutPath> paths) : Paths(std::move(paths)) {
    for (const TCutPath& path : Paths) Boxes.push_back(CutPath::BoxOf(path.Points));
    Around = PathsAround(Paths, Boxes);
  }

  double Travel(const TCutTour& tour, TCutPoint start) const {
    double travel = 0;
    for (std::size_t i : tour.Order) {
      travel += CutPath::Distance(start, EntryPoint(Paths[i], tour.Entry[i]));
      start = ExitPoint(Paths[i], tour.Entry[i]);
    }
    return travel;
  }

  // Whether every path comes before the contours around it, and every path once.
  bool Keeps(const TCutTour& tour) const {
    std::vector<std::size_t> place(Paths.size(), Paths.size());
    for (std::size_t k = 0; k < tour.Order.size(); ++k) place[tour.Order[k]] = k;
    if (std::count(place.begin(), place.end(), Paths.size()) != 0) return false;
    for (std::size_t i = 0; i < Paths.size(); ++i) {
      for (std::size_t outer : Around[i]) {
        if (place[outer] < place[i]) return false;
      }
    }
    return true;
  }
};

TEST(TourSearch, ACrossingOrderOfLettersIsUntangledAndEachKeepsItsCounterFirst) {
  // Letters at the corners of a square, cut A, C, B, D: the way from A to C crosses the
  // way from B to D.
  std::vector<TCutPath> paths;
  const std::vector<TCutPoint> corners{{10, 0}, {30, 0}, {30, 20}, {10, 20}};  // A, B, C, D
  for (const TCutPoint& corner : corners) AddLetter(paths, corner.X, corner.Y);
  const TJob job(paths);
  TCutTour tour;
  tour.Order = {0, 1, 4, 5, 2, 3, 6, 7};
  tour.Entry.assign(paths.size(), 0);
  ASSERT_TRUE(job.Keeps(tour));
  const double crossing = job.Travel(tour, {0, 0});

  ShortenTour(job.Paths, job.Boxes, job.Around, {0, 0}, tour);
  EXPECT_TRUE(job.Keeps(tour));
  std::string letters;
  for (std::size_t k = 1; k < tour.Order.size(); k += 2) letters += static_cast<char>('A' + tour.Order[k] / 2);
  EXPECT_EQ(letters, "ABCD");
  // Round the square's three sides, less what the entries save at the corners.
  EXPECT_LT(job.Travel(tour, {0, 0}), 10 + 20 + 20 + 20);
  EXPECT_LT(job.Travel(tour, {0, 0}), crossing);
}

// Jobs drawn in a shuffled order: letters with and without counters, open strokes, a
// border round everything, and letters drawn twice over.
std::vector<TCutPath> ShuffledJob(unsigned seed, bool border, bool open, bool twice) {
  std::mt19937 random(seed);
  std::vector<TCutPath> paths;
  for (int k = 0; k < 60; ++k) {
    const double x = 5.0 * (k % 20), y = 8.0 * (k / 20);
    if (k % 3 == 0) {
      AddLetter(paths, x, y);
    } else if (open && k % 3 == 1) {
      TCutPath stroke;
      stroke.Points = {{x - 1, y - 1}, {x, y + 1}, {x + 1, y - 1}};
      paths.push_back(stroke);
    } else {
      paths.push_back(PathShaping::WeedBorder(x - 1, y - 1, x + 1, y + 1, 0));
    }
    if (twice && k % 7 == 0) paths.push_back(paths.back());
  }
  if (border) paths.push_back(PathShaping::WeedBorder(-1, -1, 96, 17, 3));
  std::shuffle(paths.begin(), paths.end(), random);
  return paths;
}

TEST(TourSearch, NeverLengthensTheNearestNextTourNorCutsAContourBeforeWhatLiesInsideIt) {
  struct TCase {
    unsigned Seed;
    bool Border, Open, Twice;
  };
  for (const TCase& c : {TCase{1, false, false, false}, TCase{2, true, false, false}, TCase{3, false, true, false},
                         TCase{4, true, true, true}}) {
    SCOPED_TRACE(c.Seed);
    const TJob job(ShuffledJob(c.Seed, c.Border, c.Open, c.Twice));
    const TCutPoint start{0, 0};
    TCutTour tour = NearestTour(job.Paths, job.Boxes, job.Around, start);
    ASSERT_TRUE(job.Keeps(tour));
    const double nearestNext = job.Travel(tour, start);
    TCutTour again = tour;
    ShortenTour(job.Paths, job.Boxes, job.Around, start, tour);
    EXPECT_TRUE(job.Keeps(tour));
    EXPECT_LE(job.Travel(tour, start), nearestNext);
    // The same job always gets the same order.
    ShortenTour(job.Paths, job.Boxes, job.Around, start, again);
    EXPECT_EQ(again.Order, tour.Order);
    EXPECT_EQ(again.Entry, tour.Entry);
    if (c.Border) {
      EXPECT_EQ(job.Boxes[tour.Order.back()].Left, -1 - 3);  // the border, last
    }
  }
}

TEST(PathsAround, FindsEveryContourRoundAPathAndCountsTwiceDrawnOnesOnce) {
  std::vector<TCutPath> paths;
  AddLetter(paths, 5, 5);                                         // 0 inside 1
  paths.push_back(PathShaping::WeedBorder(0, 0, 10, 10, 2));      // 2 round both
  paths.push_back(paths[1]);                                      // 3 drawn over 1
  TCutPath open;
  open.Points = {{4.8, 5}, {5.2, 5}};                             // 4 inside all but ...
  paths.push_back(open);
  paths.push_back(open);                                          // 5: an open path holds nothing
  const std::vector<TCutPath> drawn = paths;
  std::vector<CutPath::TCutBox> boxes;
  for (const TCutPath& path : drawn) boxes.push_back(CutPath::BoxOf(path.Points));
  const auto around = PathsAround(drawn, boxes);
  EXPECT_EQ(around[0], (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(around[1], (std::vector<std::size_t>{2}));  // not inside 3, drawn after it
  EXPECT_TRUE(around[2].empty());
  EXPECT_EQ(around[3], (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(around[4], (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(around[5], around[4]);
}

}  // namespace
}  // namespace vexa::CutOrder
