/*
 * Maps a tool's exact, case-sensitive name to its help line and procedure through one constant
 * table; the span and pointers handed out refer to that table, so they stay valid for the whole
 * run.
 */
#include "CommandLineOnly.h"

#include "tools/cut/CutForm.h"

#include <array>

namespace vexa::cli {

namespace {

constexpr std::array<TCommandLineOnlyTool, 1> kTools{{
    {"cut", "write the selection as an HPGL cut file for a vinyl cutter to -o FILE.plt", &CutForm::AI_Cut},
}};

}  // namespace

std::span<const TCommandLineOnlyTool> CommandLineOnlyTools() { return kTools; }

const TCommandLineOnlyTool* CommandLineOnlyTool(std::string_view name) {
  for (const TCommandLineOnlyTool& tool : kTools) {
    if (tool.Name == name) return &tool;
  }
  return nullptr;
}

}  // namespace vexa::cli
