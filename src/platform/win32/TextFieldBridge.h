// TTextFieldBridge: an EDIT window showing a model text field (an edit, or the text of an
// editable combo box). The model edits: typed characters, editing keys and the messages
// that replace or select text (EM_REPLACESEL, EM_SETSEL, WM_PASTE, WM_CUT, WM_CLEAR: a
// program driving the windows, or the edit's own menu, sends them) go to the model, and
// the edit shows the text, caret and selection the model then has. The mouse is the
// edit's: a click places the caret, a drag or a double-click selects, and that selection
// goes to the model (SelectText), so what is typed next replaces what the user sees.
#pragma once

#include <functional>

#include "platform/win32/Win32.h"

namespace vexa::widgets {
class TWinControl;
}

namespace vexa::win32 {

class TTextFieldBridge {
 public:
  struct TSelection {
    int Anchor = 0;
    int Caret = 0;
  };

  TTextFieldBridge(HWND edit, widgets::TWinControl& control, std::function<TSelection()> selection);
  ~TTextFieldBridge();
  TTextFieldBridge(const TTextFieldBridge&) = delete;
  TTextFieldBridge& operator=(const TTextFieldBridge&) = delete;

  // Shows the model's text, caret and selection.
  void Show();
  // Runs `work` of the window around the edit (a combo box selecting an item puts its
  // text in and selects it): what it sends the edit is not the user's.
  template <class Work>
  void OwnerWorks(Work&& work) {
    ++ownerWorking_;
    work();
    --ownerWorking_;
  }

 private:
  static LRESULT CALLBACK Subclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self);
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
  // Tells the model the selection the mouse made.
  void SelectionMoved();

  HWND edit_;
  widgets::TWinControl& control_;
  std::function<TSelection()> selection_;
  int ownerWorking_ = 0;
};

}  // namespace vexa::win32
