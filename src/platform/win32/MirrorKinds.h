// The makers of the mirrors of each kind of control, grouped by the kind of window.
#pragma once

#include <memory>

#include "platform/win32/Mirror.h"

namespace vexa::win32 {

// The mirror of `control` (a window of the right kind) under `parent` (null: a window).
std::unique_ptr<TMirror> MakeMirror(widgets::TControl& control, HWND parent);

// A top-level window of the window's client size at its position, captioned as the
// window; closing it by its title bar asks the model (CloseByTitleBar). A modal window
// disables the face's other windows and the host's while it shows.
std::unique_ptr<TMirror> MakeFormMirror(widgets::TForm& form);
// Buttons: push buttons, check boxes and radio buttons whose state the model keeps,
// group boxes, speed and tool buttons (flat, never focused).
std::unique_ptr<TMirror> MakeButtonMirror(widgets::TControl& control, HWND parent);
// Text: labels, edits (the model edits, the edit shows), combo boxes.
std::unique_ptr<TMirror> MakeTextMirror(widgets::TControl& control, HWND parent);
// Lists: list views in report style (rows asked for as drawn), list boxes, tree views.
std::unique_ptr<TMirror> MakeListMirror(widgets::TControl& control, HWND parent);
// Panes: panels, bevels, tool bars, page controls with their pages, progress bars,
// images; null for any other kind.
std::unique_ptr<TMirror> MakePaneMirror(widgets::TControl& control, HWND parent);

}  // namespace vexa::win32
