// The one lifetime of the floating tool windows (length, area, cost report, align and
// distribute, set size, master-shape replacement): made without an owner by the command,
// named by the unit's global, shown modelessly and freed when closed (FreeOnClose) or
// when the library unloads; a window the command does not show is destroyed with its
// holder. However it goes, the global is cleared when the window it names is destroyed,
// and so is the unit's FormShown flag for the windows that exist at most once.
#pragma once

#include <memory>

#include "tools/window/ToolWindow.h"
#include "ui/TranslateForm.h"

namespace vexa::FloatingWindow {

template <class TWindow>
class TFloatingWindow {
 public:
  // A new window named by `global`; with `formShown`, that flag is set until the window
  // is closed or destroyed.
  explicit TFloatingWindow(TWindow*& global, bool* formShown = nullptr) : window_(std::make_unique<TWindow>(nullptr)) {
    TWindow* const self = window_.get();
    global = self;
    if (formShown != nullptr) *formShown = true;
    self->SetWhenDestroyed(
        [&global, formShown, self] {
          if (global != self) return;
          global = nullptr;
          if (formShown != nullptr) *formShown = false;
        },
        formShown);
  }
  TFloatingWindow(const TFloatingWindow&) = delete;
  TFloatingWindow& operator=(const TFloatingWindow&) = delete;

  TWindow& operator*() const { return *window_; }
  TWindow* operator->() const { return window_.get(); }

  // Shows the window modelessly and leaves it to the message loop.
  void Show() { window_.release()->Show(); }

 private:
  std::unique_ptr<TWindow> window_;
};

// Opens a window that exists at most once: nothing while `formShown` is set; otherwise a
// new window, translated, prepared by `prepare` (settings, unit handlers) and shown.
template <class TWindow, class Prepare>
void OpenSingleWindow(TWindow*& global, bool& formShown, Prepare&& prepare) {
  if (formShown) return;
  TFloatingWindow<TWindow> window(global, &formShown);
  TranslateForm::LanguageObject(&*window);
  prepare(*window);
  window.Show();
}

}  // namespace vexa::FloatingWindow
