// The program's own message dialog and numeric input dialog. The platform's message box
// is never used: every message goes through TDialogFm, a small window built at run time
// around its text, on top of the host and without a task-bar button. Neither dialog is
// translated; only their button caption comes from the caption table (ButtonCapAI
// entry 2, "OK").
//
// Both are modal and free their window before they return. The run-time controls are
// named so that a script can address them: the text "Label1", the button "Button1" and,
// in the input dialog, the numeric field "VexaNumericEdit1".
#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/Form.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::VexaDialogs {

// The dialog window: caption "Vexa", single fixed border with only the system menu,
// stays on top, centred on the screen, Tahoma; designed client size 301 x 218, which
// every dialog overrides. Escape closes it.
class TDialogFm : public widgets::TForm {
  VEXA_CLASS(TDialogFm, TForm)

 public:
  explicit TDialogFm(widgets::TComponent* owner);

  // Tool-window extended style (no task-bar button) and key preview.
  void FormCreate(widgets::TObject* Sender);
  // Escape (27) closes the window.
  void FormKeyPress(widgets::TObject* Sender, char16_t& Key);
};

// The dialog being shown; null when none is.
extern TDialogFm* DialogFm;

// Whether the last InputBoxDouble was cancelled; kept until the next call.
extern bool InputBoxDoubleCancel;

// Shows Message_ (wrapped within 260 pixels, centred) above an "OK" button. True when
// closed with the button, false when closed otherwise (Escape, the close box).
bool ShowMessage(const std::string& Message_);

// Asks for one number in a numeric field of the display unit Units, with Dec digits and
// the limits MinVal and MaxVal (internal units; equal limits do not limit), starting at
// ADefault. Returns the entered value in internal units, or 0 with InputBoxDoubleCancel
// set when the window is closed without the button.
double InputBoxDouble(const std::string& ACaption, const std::string& APrompt, double ADefault,
                      VexaNumericEdit::TVexaConvertType Units, std::int32_t Dec, double MinVal, double MaxVal);

}  // namespace vexa::VexaDialogs
