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
    {2, "length", "curve length", LengthForm::AI_PerimeterCommand},
    {3, "area", "area", ScaleForm::AI_eScale},
    {4, "cost", "cost report", CostForm::AI_eCost},
    {25, "weeding", "weeding lines", LapshaFm::AI_Lapsha},
    {26, "grid", "grid", GridForm::AI_Grid},
    {27, "cropmarks", "crop marks", CropForm::AI_CropMark},
    {38, "bbox", "bounding box", BoundBoxForm::AI_BoundBox},
    {39, "align", "align and distribute", AlignForm::AI_AlignDistribute},
    {41, "setsize", "set size", SetSizeForm::AI_SetSize},
    {47, "replace", "master-shape replacement", ReplaceForm::AI_Replace},
    {50, "about", "about", VexaConfig::AI_eConf},
    {51, "", "about", VexaConfig::AI_eConf},
    {52, "", "about", VexaConfig::AI_eConf},
    {53, "", "about", VexaConfig::AI_eConf},
}};

const TCommandRow* FindRow(std::uint32_t MNo) {
  for (const auto& row : kCommands) {
    if (row.MNo == MNo) return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const TCommandRow> Commands() { return kCommands; }

TEntryProcedure EntryProcedureFor(std::uint32_t MNo) {
  const TCommandRow* row = FindRow(MNo);
  return row ? row->Procedure : nullptr;
}

bool IsCommand(std::uint32_t MNo) { return FindRow(MNo) != nullptr; }

}  // namespace vexa::CommandTable
