/*
 * Checks the command table from both sides, by looking numbers up and by walking its rows, and
 * then that the starter ignores numbers the table does not hold.
 */
#include "entry/CommandTable.h"
#include "entry/VexaStarter.h"
#include "tools/about/VexaConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>

namespace vexa::CommandTable {
namespace {

TEST(CommandTable, KnowsExactlyTheToolNumbers) {
  for (std::uint32_t n : {2u, 3u, 4u, 25u, 26u, 27u, 38u, 39u, 41u, 47u, 50u, 51u, 52u, 53u}) {
    EXPECT_TRUE(IsCommand(n)) << n;
  }
  // Holds the neighbours on both sides of each accepted run, such as 24 and 28 around 25 to 27.
  // The smallest number is written as a subtraction because 2147483648 does not fit an int, and
  // the list needs a single element type.
  for (std::int64_t n : {0, 1, 5, 24, 28, 37, 40, 42, 46, 48, 49, 54, 1000, -1, -2147483647 - 1}) {
    const auto asUnsigned = static_cast<std::uint32_t>(static_cast<std::int32_t>(n));
    EXPECT_FALSE(IsCommand(asUnsigned)) << n;
    EXPECT_EQ(EntryProcedureFor(asUnsigned), nullptr) << n;
  }
}

TEST(CommandTable, FiftyToFiftyThreeAllOpenTheAboutWindow) {
  for (std::uint32_t n : {50u, 51u, 52u, 53u}) EXPECT_EQ(EntryProcedureFor(n), &VexaConfig::AI_eConf) << n;
}

TEST(CommandTable, NegativeNumbersAreComparedUnsigned) {
  // -2 as unsigned is 4294967294: far past every row, never command 2 or 4.
  EXPECT_FALSE(IsCommand(static_cast<std::uint32_t>(-2)));
  EXPECT_FALSE(IsCommand(static_cast<std::uint32_t>(-4)));
}

TEST(CommandTable, EachCommandLineNameIsUniqueAndARowWithoutOneRepeatsTheRowAbove) {
  // The command line finds a command by its name and lists the unnamed numbers as the
  // named row's other numbers.
  std::set<std::string_view> names;
  // The nearest named row above. It starts as null, so a table that begins with an unnamed row
  // fails.
  const TCommandRow* named = nullptr;
  for (const TCommandRow& row : Commands()) {
    if (row.CommandLineName.empty()) {
      ASSERT_NE(named, nullptr) << row.MNo;
      EXPECT_EQ(row.Procedure, named->Procedure) << row.MNo;
      EXPECT_EQ(row.Tool, named->Tool) << row.MNo;
    } else {
      EXPECT_TRUE(names.insert(row.CommandLineName).second) << row.CommandLineName;
      named = &row;
    }
  }
}

TEST(VexaStarter, NumbersOutsideTheTableReturnAtOnce) {
  for (std::int32_t n : {0, 1, 40, 54, -1}) {
    for (std::int32_t profile : {0, 1, -7}) {
      // The profile varies to show that it makes no difference when the number is unknown.
      Vexa_Starter(n, profile);
      EXPECT_EQ(VexaStarter::TakeEscapedError(), std::nullopt);
    }
  }
}

}  // namespace
}  // namespace vexa::CommandTable
