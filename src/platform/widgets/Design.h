// Building a window's designed controls in its constructor.
#pragma once

#include <memory>
#include <string_view>

#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TForm;

// The frame every window of the system is designed with: the caption, a single border,
// centred on the screen and above other windows, and the client area's size. Border icons
// and key preview differ from window to window and stay with each.
void DesignWindow(TForm& window, std::string_view caption, int clientWidth, int clientHeight);

// The creation step every tool window shares: the tool-window extended style (no task-bar
// button), one more pixel of client height so the frame is laid out again with that
// style, and key preview on, so that the window sees Escape before its controls do.
void MakeToolWindow(TForm& window);

// The key handler every tool window shares: Escape (27) closes the window.
void CloseOnEscape(TForm& window, char16_t key);

// A window that one command shows: made without an owner, named by its unit's pointer
// `global` for as long as the command runs, and freed when the command ends.
template <class T>
class TCommandWindow {
 public:
  explicit TCommandWindow(T*& global) : global_(global), window_(std::make_unique<T>(nullptr)) {
    global_ = window_.get();
  }
  ~TCommandWindow() { global_ = nullptr; }
  TCommandWindow(const TCommandWindow&) = delete;
  TCommandWindow& operator=(const TCommandWindow&) = delete;

  T& operator*() const { return *window_; }
  T* operator->() const { return window_.get(); }

 private:
  T*& global_;
  std::unique_ptr<T> window_;
};

// A new control of kind T owned by `owner` (the window, which frees it), named and placed
// on `parent` at left, top with width and height.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, std::string_view name, int left, int top, int width,
         int height) {
  auto* control = new T(owner);
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

}  // namespace vexa::widgets
