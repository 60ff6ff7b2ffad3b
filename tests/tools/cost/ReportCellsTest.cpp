/*
 * Checks the texts shown in the cells of the cost report. LineCell formats one column of a line,
 * TotalsCell the same column of the totals row, and the three total texts give the sums without
 * cutting them to two digits. Stored values are in millimetres, and TParameters chooses the unit
 * shown.
 */
#include <gtest/gtest.h>

#include "tools/cost/ReportCells.h"
#include "ui/TranslateForm.h"
#include "ui/UiTestSupport.h"

namespace vexa::CostForm {
namespace {

using namespace CostVars;

class ReportCells : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the captions load with the temporary
  // root already in place.
  ReportCells() { TranslateForm::LoadCaptions(); }

  static TPriceData Prices(std::vector<TPriceItem> items) {
    TPriceData prices;
    prices.Count = static_cast<std::int32_t>(items.size());
    // Items count from 1: slot 0 is a filler, and Count leaves it out.
    prices.Item.push_back({});
    for (auto& item : items) prices.Item.push_back(item);
    return prices;
  }

  // Units 1 shows metres and 2 shows inches. The two flags choose length instead of area, one for
  // the sheet and one for the service.
  static TParameters Units(std::int32_t units, bool sheetAsLength, bool useLength) {
    TParameters P;
    P.Units = units;
    P.SheetAsLength = sheetAsLength;
    P.UseLength = useLength;
    return P;
  }

