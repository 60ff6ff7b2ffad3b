// The cost-line step of the report window: the order of the objects and the material,
// service and total cost of every line, and repricing a line after its prices changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/cost/CostVars.h"

namespace vexa::CostForm {

// order[k] is the index in D of the object shown as line k (k from 1; element 0 is 0).
// With sortByName, n bubble passes swap neighbours whose names compare as "after"
// (CompareString 2), so equal names keep their collection order.
std::vector<std::int32_t> OrderCostItems(const CostVars::TCostData& D, bool sortByName);

// The lines of FD, one per object in `order`, priced with the first item of each list.
// Material: height (or height x width) plus the allowance, raised to the minimum when it
// is strictly below it; service: the outline length or the bounding-box area.
void BuildCostLines(const CostVars::TCostData& D, const CostVars::TParameters& P,
                    const std::vector<std::int32_t>& order, const CostVars::TPriceData& PriceSheet,
                    const CostVars::TPriceData& PriceService, CostVars::TFormData& FD);

// Recomputes the material cost, service cost and total from the line's quantities and unit
// prices; areas are priced per 1000 square millimetres of a price per millimetre.
void RepriceLine(CostVars::TFormSingleData& L, const CostVars::TParameters& P);

// The name of item `index` (1-based) of a price list; "" for an index outside the list,
// which an item number picked after the price files changed can be.
std::string PriceName(const CostVars::TPriceData& prices, std::int32_t index);

}  // namespace vexa::CostForm
