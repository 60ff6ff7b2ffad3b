// `vexa --gui COMMAND DOCUMENT [actions]`: the run of the same command line in real
// windows. The actions are done as Qt events on the windows' widgets (a click is a mouse
// click on the button, --type is the field's text selected and the keys typed), so they
// take the way a person's input takes; then the windows are left to the person, and when
// the last one closes the document is written as without the option. With --screenshots
// as well, every window is saved (see Screenshots.h) and nothing is left to a person:
// the run ends as a headless one does, offscreen. Only a build with the Qt face has it.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace vexa::cli {

// Takes "--gui" out of argv; whether it was there.
bool TakeGuiOption(int& argc, char** argv);

// Runs `run` in real windows and returns its exit status; with `screenshots`, offscreen,
// saving the windows into that folder. A build without the Qt face says so on `err`.
int RunInRealWindows(const std::optional<std::string>& screenshots, int& argc, char** argv,
                     const std::function<int()>& run, std::ostream& err);

}  // namespace vexa::cli
