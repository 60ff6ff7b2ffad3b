/*
 * Checks the grid's line list without a window or a document. Cell sizes in millimetres and two
 * counts go in, and two-point lines in points come out, rows before columns.
 */
#include "tools/generate/GridLines.h"

#include "host/IllustratorTLB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::GridLines {
namespace {

using Illustrator_TLB::TPoint;
using IllustratorTLB::PSP;
using Line = std::vector<TPoint>;

// Millimetres in points, as the lines are written.
double Pt(double millimetres) { return millimetres / PSP; }

struct TGridCase {
  std::string what;
  // Cell width, cell height, columns, rows.
  TCells cells;
  std::vector<Line> lines;
};

TEST(GridLineGeometry, RowsFromTheBottomThenColumnsFromTheLeftEachTheOtherWayRound) {
  // With two columns the uprights stand at 0, 20 and 40 mm and run up, down, up; the first one
  // goes upward again whatever the last row's direction.
  const TGridCase cases[] = {
      {"one cell of 50 x 30",
       {50, 30, 1, 1},
       {{{0, 0}, {Pt(50), 0}},
        {{Pt(50), Pt(30)}, {0, Pt(30)}},
        {{0, 0}, {0, Pt(30)}},
        {{Pt(50), Pt(30)}, {Pt(50), 0}}}},
      {"two columns of 20, one row of 10",
       {20, 10, 2, 1},
       {{{0, 0}, {Pt(40), 0}},
        {{Pt(40), Pt(10)}, {0, Pt(10)}},
        {{0, 0}, {0, Pt(10)}},
        {{Pt(20), Pt(10)}, {Pt(20), 0}},
        {{Pt(40), 0}, {Pt(40), Pt(10)}}}},
  };
  for (const TGridCase& c : cases) EXPECT_EQ(Lines(c.cells), c.lines) << c.what;
}

TEST(GridLineGeometry, ColumnsAndRowsGiveOneMoreLineEach) {
  EXPECT_EQ(Lines({50, 50, 10, 10}).size(), 11u + 11u);
  // Seven rows give 8 horizontal lines and three columns give 4 vertical ones.
  EXPECT_EQ(Lines({5, 5, 3, 7}).size(), 8u + 4u);
}

}  // namespace
}  // namespace vexa::GridLines
