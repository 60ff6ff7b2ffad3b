// Loading the cost parameters and price lists, comparing names, and collecting the
// selection into cost items.
#pragma once

#include <cstdint>
#include <string>

#include "tools/cost/CostVars.h"

namespace vexa::CostProcedures {

// Fills every field of P but CDRFileName from section "eCOST" of INIFileMain. A missing
// file or key gives: no minimum, allowance or width, no sorting, metres, service by
// area, material by length, every column shown.
void LoadParameters(CostVars::TParameters& P);

// One price list: the file's sections in file order, each with its "Cost" (0 when missing
// or unreadable). A file without sections, or none at all, gives the single item "New"
// at 1.0 per millimetre.
CostVars::TPriceData LoadPriceList(const std::string& fileName);
// The material list from INIFileSheet into Sheet and the service list from
// INIFileService into Cut. Nothing is written back.
void LoadPrices(CostVars::TPriceData& Sheet, CostVars::TPriceData& Cut);

// 0 when the strings are equal, 1 when s1 sorts before s2, 2 when after: an ordinal,
// case-sensitive comparison of UTF-16 code units in which a proper prefix sorts first.
std::int32_t CompareString(const std::string& s1, const std::string& s2);

// Collects the selection (lengths, Bezier data, flattening) and turns every shape into one
// item of Data: bounding-box width, height and area, colour, and the outline length when
// the service goes by length. Sets P.CDRFileName. False, and the report is not to be
// shown, when nothing was collected ("Select objects!" shown once), when the user
// cancelled the busy window, or when building the items failed. Objects that were not
// read as paths are counted in the message "Lost object not in curves <n>".
bool CollectCostData(CostVars::TCostData& Data, CostVars::TParameters& P);

}  // namespace vexa::CostProcedures
