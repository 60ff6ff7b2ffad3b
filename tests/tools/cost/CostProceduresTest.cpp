/*
 * Checks how parameters and price lists are read from the ini files, and the string comparison.
 * Each file test writes the files it needs into a temporary settings root and then loads them; a
 * missing file is a normal case that yields defaults. Price items count from 1, behind an unused
 * slot 0.
 */
#include <gtest/gtest.h>

#include "support/TempSettingsRoot.h"
#include "tools/cost/CostProcedures.h"
#include "ui/UiTestSupport.h"

namespace vexa::CostProcedures {
namespace {

using CostVars::TParameters;
using CostVars::TPriceData;

class CostFiles : public ::testing::Test {
 protected:
  testing::TempSettingsRoot root;
  // Fixes the decimal separator so that values such as 50.5 and 0.012 parse the same under any
  // system locale.
  testing::DecimalSeparatorScope point{'.'};
};

TEST_F(CostFiles, MissingParameterFileGivesTheDefaults) {
  TParameters P;
  // The fields start with values other than the defaults, so the checks show that loading
  // overwrites them instead of leaving them alone.
  P.Units = 7;
  P.SheetAsLength = false;
  P.ShowColumn.fill(false);
  LoadParameters(P);
  EXPECT_EQ(P.MediaMinimal, 0);
  EXPECT_EQ(P.MediaRaport, 0);
  EXPECT_EQ(P.MediaWidth, 0);
  EXPECT_FALSE(P.SortByColor);
  EXPECT_EQ(P.Units, 1);
  EXPECT_FALSE(P.UseLength);
  EXPECT_TRUE(P.SheetAsLength);
  for (bool shown : P.ShowColumn) EXPECT_TRUE(shown);
}

TEST_F(CostFiles, ParametersAreReadFromSectionECost) {
  // Two items are not copied straight: ecUnits is a zero-based choice, so 1 becomes unit 2, and
  // ecSA=1 turns SheetAsLength off. The file name is not a setting in this section and must
  // survive loading.
  root.Write("ini/AI/Cost/Config.ini",
             "[eCOST]\necUnits=1\necMW=980\necOP=1000\necRap=50.5\necSort=1\necLA=1\necSA=1\n"
             "ecOutput6=0\necOutput2=0\n");
  TParameters P;
  P.CDRFileName = "kept";
  LoadParameters(P);
  EXPECT_EQ(P.Units, 2);
  EXPECT_EQ(P.MediaWidth, 980);
  EXPECT_EQ(P.MediaMinimal, 1000);
  EXPECT_EQ(P.MediaRaport, 50.5);
  EXPECT_TRUE(P.SortByColor);
  EXPECT_TRUE(P.UseLength);
  EXPECT_FALSE(P.SheetAsLength);
  const std::array<bool, 10> expected{true, true, false, true, true, true, false, true, true, true};
  EXPECT_EQ(P.ShowColumn, expected);
  EXPECT_EQ(P.CDRFileName, "kept");
}

TEST_F(CostFiles, AnyNonZeroUnitItemMeansInches) {
  root.Write("ini/AI/Cost/Config.ini", "[eCOST]\necUnits=5\n");
  TParameters P;
  LoadParameters(P);
  EXPECT_EQ(P.Units, 2);
}

TEST_F(CostFiles, PriceListsKeepFileOrderAndReadMissingCostsAsZero) {
  // Mesh has a cost that is not a number and the second cut item has none; both load as 0 and keep
  // their place in the list.
  root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n[Film]\nCost=0.02\n[Mesh]\nCost=cheap\n");
  root.Write("ini/AI/Cost/Cut.ini", "[Plotter cut]\nCost=0.005\n[Без цены]\n");
  TPriceData sheet, cut;
  LoadPrices(sheet, cut);
  ASSERT_EQ(sheet.Count, 3);
  ASSERT_EQ(sheet.Item.size(), 4u);
  EXPECT_EQ(sheet.Item[1].Name, "Banner");
  EXPECT_EQ(sheet.Item[1].Cost, 0.012);
  EXPECT_EQ(sheet.Item[2].Name, "Film");
  EXPECT_EQ(sheet.Item[2].Cost, 0.02);
  EXPECT_EQ(sheet.Item[3].Name, "Mesh");
  EXPECT_EQ(sheet.Item[3].Cost, 0);
  ASSERT_EQ(cut.Count, 2);
  EXPECT_EQ(cut.Item[1].Name, "Plotter cut");
  EXPECT_EQ(cut.Item[2].Name, "Без цены");
  EXPECT_EQ(cut.Item[2].Cost, 0);
}

TEST_F(CostFiles, EmptyOrMissingPriceFileOffersTheSingleItemNew) {
  root.Write("ini/AI/Cost/Sheet.ini", "; no items yet\n");
  TPriceData sheet, cut;
  LoadPrices(sheet, cut);
  // The sheet file exists but has no sections, while the cut file is absent. Both lead to one item
  // named New at cost 1, so a report always has a first item to price with.
  for (const TPriceData* prices : {&sheet, &cut}) {
    ASSERT_EQ(prices->Count, 1);
    ASSERT_EQ(prices->Item.size(), 2u);
    EXPECT_EQ(prices->Item[1].Name, "New");
    EXPECT_EQ(prices->Item[1].Cost, 1.0);
  }
  EXPECT_EQ(root.Files(), std::vector<std::string>{"ini/AI/Cost/Sheet.ini"});  // nothing written
}

// The result names the string that sorts first: 1 for the first argument, 2 for the second, 0 when
// they are equal. Case matters, as "A" (0x41) comes before "a" (0x61), and an empty string
// precedes a non-empty one.
TEST(CompareString, OrdersByUtf16CodeUnitsWithProperPrefixesFirst) {
  struct TCase {
    const char* s1;
    const char* s2;
    std::int32_t expected;
  };
  const TCase cases[] = {
      {"abc", "abd", 1},
      {"abd", "abc", 2},
      {"ab", "abc", 1},
      {"abc", "ab", 2},
      {"b", "abc", 2},
      {"abc", "abc", 0},
      {"", "", 0},
      {"A", "a", 1},
      {"a", "A", 2},
      {"", "a", 1},
      // U+FF5E sorts after U+1F600, whose first code unit is the surrogate 0xD83D: code
      // units decide, not code points.
      {"\xEF\xBD\x9E", "\xF0\x9F\x98\x80", 2},
  };
  for (const TCase& c : cases) EXPECT_EQ(CompareString(c.s1, c.s2), c.expected) << c.s1 << " / " << c.s2;
}

}  // namespace
}  // namespace vexa::CostProcedures
