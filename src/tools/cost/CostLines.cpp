/*
 * Turns collected objects into priced cost lines. OrderCostItems produces a permutation counted
 * from 1, and BuildCostLines follows it to fill FD with quantities and starting prices, leaving
 * the costs to RepriceLine. RepriceLine needs just the line and two flags of P, so it can run
 * again after a price edit.
 */
#include "tools/cost/CostLines.h"

#include <utility>

#include "tools/cost/CostProcedures.h"

namespace vexa::CostForm {

namespace {

// Area prices are per millimetre too: a price P per metre charges P per square metre.
constexpr double kAreaPriceDivisor = 1000;

// An empty list gives 0, which makes the cost 0 as well.
double FirstCost(const CostVars::TPriceData& prices) {
  return prices.Count >= 1 && prices.Item.size() > 1 ? prices.Item[1].Cost : 0;
}

}  // namespace

std::vector<std::int32_t> OrderCostItems(const CostVars::TCostData& D, bool sortByName) {
  const std::int32_t n = D.Count;
  std::vector<std::int32_t> order(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t k = 1; k <= n; ++k) order[k] = k;
  if (!sortByName) return order;
  for (std::int32_t pass = 0; pass < n; ++pass) {
    for (std::int32_t j = 2; j <= n; ++j) {
      // Indices are swapped, the objects in D stay put. Names C, A, B start as 1, 2, 3 and end the
      // first pass as 2, 3, 1.
      if (CostProcedures::CompareString(D.Item[order[j - 1]].Name, D.Item[order[j]].Name) == 2) {
        std::swap(order[j - 1], order[j]);
      }
    }
  }
  return order;
}

void RepriceLine(CostVars::TFormSingleData& L, const CostVars::TParameters& P) {
  // At 0.01 per mm, a length of 2000 mm costs 20, and an area of 2000 x 500 mm costs 1000000 *
  // 0.01 / 1000 = 10.
  L.MediaPriceValue = P.SheetAsLength ? L.MediaLength * L.MediaPriceComboValue
                                      : L.MediaLength * L.MediaPriceComboValue / kAreaPriceDivisor;
  L.CutPriceValue =
      P.UseLength ? L.CutLength * L.CutPriceComboValue : L.CutLength * L.CutPriceComboValue / kAreaPriceDivisor;
  L.CommonPrice = L.CutPriceValue + L.MediaPriceValue;
}

void BuildCostLines(const CostVars::TCostData& D, const CostVars::TParameters& P,
                    const std::vector<std::int32_t>& order, const CostVars::TPriceData& PriceSheet,
                    const CostVars::TPriceData& PriceService, CostVars::TFormData& FD) {
  const std::int32_t n = D.Count;
  FD.Count = n;
  FD.Item.assign(static_cast<std::size_t>(n) + 1, CostVars::TFormSingleData{});
  for (std::int32_t k = 1; k <= n; ++k) {
    const CostVars::TCostItemData& O = D.Item[order[k]];
    CostVars::TFormSingleData& L = FD.Item[k];
    L.Color = O.Color;
    L.Name = O.Name;

    const double quantity = P.SheetAsLength ? O.Height : O.Height * O.Width;
    // The allowance counts towards the minimum: 80 plus 10 against a minimum of 100 is charged as
    // 100, not 110.
    L.MediaLength = quantity + P.MediaRaport;
    if (L.MediaLength < P.MediaMinimal) L.MediaLength = P.MediaMinimal;
    L.MediaPriceComboItemIndex = 1;
    L.MediaPriceComboValue = FirstCost(PriceSheet);

    L.CutPriceComboItemIndex = 1;
    L.CutPriceComboValue = FirstCost(PriceService);
    L.CutLength = P.UseLength ? O.Length : O.Area;
    L.CutAverage = P.UseLength ? O.LengthD : O.AreaD;

    // Comes last because it multiplies the quantities and prices set above.
    RepriceLine(L, P);
  }
}

std::string PriceName(const CostVars::TPriceData& prices, std::int32_t index) {
  if (index < 1 || index > prices.Count || static_cast<std::size_t>(index) >= prices.Item.size()) return "";
  return prices.Item[index].Name;
}

}  // namespace vexa::CostForm
