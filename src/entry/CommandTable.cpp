#include "entry/CommandTable.h"

#include "tools/about/VexaConfig.h"

#include <array>

namespace vexa::CommandTable {

namespace {

struct TCommandRow {
  std::uint32_t MNo;
  const char* Tool;
  TEntryProcedure Procedure;  // nullptr while the tool is not part of the build
};

// 50 to 53 all open the about window.
constexpr std::array<TCommandRow, 14> kCommands{{
    {2, "curve length", nullptr},
    {3, "area", nullptr},
    {4, "cost report", nullptr},
    {25, "weeding lines", nullptr},
    {26, "grid", nullptr},
    {27, "crop marks", nullptr},
    {38, "bounding box", nullptr},
    {39, "align and distribute", nullptr},
    {41, "set size", nullptr},
    {47, "master-shape replacement", nullptr},
    {50, "about", VexaConfig::AI_eConf},
    {51, "about", VexaConfig::AI_eConf},
    {52, "about", VexaConfig::AI_eConf},
    {53, "about", VexaConfig::AI_eConf},
}};

const TCommandRow* FindRow(std::uint32_t MNo) {
  for (const auto& row : kCommands) {
    if (row.MNo == MNo) return &row;
  }
  return nullptr;
}

}  // namespace

TEntryProcedure EntryProcedureFor(std::uint32_t MNo) {
  const TCommandRow* row = FindRow(MNo);
  return row ? row->Procedure : nullptr;
}

bool IsCommand(std::uint32_t MNo) { return FindRow(MNo) != nullptr; }

}  // namespace vexa::CommandTable
