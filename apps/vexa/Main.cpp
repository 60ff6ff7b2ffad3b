// vexa: the command-line host. Plays the drawing host for one command of the library:
// see Options.cpp for the command line and CommandLineUser.h for how the windows are
// answered.
#include "Console.h"
#include "GuiRun.h"
#include "Options.h"
#include "Run.h"
#include "RunError.h"
#include "Screenshots.h"
#include "tools/about/LibraryFile.h"

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

#ifndef VEXA_WITH_QT
// vexa holds no window toolkit, so that it starts at once; a run that shows real windows
// is handed, with its whole command line, to vexa-gui beside it. Returns only when there
// is no such program (then --gui and --screenshots say that they need it).
void HandRealWindowsToTheGuiProgram(char** argv) {
  bool showsWindows = false;
  for (char** a = argv + 1; *a != nullptr; ++a) {
    const std::string_view argument = *a;
    if (argument == "--") break;
    showsWindows = showsWindows || argument == "--gui" || argument == "--screenshots";
  }
  if (!showsWindows) return;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;
  const std::filesystem::path gui = self.parent_path() / "vexa-gui";
  ::execv(gui.c_str(), argv);
}
#endif

// The library is linked into this program, which carries its version note: the about
// window reads it from here, as there is no library file in the settings folder.
void ReadTheVersionFromThisProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) vexa::VexaConfig::SetLibraryFile(self.string());
}

}  // namespace

int main(int argc, char** argv) {
#ifndef VEXA_WITH_QT
  HandRealWindowsToTheGuiProgram(argv);
#endif
  ReadTheVersionFromThisProgram();
  try {
    const std::optional<std::string> screenshots = vexa::cli::TakeScreenshotsOption(argc, argv);
    const bool gui = vexa::cli::TakeGuiOption(argc, argv);
    const vexa::cli::TParsedCommandLine parsed = vexa::cli::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!parsed.Options) return parsed.ExitStatus;
    vexa::cli::TConsole console(std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
    const auto run = [&] { return vexa::cli::Run(*parsed.Options, console); };
    if (gui) return vexa::cli::RunInRealWindows(screenshots, argc, argv, run, std::cerr);
    if (screenshots) return vexa::cli::RunWithScreenshots(*screenshots, argc, argv, run, std::cerr);
    return run();
  } catch (const std::exception& e) {
    std::cerr << "vexa: " << e.what() << std::endl;
    return vexa::cli::kExitFailure;
  }
}
