// The price files: one section per price item, in list order, named by the item, with
// its price per millimetre under "Cost"; any other keys and comments in a section are
// the shop's own and are kept.
//
// A save never loses anything that the saving window did not change itself: it takes
// the file's lock, reads the file as it is now (another window may have saved it since
// this one read it), makes this window's changes on it (entries added, removed,
// renamed, moved and re-priced since the window read the file), and replaces the file
// once, atomically, so the file holds the old list or the new one, never a part. An
// entry that both windows changed ends as the later save has it; entries that only the
// other window added, changed or removed stay as it left them.
#pragma once

#include <string>
#include <vector>

#include "tools/cost/CostVars.h"

namespace vexa::ini {
struct IniLines;
}

namespace vexa::PriceFile {

// One entry of a price list as a window holds it: name, the stored price per
// millimetre as text, and the index of the entry it was when the window read the file
// (-1 for an entry added since).
struct TPriceRow {
  std::string Name;
  std::string Cost;
  int Origin = -1;
};

// The entries of a price file in file order: section names with their "Cost" (0 when
// missing or unreadable). A missing file has none.
std::vector<CostVars::TPriceItem> ReadPriceFile(const std::string& fileName);

// The name as a price file can hold it as a section name: trimmed of blanks (the file
// would drop them), and empty when it holds "]" or a line break, which a section name
// cannot.
std::string UsableName(const std::string& typed);

// Saves the list `edited` that a window made from `opened` (the file as it read it,
// each entry's Origin its own index) into the price file. Nothing is written when the
// window changed nothing. Throws ini::EIniFileException "Unable to write to <path>:
// <reason>" with the file unchanged.
void SavePriceFile(const std::string& fileName, const std::vector<TPriceRow>& opened,
                   const std::vector<TPriceRow>& edited);

// The text of the file `now` after the window's changes (see above):
// - entries in the window's order, each with the lines of its section on disk (and the
//   comments right above its header), renamed and re-priced where the window did so;
//   an entry the window kept unchanged but that is gone from disk stays gone; one that
//   it changed comes back;
// - sections that are not in `opened` (added by someone else) stay after the section
//   they followed on disk, unless the window holds an entry of that name;
// - rows whose names are equal without case share the first one's section and take
//   the last one's price; lines before the first section stay first.
// Names are written as given: they must be usable (UsableName).
std::string MergedPriceText(const ini::IniLines& now, const std::vector<TPriceRow>& opened,
                            const std::vector<TPriceRow>& edited);

}  // namespace vexa::PriceFile
