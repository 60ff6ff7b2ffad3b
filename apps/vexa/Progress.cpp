/*
 * Copies the state of the active window's progress bar to the console's progress line. Nothing is
 * remembered between calls, so the line follows whichever window is active at the time.
 */
#include "Progress.h"

#include "Console.h"
#include "WindowWalk.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Screen.h"

#include <string>

namespace vexa::cli {

namespace {

const widgets::TProgressBar* VisibleProgressBar(const widgets::TForm& window) {
  const widgets::TProgressBar* found = nullptr;
  AnyOwnedComponent(window, [&found](widgets::TComponent& component) {
    const auto* bar = dynamic_cast<const widgets::TProgressBar*>(&component);
    if (bar && bar->Visible()) found = bar;
    // Tests the captured pointer, not the current component, so the answer stays true once a
    // visible bar was found.
    return found != nullptr;
  });
  return found;
}

}  // namespace

void ShowProgressOfActiveWindow(TConsole& console) {
  const widgets::TForm* window = widgets::Screen().ActiveForm();
  // Having no active window counts as having no bar, so the line is ended then too.
  const widgets::TProgressBar* bar = window ? VisibleProgressBar(*window) : nullptr;
  if (!bar) {
    console.EndProgress();
    return;
  }
  const char* work = window->ClassName() == "TCollectorFm" ? "collecting" : "working";
  console.Progress(std::string(work) + " " + std::to_string(bar->Percent()) + "%");
}

}  // namespace vexa::cli