  testing::TempSettingsRoot root;
  testing::DecimalSeparatorScope point{'.'};
  TPriceData sheet = Prices({{"Banner", 0.012}});
  TPriceData service = Prices({{"Plotter", 0.005}});
};

TEST_F(ReportCells, CaptionsComeFromTheCaptionTable) {
  const std::vector<std::string> expected{"№",       "Name", "Sheet",         "Sheet price", "Price",
                                          "Cutting", "Mid.", "Cutting Price", "Price",       "Common"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(ColumnCaption(c), expected[c]) << c;
}

// 987.65 mm is 0.98765 m and shows as 0.98, where rounding would give 0.99. An area is divided by
// the square of the unit: 100050 / 1000000 is 0.10005, shown as 0.1, and 645.16 / (25.4 * 25.4) is
// 1.
TEST_F(ReportCells, QuantitiesAreConvertedAndCutNotRounded) {
  struct TCase {
    const char* what;
    int column;
    TParameters P;
    double mediaLength, cutLength;
    const char* shown;
  };
  const TCase cases[] = {
      {"550 mm in metres", 2, Units(1, true, false), 550, 0, "0.55"},
      {"987.65 mm keeps two digits", 2, Units(1, true, false), 987.65, 0, "0.98"},
      {"100050 mm² in m²", 2, Units(1, false, false), 100050, 0, "0.1"},
      {"inches", 2, Units(2, true, false), 254, 0, "10"},
      {"service length keeps four digits", 5, Units(1, true, true), 0, 987.654, "0.9876"},
      {"service area in m²", 5, Units(1, true, false), 0, 123456, "0.1234"},
      {"service area in square inches", 5, Units(2, true, false), 0, 645.16, "1"},
  };
  for (const TCase& c : cases) {
    TFormSingleData L;
    L.MediaLength = c.mediaLength;
    L.CutLength = c.cutLength;
    EXPECT_EQ(LineCell(L, c.column, c.P, sheet, service), c.shown) << c.what;
  }
}

// Prices are stored per millimetre: 0.012 * 1000 is 12 per metre and 0.012 * 25.4 is 0.3048 per
// inch.
TEST_F(ReportCells, UnitPricesShowPerMetreOrPerInchWithTheItemName) {
  TFormSingleData L;
  L.MediaPriceComboItemIndex = 1;
  L.MediaPriceComboValue = 0.012;
  L.CutPriceComboItemIndex = 1;
  L.CutPriceComboValue = 0.005;
  EXPECT_EQ(LineCell(L, 3, Units(1, true, false), sheet, service), "12 | Banner");
  EXPECT_EQ(LineCell(L, 3, Units(2, true, false), sheet, service), "0.3048 | Banner");
  EXPECT_EQ(LineCell(L, 7, Units(1, true, false), sheet, service), "5 | Plotter");
  // The index lies beyond the single item loaded, so the name stays empty, but the price stored in
  // the line still shows.
  L.MediaPriceComboItemIndex = 4;  // picked after the price file grew
  EXPECT_EQ(LineCell(L, 3, Units(1, true, false), sheet, service), "12 | ");
  L.CutPriceComboItemIndex = 0;  // no item picked
  EXPECT_EQ(LineCell(L, 7, Units(1, true, false), sheet, service), "5 | ");
}

TEST_F(ReportCells, CostsKeepTwoDigitsInTheGeneralFormat) {
  TFormSingleData L;
  L.Name = "---";
  L.MediaPriceValue = 550 * 0.012;  // the material cost of 550 mm at 0.012
  L.CutPriceValue = 1400 * 0.005;
  L.CommonPrice = 13.6789;
  const TParameters P = Units(1, true, true);
  EXPECT_EQ(LineCell(L, 1, P, sheet, service), "---");
  EXPECT_EQ(LineCell(L, 4, P, sheet, service), "6.6");
  EXPECT_EQ(LineCell(L, 8, P, sheet, service), "7");
  EXPECT_EQ(LineCell(L, 9, P, sheet, service), "13.67");
  // Nothing was set for this column, and it shows 0, not an empty cell.
  EXPECT_EQ(LineCell(L, 6, P, sheet, service), "0");
}

// Cutting comes after the sum: 1.239 + 1.005 is 2.244 and shows 2.24, while cutting each line
// first would give 2.23.
TEST_F(ReportCells, TotalsAreSummedThenConvertedOnce) {
  TFormData FD;
  FD.Count = 2;
  // Two lines need three slots, as slot 0 is not a line.
  FD.Item.resize(3);
  FD.Item[1].MediaLength = 50025;
  FD.Item[2].MediaLength = 50025;
  FD.Item[1].CutLength = 0.00004;
  FD.Item[2].CutLength = 0.00006;
  FD.Item[1].MediaPriceValue = 0.005;
  FD.Item[2].MediaPriceValue = 0.005;
  FD.Item[1].CutPriceValue = 1.234;
  FD.Item[2].CutPriceValue = 1;
  FD.Item[1].CommonPrice = 1.239;
  FD.Item[2].CommonPrice = 1.005;
  const TParameters P = Units(1, false, true);
  // Each line's material alone would show 0.05 m²; the sum shows 0.1.
  EXPECT_EQ(TotalsCell(FD, 2, P), "0.1");
  EXPECT_EQ(TotalsCell(FD, 1, P), "Common");
  EXPECT_EQ(TotalsCell(FD, 4, P), "0.01");
  EXPECT_EQ(TotalsCell(FD, 8, P), "2.23");
  EXPECT_EQ(TotalsCell(FD, 9, P), "2.24");
  for (int empty : {3, 6, 7}) EXPECT_EQ(TotalsCell(FD, empty, P), "") << empty;

  EXPECT_EQ(SheetTotalText(FD, P), "0.10005");
  // The cut lengths add up to 0.0001 mm, which is 0.0000001 m; the general format writes so small
  // a number with an exponent.
  EXPECT_EQ(ServiceTotalText(FD, P), "1E-7");
  EXPECT_EQ(CostTotalText(FD), "2.244");
}

TEST_F(ReportCells, TheLocaleSeparatorIsUsed) {
  // Overrides the fixture's decimal point for this test.
  testing::DecimalSeparatorScope comma{','};
  TFormSingleData L;
  L.MediaLength = 550;
  L.MediaPriceComboItemIndex = 1;
  L.MediaPriceComboValue = 0.012;
  EXPECT_EQ(LineCell(L, 2, Units(1, true, false), sheet, service), "0,55");
  EXPECT_EQ(LineCell(L, 3, Units(2, true, false), sheet, service), "0,3048 | Banner");
}

}  // namespace
}  // namespace vexa::CostForm
