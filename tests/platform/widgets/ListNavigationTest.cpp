/*
 * Pins the index arithmetic behind keyboard movement in a list. One function turns a key, the
 * current row, the row count and the page size into a new row; the other derives the page size
 * from the control's height, header and row height.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/widgets/ListNavigation.h"

namespace vexa::widgets::testing {
namespace {

TEST(ListNavigation, KeysMoveOneRowAPageOrToTheEndsAndStopThere) {
  struct Case {
    TKey key;
    int current;
    // Holds no value when the key does not navigate, which differs from a navigating key that
    // stays put, as VK_DOWN on row 9 gives 9.
    std::optional<int> expected;
  };
  // Ten rows, five of them shown at once: a page moves by 5 - 1.
  const Case cases[] = {
      {VK_DOWN, 3, 4},        {VK_UP, 3, 2},          {VK_DOWN, 9, 9},     {VK_UP, 0, 0},
      {VK_HOME, 6, 0},        {VK_END, 2, 9},         {VK_NEXT, 2, 2 + 4}, {VK_PRIOR, 6, 6 - 4},
      {VK_NEXT, 7, 9},        {VK_PRIOR, 3, 0},       {VK_DOWN, -1, 0},    {VK_UP, -1, 0},
      {VK_NEXT, -1, 0},       {VK_END, -1, 9},        {VK_LEFT, 3, {}},    {VK_DELETE, 3, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NavigatedIndex(c.key, c.current, 10, 5), c.expected) << "key " << c.key << " from " << c.current;
  }
}

TEST(ListNavigation, AnEmptyListMovesNothingAndATinyPageStillMoves) {
  // A page of 1 or 0 rows would give a step of zero or less, so the step is held at one row.
  EXPECT_EQ(NavigatedIndex(VK_DOWN, -1, 0, 5), std::nullopt);
  EXPECT_EQ(NavigatedIndex(VK_NEXT, 0, 10, 1), 1);
  EXPECT_EQ(NavigatedIndex(VK_NEXT, 0, 10, 0), 1);
}

TEST(ListNavigation, APageIsTheRowsThatFitInsideTheEdgesAndBelowTheHeader) {
  // The quotients are 93 / 13 = 7 and 129 / 14 = 9. A height of 10 leaves 6 / 13 = 0, raised to 1,
  // and a row height of 0 also yields 1.
  EXPECT_EQ(PageRows(97, 0, 13), (97 - 2 * 2) / 13);
  EXPECT_EQ(PageRows(150, 17, 14), (150 - 2 * 2 - 17) / 14);
  EXPECT_EQ(PageRows(10, 0, 13), 1);
  EXPECT_EQ(PageRows(97, 0, 0), 1);
}

}  // namespace
}  // namespace vexa::widgets::testing
