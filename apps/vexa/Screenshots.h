// `vexa --screenshots DIR ...`: the run exactly as without the option (the same answers,
// the same dump), while every window is also shown offscreen as a real window and saved
// as DIR/<ClassName>.png when it opens and again as it is left. Needs no display; only a
// build with the Qt face has it.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace vexa::cli {

// Takes "--screenshots DIR" or "--screenshots=DIR" out of argv (the rest is the usual
// command line); the folder, or nullopt when the option is not there.
std::optional<std::string> TakeScreenshotsOption(int& argc, char** argv);

// Makes the folder when it is missing; false, with the reason on `err`, when it cannot.
bool MakeScreenshotFolder(const std::string& folder, std::ostream& err);

// Runs `run` with the windows saved into `folder` (created when missing) and returns its
// exit status; a build without the Qt face says so on `err` and fails.
int RunWithScreenshots(const std::string& folder, int& argc, char** argv, const std::function<int()>& run,
                       std::ostream& err);

}  // namespace vexa::cli
