/*
 * Answers lookups from one constant table that ties command numbers to tool entry procedures and
 * command-line texts. Both lookups by number share one search, so whether a number is known and
 * what it runs come from the same row. The table is fixed at compile time, so the rows handed out
 * stay valid while the library is loaded and no call has to come first.
 */
#include "entry/CommandTable.h"

#include "tools/about/VexaConfig.h"
#include "tools/arrange/AlignForm.h"
#include "tools/arrange/BoundBoxForm.h"
#include "tools/arrange/ReplaceForm.h"
#include "tools/arrange/SetSizeForm.h"
#include "tools/cost/CostForm.h"
#include "tools/generate/CropForm.h"
#include "tools/generate/GridForm.h"
#include "tools/generate/LapshaFm.h"
#include "tools/measure/LengthForm.h"
#include "tools/measure/ScaleForm.h"

#include <array>

namespace vexa::CommandTable {

namespace {

// 50 to 53 all open the about window; the command line names the first of them.
constexpr std::array<TCommandRow, 14> kCommands{{
    {2, "length", "curve length", LengthForm::AI_PerimeterCommand,
     "the cut length of the selected outlines, with a price per length"},
    {3, "area", "area", ScaleForm::AI_eScale,
     "the filled area of the selection, holes subtracted"},
    {4, "cost", "cost report", CostForm::AI_eCost,
     "material and cutting cost of each object from the shop's price lists"},
    {25, "weeding", "weeding lines", LapshaFm::AI_Lapsha,
     "parallel weeding lines at the artboard's bottom-left corner"},
    {26, "grid", "grid", GridForm::AI_Grid,
     "a grid of cutting lines at the artboard's bottom-left corner"},
    {27, "cropmarks", "crop marks", CropForm::AI_CropMark,
     "crop marks around the selection"},
    {38, "bbox", "bounding box", BoundBoxForm::AI_BoundBox,
     "a rectangle around each selected object, a gap away from it"},
    {39, "align", "align and distribute", AlignForm::AI_AlignDistribute,
     "align objects to one another, or distribute them"},
    {41, "setsize", "set size", SetSizeForm::AI_SetSize,
     "make the selected objects equally wide or high"},
    {47, "replace", "master-shape replacement", ReplaceForm::AI_Replace,
     "replace the selected objects by copies of a master shape"},
    {50, "about", "about", VexaConfig::AI_eConf,
     "the library's version and the help address"},
    {51, "", "about", VexaConfig::AI_eConf},
    {52, "", "about", VexaConfig::AI_eConf},
    {53, "", "about", VexaConfig::AI_eConf},
}};

// Searches from the top and returns the first match, so a number entered twice would run its upper
// row. 51 is found at the twelfth row; 5 passes all fourteen and gives null.
const TCommandRow* FindRow(std::uint32_t MNo) {
  for (const auto& row : kCommands) {
    if (row.MNo == MNo) return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const TCommandRow> Commands() { return kCommands; }

// Null can mean that there is no row or that the row's Procedure is null; IsCommand tells the two
// apart.
TEntryProcedure EntryProcedureFor(std::uint32_t MNo) {
  const TCommandRow* row = FindRow(MNo);
  return row ? row->Procedure : nullptr;
}

// Looks for the row only, so it does not depend on Procedure being set.
bool IsCommand(std::uint32_t MNo) { return FindRow(MNo) != nullptr; }

}  // namespace vexa::CommandTable
