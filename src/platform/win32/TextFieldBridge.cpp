#include "platform/win32/TextFieldBridge.h"

#include <string>
#include <utility>

#include "platform/widgets/Headless.h"
#include "platform/widgets/WinControl.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/Mirror.h"
// After the layer's headers (see Win32.h).
#include <windowsx.h>

namespace vexa::win32 {

namespace {

constexpr UINT_PTR kBridgeId = 2;  // beside the mirror's own subclass

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

TTextFieldBridge::TTextFieldBridge(HWND edit, widgets::TWinControl& control, std::function<TSelection()> selection)
    : edit_(edit), control_(control), selection_(std::move(selection)) {
  SetWindowSubclass(edit_, Subclassed, kBridgeId, reinterpret_cast<DWORD_PTR>(this));
}

TTextFieldBridge::~TTextFieldBridge() {
  if (IsWindow(edit_)) RemoveWindowSubclass(edit_, Subclassed, kBridgeId);
}

void TTextFieldBridge::Show() {
  const std::wstring text = Wide(control_.Text());
  if (WindowText(edit_) != text) SetWindowTextW(edit_, text.c_str());
  const TSelection selection = selection_();
  SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(selection.Anchor), selection.Caret);
}

void TTextFieldBridge::SelectionMoved() {
  if (WindowText(edit_) != Wide(control_.Text())) return;  // a text the model has not decided on
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  int anchor = static_cast<int>(start), caret = static_cast<int>(end);
  // The edit tells the selection's ends in order; its caret, where a leftward drag left
  // it, says which end the user moved.
  POINT caretAt{};
  if (start != end && GetFocus() == edit_ && GetCaretPos(&caretAt)) {
    const LRESULT startAt = SendMessageW(edit_, EM_POSFROMCHAR, start, 0);
    if (startAt != -1 && GET_X_LPARAM(startAt) == caretAt.x) std::swap(anchor, caret);
  }
  const TSelection model = selection_();
  if (model.Anchor == anchor && model.Caret == caret) return;
  widgets::TWinControl& control = control_;
  Deliver([&control, anchor, caret] { widgets::SelectText(control, anchor, caret); });
}

LRESULT CALLBACK TTextFieldBridge::Subclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, Subclassed, kBridgeId);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  return reinterpret_cast<TTextFieldBridge*>(self)->Message(message, wParam, lParam);
}

LRESULT TTextFieldBridge::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  TFaceCore* face = CurrentFace();
  // What the face or the combo box around the edit does to it is not the user's.
  if (!face || face->Syncing() || ownerWorking_ > 0) return DefSubclassProc(edit_, message, wParam, lParam);
  widgets::TWinControl& control = control_;
  const HWND edit = edit_;
  switch (message) {
    case EM_REPLACESEL: {
      const std::string text = Narrow(reinterpret_cast<const wchar_t*>(lParam));
      Deliver([&control, &text] { widgets::TypeIntoSelection(control, text); });
      return 0;
    }
    case EM_SETSEL: {
      const int length = GetWindowTextLengthW(edit);
      const int anchor = static_cast<int>(wParam) < 0 ? length : static_cast<int>(wParam);
      const int caret = static_cast<int>(lParam) < 0 ? length : static_cast<int>(lParam);
      Deliver([&control, anchor, caret] { widgets::SelectText(control, anchor, caret); });
      return 0;
    }
    case WM_PASTE:
    case WM_CUT:
    case WM_COPY: {
      // As Ctrl+V, Ctrl+X, Ctrl+C (the edit's own menu sends these too): the model pastes
      // and copies through its clipboard (the system's, through the face).
      const char16_t shortcut = message == WM_PASTE ? 0x16 : message == WM_CUT ? 0x18 : 0x03;
      Deliver([&control, shortcut] {
        widgets::Focus(control);
        if (widgets::TForm* form = widgets::GetParentForm(control)) widgets::PressKey(*form, shortcut);
      });
      return 0;
    }
    case WM_CLEAR:
      // As Delete: the selected text goes.
      Deliver([&control] {
        widgets::Focus(control);
        if (widgets::TForm* form = widgets::GetParentForm(control)) widgets::PressKeyDown(*form, VK_DELETE);
      });
      return 0;
    case WM_UNDO:
    case EM_UNDO:
      // The model keeps no undo: the edit's own would show a text the model has not.
      return FALSE;
    case WM_SETFOCUS:
      if (widgets::TForm* form = widgets::GetParentForm(control); form && form->ActiveControl() != &control) {
        Deliver([&control] { widgets::Focus(control); });
      }
      return IsWindow(edit) ? DefSubclassProc(edit, message, wParam, lParam) : 0;
    case WM_KEYDOWN:
    case WM_CHAR: {
      // Typed into this field: the field has the model's focus first (a message sent by
      // another program need not have moved it).
      const std::optional<widgets::TKey> key = message == WM_KEYDOWN ? EditingKey(wParam) : std::nullopt;
      if (message == WM_KEYDOWN ? !key : wParam == '\t') return DefSubclassProc(edit, message, wParam, lParam);
      const widgets::TShiftState shift = ShiftNow();
      const auto unit = static_cast<char16_t>(wParam);
      Deliver([&control, key, shift, unit] {
        widgets::TForm* form = widgets::GetParentForm(control);
        if (!form) return;
        if (form->ActiveControl() != &control) widgets::Focus(control);
        if (key) {
          widgets::PressKeyDown(*form, *key, shift);
        } else {
          widgets::PressKey(*form, unit);
        }
      });
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
      if (message == WM_LBUTTONDOWN) {
        Deliver([&control] { widgets::Click(control); });
      } else {
        Deliver([&control] { control.DblClick(); });
      }
      if (IsWindow(edit)) SelectionMoved();
      return result;
    }
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: {
      const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
      if (message == WM_LBUTTONUP || (wParam & MK_LBUTTON)) SelectionMoved();
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(edit_, message, wParam, lParam);
}

}  // namespace vexa::win32
