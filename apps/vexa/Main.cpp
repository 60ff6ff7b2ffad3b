// vexa: the command-line host. Plays the drawing host for one command of the library:
// see Options.cpp for the command line and CommandLineUser.h for how the windows are
// answered.
#include "Console.h"
#include "GuiRun.h"
#include "Options.h"
#include "Run.h"
#include "RunError.h"
#include "Screenshots.h"

#include <unistd.h>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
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
