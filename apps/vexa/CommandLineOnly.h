// Tools that only the command line runs: they have no number in the plug-in's command
// table. Each writes a file of its own, named by -o, which answers its file-save dialog;
// the document itself is not written.
#pragma once

#include <span>
#include <string_view>

namespace vexa::cli {

struct TCommandLineOnlyTool {
  std::string_view Name;
  std::string_view Description;  // one line of the help
  void (*Procedure)();
};

std::span<const TCommandLineOnlyTool> CommandLineOnlyTools();

// The tool of that name; null for any other.
const TCommandLineOnlyTool* CommandLineOnlyTool(std::string_view name);

}  // namespace vexa::cli
