// How a modal option tool (weeding lines, grid, crop marks) runs its window, once the
// tool has found what it works on: open, translate, restore the settings, let the tool
// apply its own change handlers, show modally; on OK save the settings, then let the
// tool draw. A host error while drawing is dropped without a message: what was made so
// far stays. Cancel (or Escape) draws and saves nothing. A settings file that cannot be
// written raises ini::EIniFileException and nothing is drawn.
#pragma once

#include <functional>

#include "platform/widgets/Design.h"
#include "platform/widgets/Form.h"
#include "tools/window/ToolSettings.h"

namespace vexa::OptionWindow {

// Translates the window and restores its settings; `restoring`, when given, is set for
// the while, so that the restored fields do not recompute each other.
void Open(widgets::TForm& window, const ToolSettings::TSettingsPlace& place, bool* restoring);
// Shows the window modally; on OK saves its settings. True when it was confirmed.
bool ConfirmedAndSaved(widgets::TForm& window, const ToolSettings::TSettingsPlace& place);
// Runs `draw`, dropping a host error.
void DrawIgnoringHostErrors(const std::function<void()>& draw);

// Runs the window TWindow as its command, named by `global` while it exists. `prepare`
// runs the window's handlers after the restore; `draw` reads the confirmed window and
// draws.
template <class TWindow, class Prepare, class Draw>
void RunOptionWindow(TWindow*& global, const ToolSettings::TSettingsPlace& place, bool* restoring, Prepare&& prepare,
                     Draw&& draw) {
  const widgets::TCommandWindow<TWindow> shown(global);
  TWindow& window = *shown;
  Open(window, place, restoring);
  prepare(window);
  if (!ConfirmedAndSaved(window, place)) return;
  DrawIgnoringHostErrors([&] { draw(window); });
}

}  // namespace vexa::OptionWindow
