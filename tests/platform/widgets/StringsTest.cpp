/*
 * Covers the string list that other controls build on: editing, bounds errors, case-insensitive
 * lookup and change notification. The last two tests belong together, since the hook reports a
 * kind of change and an index, and FollowChange uses such a pair to adjust a stored selection.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

TEST(Strings, AddInsertDeleteAndRead) {
  TStrings list;
  EXPECT_EQ(list.Add("b"), 0);
  list.Insert(0, "a");
  // The list holds two strings here, so inserting at 2 is an append; the position equal to the
  // count is legal for insertion only.
  list.Insert(2, "c");
  list.SetStrings(1, "B");
  EXPECT_EQ(list.All(), (std::vector<std::string>{"a", "B", "c"}));
  EXPECT_EQ(list[2], "c");
  list.Delete(0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Strings(0), "B");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(Strings, BadIndexesRaiseAListError) {
  TStrings list;
  list.Add("only");
  EXPECT_THROW(list[1], EListError);
  EXPECT_THROW(list.Strings(-1), EListError);
  EXPECT_THROW(list.Delete(1), EListError);
  EXPECT_THROW(list.Insert(2, "x"), EListError);
  EXPECT_THROW(list.SetStrings(5, "x"), EListError);
  try {
    list.Delete(7);
  } catch (const EListError& error) {
    EXPECT_STREQ(error.what(), "List index out of bounds (7)");
  }
}

TEST(Strings, IndexOfIgnoresAsciiCase) {
  TStrings list;
  list.Assign(std::vector<std::string>{"Banner", "Film", "banner"});
  // Both Banner and banner match, and the lowest index wins.
  EXPECT_EQ(list.IndexOf("BANNER"), 0);
  EXPECT_EQ(list.IndexOf("film"), 1);
  EXPECT_EQ(list.IndexOf("Vinyl"), -1);
  EXPECT_TRUE(SameText("Édith", "Édith"));
  EXPECT_FALSE(SameText("É", "é"));  // only ASCII letters fold
}

TEST(Strings, TheHookSeesEveryChange) {
  TStrings list;
  std::vector<std::string> seen;
  list.SetChangeHook([&](TStringsChange change, int index) {
    // Indexed by the numeric value of the change kind, so the order of these names must match the
    // enumerators.
    const char* names[] = {"inserted", "deleted", "replaced", "cleared"};
    seen.push_back(std::string(names[static_cast<int>(change)]) + " " + std::to_string(index));
  });
  list.Add("a");
  list.Insert(0, "b");
  list.SetStrings(1, "c");
  list.Delete(0);
  list.Clear();
  // Clearing concerns no single string and is reported with index -1.
  EXPECT_EQ(seen, (std::vector<std::string>{"inserted 0", "inserted 0", "replaced 1", "deleted 0", "cleared -1"}));
}

TEST(Strings, FollowChangeKeepsASelectionOnItsItem) {
  struct Case {
    int selection;
    TStringsChange change;
    int index;
    int expected;
  };
  // An insertion at or before the selection pushes it from 2 to 3, while one at 3 leaves it.
  // Deleting row 0 pulls it to 1, and deleting row 2 itself loses it, giving -1. Replacing the
  // selected string keeps it.
  const Case cases[] = {
      {2, TStringsChange::Inserted, 0, 3}, {2, TStringsChange::Inserted, 2, 3},
      {2, TStringsChange::Inserted, 3, 2}, {-1, TStringsChange::Inserted, 0, -1},
      {2, TStringsChange::Deleted, 0, 1},  {2, TStringsChange::Deleted, 2, -1},
      {2, TStringsChange::Deleted, 3, 2},  {2, TStringsChange::Cleared, -1, -1},
      {2, TStringsChange::Replaced, 2, 2},
  };
  for (const Case& c : cases) {
    // FollowChange updates its argument in place, so it works on a copy of the constant case.
    int selection = c.selection;
    FollowChange(selection, c.change, c.index);
    EXPECT_EQ(selection, c.expected) << c.selection << " " << static_cast<int>(c.change) << " " << c.index;
  }
}

}  // namespace
}  // namespace vexa::widgets::testing
