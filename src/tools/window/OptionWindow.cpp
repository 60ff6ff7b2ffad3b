/*
 * Holds the steps of a modal run that do not depend on the window's type; the RunOptionWindow
 * template calls them in order: open, confirm and save, draw.
 */
#include "tools/window/OptionWindow.h"

#include "host/Illustrator_TLB.h"
#include "ui/TranslateForm.h"

namespace vexa::OptionWindow {

void Open(widgets::TForm& window, const ToolSettings::TSettingsPlace& place, bool* restoring) {
  TranslateForm::LanguageObject(&window);
  // The destructor clears the flag on every way out, so it does not stay set when the restore
  // throws.
  struct TRestoringScope {
    bool* flag;
    explicit TRestoringScope(bool* f) : flag(f) {
      if (flag != nullptr) *flag = true;
    }
    ~TRestoringScope() {
      if (flag != nullptr) *flag = false;
    }
  } scope(restoring);
  ToolSettings::RestoreSettings(&window, place);
}

bool ConfirmedAndSaved(widgets::TForm& window, const ToolSettings::TSettingsPlace& place) {
  if (window.ShowModal() != widgets::mrOk) return false;
  ToolSettings::SaveSettings(&window, place);
  return true;
}

void DrawIgnoringHostErrors(const std::function<void()>& draw) {
  try {
    draw();
  } catch (const Illustrator_TLB::EHostError&) {
    // What was made so far stays; the user sees no message.
  }
}

}  // namespace vexa::OptionWindow
