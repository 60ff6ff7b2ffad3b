/*
 * Checks the pricing arithmetic on hand-built data, with no window or file involved.
 * OrderCostItems puts the objects in order, BuildCostLines turns them into lines priced with the
 * first item of each list, and RepriceLine recomputes the costs of a single line. Lists count from
 * 1 with an unused element in slot 0, and the helpers build their input in that shape.
 */
#include <gtest/gtest.h>

#include "tools/cost/CostLines.h"

namespace vexa::CostForm {
namespace {

using namespace CostVars;

// The length defaults to 0, so a test that charges by perimeter has to pass one; it is not derived
// from the sides.
TCostItemData Object(double width, double height, double length = 0) {
  TCostItemData item;
  item.Name = "---";
  item.Width = width;
  item.Height = height;
  item.Area = width * height;
  item.Length = length;
  return item;
}

// Count leaves out the placeholder in slot 0, so Item holds Count + 1 elements and valid indexes
// run from 1 to Count.
TCostData Data(std::vector<TCostItemData> items) {
  TCostData data;
  data.Count = static_cast<std::int32_t>(items.size());
  data.Item.push_back({});
  for (auto& item : items) data.Item.push_back(item);
  return data;
}

TPriceData Prices(std::vector<TPriceItem> items) {
  TPriceData prices;
  prices.Count = static_cast<std::int32_t>(items.size());
  prices.Item.push_back({});
  for (auto& item : items) prices.Item.push_back(item);
  return prices;
}

// Passes the order on to BuildCostLines, which relies on it for the line sequence. The flag is
// called SortByColor, but the ordering compares names.
TFormData Lines(const TCostData& D, const TParameters& P, const TPriceData& sheet, const TPriceData& service) {
  TFormData FD;
  BuildCostLines(D, P, OrderCostItems(D, P.SortByColor), sheet, service, FD);
  return FD;
}

TEST(CostLines, MaterialQuantityAndCost) {
  // For a 200 x 500 object the quantity is 500 by length or 100000 by area. The allowance is added
  // first, and the minimum then replaces a smaller result: 500 + 50 = 550 is raised to 1000 but
  // kept at a minimum of 549.99. Area costs are divided by 1000, so 200000 * 0.012 / 1000 = 2.4.
  struct TCase {
    const char* what;
    bool sheetAsLength;
    double allowance, minimum;
    double quantity, cost;
  };
  const TCase cases[] = {
      {"by length", true, 50, 0, 550, 6.6},
      {"by area, allowance added to square millimetres", false, 50, 0, 200 * 500 + 50, 100050 * 0.012 / 1000},
      {"below the minimum", true, 50, 1000, 1000, 12},
      {"exactly the minimum stays", true, 50, 550, 550, 6.6},
      {"above the minimum", true, 50, 549.99, 550, 6.6},
      {"area minimum compared with square millimetres", false, 0, 200000, 200000, 2.4},
  };
  const TCostData D = Data({Object(200, 500)});
  for (const TCase& c : cases) {
    TParameters P;
    P.SheetAsLength = c.sheetAsLength;
    P.MediaRaport = c.allowance;
    P.MediaMinimal = c.minimum;
    const TFormData FD = Lines(D, P, Prices({{"Banner", 0.012}}), Prices({{"Cut", 0.005}}));
    ASSERT_EQ(FD.Count, 1) << c.what;
    EXPECT_DOUBLE_EQ(FD.Item[1].MediaLength, c.quantity) << c.what;
    EXPECT_DOUBLE_EQ(FD.Item[1].MediaPriceValue, c.cost) << c.what;
    EXPECT_EQ(FD.Item[1].MediaPriceComboItemIndex, 1) << c.what;
    EXPECT_EQ(FD.Item[1].MediaPriceComboValue, 0.012) << c.what;
  }
}

TEST(CostLines, ServiceByPerimeterAndByArea) {
  struct TCase {
    bool useLength;
    double quantity, cost;
  };
  // By perimeter the cost is 1400 * 0.005 = 7; by area it is 100000 * 0.005 / 1000 = 0.5.
  const TCase cases[] = {{true, 1400, 7}, {false, 100000, 100000 * 0.005 / 1000}};
  const TCostData D = Data({Object(200, 500, 1400)});
  for (const TCase& c : cases) {
    TParameters P;
    P.UseLength = c.useLength;
    const TFormData FD = Lines(D, P, Prices({{"Banner", 0.012}}), Prices({{"Cut", 0.005}}));
    const TFormSingleData& L = FD.Item[1];
    EXPECT_EQ(L.CutLength, c.quantity) << c.useLength;
    EXPECT_DOUBLE_EQ(L.CutPriceValue, c.cost) << c.useLength;
    EXPECT_EQ(L.CutPriceComboItemIndex, 1);
    EXPECT_EQ(L.CutAverage, 0);
    EXPECT_DOUBLE_EQ(L.CommonPrice, L.CutPriceValue + L.MediaPriceValue);
  }
}

TEST(CostLines, TheFallbackItemPricesEveryLineAtOnePerMillimetre) {
  TParameters P;
  TPriceData fallback = Prices({{"New", 1.0}});
  const TFormData FD = Lines(Data({Object(10, 20)}), P, fallback, fallback);
  // Relies on the parameter defaults, sheet by length and service by area: 20 * 1 for the sheet
  // and 200 / 1000 = 0.2 for the service.
  EXPECT_EQ(FD.Item[1].MediaPriceValue, 20);
  EXPECT_EQ(FD.Item[1].CutPriceValue, 10 * 20 / 1000.0);
}

TEST(CostLines, RepricingChangesOnlyTheCosts) {
  TParameters P;
  P.UseLength = true;
  TFormData FD = Lines(Data({Object(200, 500, 1400)}), P, Prices({{"A", 0.012}}), Prices({{"B", 0.005}}));
  TFormSingleData L = FD.Item[1];
  L.MediaPriceComboValue = 0.02;
  L.CutPriceComboValue = 0.001;
  // RepriceLine takes the quantities already in the line and does not go back to the object: 500 *
  // 0.02 = 10, 1400 * 0.001 = 1.4, together 11.4.
  RepriceLine(L, P);
  EXPECT_EQ(L.MediaLength, 500);
  EXPECT_EQ(L.CutLength, 1400);
  EXPECT_DOUBLE_EQ(L.MediaPriceValue, 10);
  EXPECT_DOUBLE_EQ(L.CutPriceValue, 1.4);
  EXPECT_DOUBLE_EQ(L.CommonPrice, 11.4);
}

TEST(CostLines, SortingByNameIsStableAndOffKeepsCollectionOrder) {
  TCostData D = Data({Object(1, 1), Object(2, 2), Object(3, 3), Object(4, 4)});
  D.Item[1].Name = "b";
  D.Item[2].Name = "a";
  D.Item[3].Name = "b";
  D.Item[4].Name = "a";
  EXPECT_EQ(OrderCostItems(D, false), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  // The result is a list of object numbers with slot 0 unused. Objects 2 and 4 share the name "a"
  // and keep their relative order, followed by 1 and 3 with "b".
  EXPECT_EQ(OrderCostItems(D, true), (std::vector<std::int32_t>{0, 2, 4, 1, 3}));
  for (auto& item : D.Item) item.Name = "---";
  EXPECT_EQ(OrderCostItems(D, true), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  TParameters P;
  P.SortByColor = true;
  D.Item[1].Name = "z";
  const TFormData FD = Lines(D, P, Prices({{"A", 1}}), Prices({{"B", 1}}));
  // Object 1, now named "z", moves behind the three "---" objects. Its height of 1 shows that the
  // measurements travel with the name.
  EXPECT_EQ(FD.Item[4].Name, "z");
  EXPECT_EQ(FD.Item[4].MediaLength, 1);
}

TEST(CostLines, ANoObjectSelectionGivesNoLines) {
  TParameters P;
  const TFormData FD = Lines(Data({}), P, Prices({{"A", 1}}), Prices({{"B", 1}}));
  EXPECT_EQ(FD.Count, 0);
  // The placeholder in slot 0 is there even without lines.
  EXPECT_EQ(FD.Item.size(), 1u);
}

TEST(PriceName, AnItemNumberOutsideTheLoadedListHasAnEmptyName) {
  const TPriceData prices = Prices({{"Banner", 0.012}, {"Film", 0.02}});
  EXPECT_EQ(PriceName(prices, 1), "Banner");
  EXPECT_EQ(PriceName(prices, 2), "Film");
  // 0 is outside as well, since it is the placeholder slot, and 3 is the first number past a list
  // of two.
  for (std::int32_t outside : {0, -1, 3, 1000}) EXPECT_EQ(PriceName(prices, outside), "") << outside;
}

}  // namespace
}  // namespace vexa::CostForm
