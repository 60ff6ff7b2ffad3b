/*
 * Reads the cost settings and both price lists from their ini files, and compares names for
 * sorting the report. Each load goes to the files named in CostVars and fills records held by the
 * caller, so nothing is cached here.
 */
#include "tools/cost/CostProcedures.h"

#include <algorithm>

#include "platform/ini/IniFile.h"
#include "platform/text/Utf16.h"
#include "tools/cost/PriceFile.h"

namespace vexa::CostProcedures {

using CostVars::kCostSection;

void LoadParameters(CostVars::TParameters& P) {
  const ini::TIniFile file(CostVars::INIFileMain);
  P.MediaMinimal = file.ReadFloat(kCostSection, "ecOP", 0);
  P.MediaRaport = file.ReadFloat(kCostSection, "ecRap", 0);
  P.MediaWidth = file.ReadFloat(kCostSection, "ecMW", 0);
  P.SortByColor = file.ReadBool(kCostSection, "ecSort", false);
  P.UseLength = file.ReadBool(kCostSection, "ecLA", false);
  // The box lists "Length" first, so item 0 means material by length.
  P.SheetAsLength = !file.ReadBool(kCostSection, "ecSA", false);
  for (int column = 0; column < CostVars::kColumnCount; ++column) {
    P.ShowColumn[column] = file.ReadBool(kCostSection, CostVars::ColumnKey(column), true);
  }
  // Any nonzero value means inches, so Units ends up as 1 or 2.
  P.Units = file.ReadInteger(kCostSection, "ecUnits", 0) != 0 ? 2 : 1;
}

CostVars::TPriceData LoadPriceList(const std::string& fileName) {
  std::vector<CostVars::TPriceItem> items = PriceFile::ReadPriceFile(fileName);
  // Guarantees at least one item, so a new cost line finds a first price to start from.
  if (items.empty()) items.push_back(CostVars::TPriceItem{"New", 1.0});
  CostVars::TPriceData prices;
  prices.Count = static_cast<std::int32_t>(items.size());
  prices.Item.push_back(CostVars::TPriceItem{});  // element 0 stays empty
  prices.Item.insert(prices.Item.end(), items.begin(), items.end());
  return prices;
}

void LoadPrices(CostVars::TPriceData& Sheet, CostVars::TPriceData& Cut) {
  Sheet = LoadPriceList(CostVars::INIFileSheet);
  Cut = LoadPriceList(CostVars::INIFileService);
}

std::int32_t CompareString(const std::string& s1, const std::string& s2) {
  if (s1 == s2) return 0;
  // Code units differ from byte order for characters above U+FFFF: their surrogates sort before
  // U+E000.
  const std::u16string a = text::Utf8ToUtf16(s1);
  const std::u16string b = text::Utf8ToUtf16(s2);
  // The lengths decide only if the common part is equal: "ab" against "abc" gives 1, but "b"
  // against "abc" gives 2.
  std::int32_t result = a.size() < b.size() ? 1 : 2;
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? 1 : 2;
  }
  return result;
}

}  // namespace vexa::CostProcedures
