/*
 * Turns cost lines and their sums into cell texts. Each number takes the same path: a stored value
 * goes through a unit helper that converts and cuts it, then through FloatToStr. Totals are summed
 * afresh from the stored values at each call and cut only afterwards, so they can exceed the sum
 * of the cells shown: two prices of 1.006 each show as 1, but their total of 2.012 shows as 2.01.
 */
#include "tools/cost/ReportCells.h"

#include <cstdint>

#include "platform/locale/Numbers.h"
#include "tools/cost/CostLines.h"
#include "ui/ConvertUnits.h"
#include "ui/TranslateForm.h"

namespace vexa::CostForm {

namespace {

using ConvertUnits::MM2to;
using ConvertUnits::MMfrom;
using ConvertUnits::MMto;
using locale::FloatToStr;

// Digits kept by the columns: quantities and costs 2, the service quantity 4.
constexpr std::int32_t kDigits = 2;
constexpr std::int32_t kServiceDigits = 4;
// Passed in place of a digit count where a total is copied at full precision.
constexpr std::int32_t kUncut = -1;
// Unit code for money, which goes through MMto only to be cut.
constexpr std::uint8_t kNoConversion = 0;
constexpr std::size_t kCaptionGroup = 9;
// Columns 1 to 9 take entries 0 to 8 of the group, so this is the entry after them; that it equals
// kCaptionGroup means nothing.
constexpr std::size_t kTotalsCaption = 9;

std::uint8_t Unit(const CostVars::TParameters& P) { return static_cast<std::uint8_t>(P.Units); }

// The value is a length or an area depending on the flag, whatever its field is called, and the
// two need different conversions.
double SheetQuantity(double value, const CostVars::TParameters& P, std::int32_t digits) {
  return P.SheetAsLength ? MMto(value, Unit(P), digits) : MM2to(value, Unit(P), digits);
}

double ServiceQuantity(double value, const CostVars::TParameters& P, std::int32_t digits) {
  return P.UseLength ? MMto(value, Unit(P), digits) : MM2to(value, Unit(P), digits);
}

std::string Money(double value) { return FloatToStr(MMto(value, kNoConversion, kDigits)); }

// A price per length converts the opposite way to a length, hence MMfrom: 0.02 per millimetre is
// 20 per metre. The result is not cut.
std::string UnitPrice(double perMillimetre, const CostVars::TParameters& P, const std::string& name) {
  return FloatToStr(MMfrom(perMillimetre, Unit(P))) + kPriceSeparator + name;
}

std::string Caption(std::size_t entry) { return TranslateForm::ProcCaption(kCaptionGroup, entry); }

}  // namespace

std::string ColumnCaption(int column) {
  if (column == 0) return "№";
  // The sign is tested before the cast, as a negative column would become a huge entry number.
  return column > 0 ? Caption(static_cast<std::size_t>(column - 1)) : std::string();
}

// TotalsCell and the caption entries use the same column numbers, so a column that moves must move
// in all three.
std::string LineCell(const CostVars::TFormSingleData& L, int column, const CostVars::TParameters& P,
                     const CostVars::TPriceData& PriceSheet, const CostVars::TPriceData& PriceService) {
  switch (column) {
    case 1: return L.Name;
    case 2: return FloatToStr(SheetQuantity(L.MediaLength, P, kDigits));
    case 3: return UnitPrice(L.MediaPriceComboValue, P, PriceName(PriceSheet, L.MediaPriceComboItemIndex));
    case 4: return Money(L.MediaPriceValue);
    case 5: return FloatToStr(ServiceQuantity(L.CutLength, P, kServiceDigits));
    case 6: return FloatToStr(ServiceQuantity(L.CutAverage, P, kDigits));
    case 7: return UnitPrice(L.CutPriceComboValue, P, PriceName(PriceService, L.CutPriceComboItemIndex));
    case 8: return Money(L.CutPriceValue);
    case 9: return Money(L.CommonPrice);
    default: return "";
  }
}

TCostTotals SumLines(const CostVars::TFormData& FD) {
  TCostTotals totals;
  // Lines are stored from index 1 to Count inclusive; element 0 is not a line. A Count of 0 leaves
  // all sums at zero.
  for (std::int32_t k = 1; k <= FD.Count; ++k) {
    const CostVars::TFormSingleData& L = FD.Item[k];
    totals.MediaLength += L.MediaLength;
    totals.CutLength += L.CutLength;
    totals.MediaPriceValue += L.MediaPriceValue;
    totals.CutPriceValue += L.CutPriceValue;
    totals.CommonPrice += L.CommonPrice;
  }
  return totals;
}

// Columns 3, 6 and 7 stay empty because unit prices and averages have no meaningful sum.
std::string TotalsCell(const CostVars::TFormData& FD, int column, const CostVars::TParameters& P) {
  const TCostTotals totals = SumLines(FD);
  switch (column) {
    case 1: return Caption(kTotalsCaption);
    case 2: return FloatToStr(SheetQuantity(totals.MediaLength, P, kDigits));
    case 4: return Money(totals.MediaPriceValue);
    case 5: return FloatToStr(ServiceQuantity(totals.CutLength, P, kServiceDigits));
    case 8: return Money(totals.CutPriceValue);
    case 9: return Money(totals.CommonPrice);
    default: return "";
  }
}

std::string SheetTotalText(const CostVars::TFormData& FD, const CostVars::TParameters& P) {
  return FloatToStr(SheetQuantity(SumLines(FD).MediaLength, P, kUncut));
}

std::string ServiceTotalText(const CostVars::TFormData& FD, const CostVars::TParameters& P) {
  return FloatToStr(ServiceQuantity(SumLines(FD).CutLength, P, kUncut));
}

// Adds the two price sums, not the CommonPrice sum of column 9, and bypasses Money so that no
// digits are cut.
std::string CostTotalText(const CostVars::TFormData& FD) {
  const TCostTotals totals = SumLines(FD);
  return FloatToStr(totals.MediaPriceValue + totals.CutPriceValue);
}

}  // namespace vexa::CostForm
