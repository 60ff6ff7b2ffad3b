// The README's examples run as written: every command of its `sh` blocks, in order, in a
// folder laid out like the repository (build/bin/vexa, examples/sign.svg) with its own
// home folder, so that the guide's settings build up as a user's would.
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

// The commands of the ```sh blocks, a line ending in "\" joined with the next.
std::vector<std::string> ShellCommands(const std::string& markdown) {
  std::vector<std::string> commands;
  std::istringstream lines(markdown);
  bool inBlock = false;
  std::string command;
  for (std::string line; std::getline(lines, line);) {
    if (!inBlock) {
      inBlock = line == "```sh";
      continue;
    }
    if (line.rfind("```", 0) == 0) {
      inBlock = false;
      continue;
    }
    if (!line.empty() && line.back() == '\\') {
      command += line.substr(0, line.size() - 1);
      continue;
    }
    command += line;
    if (command.find_first_not_of(' ') != std::string::npos) commands.push_back(command);
    command.clear();
  }
  return commands;
}

TEST(Readme, EveryCommandShownRunsAsWritten) {
  const std::filesystem::path source = VEXA_SOURCE_DIR;
  const std::vector<std::string> commands = ShellCommands(TVexaFolder::Read(source / "README.md"));
  ASSERT_FALSE(commands.empty()) << "no sh block in README.md";

  TVexaFolder folder;
  std::filesystem::create_directories(folder.Path() / "build/bin");
  std::filesystem::create_symlink(VEXA_PROGRAM, folder.Path() / "build/bin/vexa");
  folder.Write("examples/sign.svg", TVexaFolder::Read(source / "examples/sign.svg"));
  std::filesystem::create_directories(folder.Path() / "home");
  const std::string setUp = "cd '" + folder.Path().string() + "' && HOME=\"$PWD/home\" && export HOME && ";
  for (const std::string& command : commands) {
    const TProgramRun run = RunProgram("/bin/sh", {"-c", setUp + command});
    EXPECT_EQ(run.ExitStatus, 0) << command << "\n" << run.Err;
  }
  // The guide's commands did what it says they do.
  EXPECT_NE(TVexaFolder::Read(folder.Path() / "home/.vexa/ini/AI/Cost/Sheet.ini").find("[Banner]"), std::string::npos);
  EXPECT_EQ(TVexaFolder::Read(folder.Path() / "report.csv").rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_NE(TVexaFolder::Read(folder.Path() / "my-sign.svg"), TVexaFolder::Read(source / "examples/sign.svg"));
  EXPECT_EQ(TVexaFolder::Read(folder.Path() / "examples/sign.svg"), TVexaFolder::Read(source / "examples/sign.svg"))
      << "the sample itself is never written";
}

}  // namespace
}  // namespace vexa::testing
