// The texts of the cost report: column captions, the cells of a line and of the totals
// row, and the totals the pop-up menu copies. Numbers are converted to the display unit,
// cut (not rounded) to the column's digits and written in the locale's general format.
#pragma once

#include <string>

#include "tools/cost/CostVars.h"

namespace vexa::CostForm {

// Between a unit price and its item name in columns 3 and 7.
inline constexpr const char* kPriceSeparator = " | ";

// "№" for column 0, else ProcCapAI group 9 entry column - 1.
std::string ColumnCaption(int column);

// Column 0 is the line number and the totals row has no cell there; these give the cells
// of columns 1 to 9 ("" for any other column).
std::string LineCell(const CostVars::TFormSingleData& L, int column, const CostVars::TParameters& P,
                     const CostVars::TPriceData& PriceSheet, const CostVars::TPriceData& PriceService);
std::string TotalsCell(const CostVars::TFormData& FD, int column, const CostVars::TParameters& P);

// Sums over all lines in line order, of the stored (unconverted) values.
struct TCostTotals {
  double MediaLength = 0;
  double CutLength = 0;
  double MediaPriceValue = 0;
  double CutPriceValue = 0;
  double CommonPrice = 0;
};
TCostTotals SumLines(const CostVars::TFormData& FD);

// The totals the clipboard items copy, not cut: the material quantity and the service
// quantity in the display unit (as lengths or areas), and the whole cost.
std::string SheetTotalText(const CostVars::TFormData& FD, const CostVars::TParameters& P);
std::string ServiceTotalText(const CostVars::TFormData& FD, const CostVars::TParameters& P);
std::string CostTotalText(const CostVars::TFormData& FD);

}  // namespace vexa::CostForm
