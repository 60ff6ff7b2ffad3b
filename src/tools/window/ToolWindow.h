// What every tool window shares below its own design: the creation step, Escape, and for
// a floating window the close step and the end of the global that names it.
//
// A tool window class derives from TToolWindow<itself, its kind>, keeps the platform's
// parent name (VEXA_CLASS(TGridFm, TForm): translation and settings see a window of the
// form class) and ends its constructor with DesignDone(). Its designed handlers
// FormCreate, FormKeyPress and FormClose are the shared ones below unless it declares its
// own, which then call the shared step first.
#pragma once

#include <functional>

#include "platform/widgets/Form.h"

namespace vexa::ToolWindow {

// Which of the shared handlers a window's design binds.
enum class TKind {
  Modal,     // FormCreate, FormKeyPress
  Floating,  // FormCreate, FormKeyPress, FormClose
  Busy,      // FormCreate only: no key closes a busy window
};

class TToolWindowBase : public widgets::TForm {
 public:
  // The creation step every tool window shares: the tool-window extended style, one more
  // pixel of client height, key preview on.
  void FormCreate(widgets::TObject* Sender);
  // Escape (27) closes the window (a modal one with Cancel).
  void FormKeyPress(widgets::TObject* Sender, char16_t& Key);
  // A floating window is freed when it is closed; the flag that says it is open, if it
  // has one, is cleared.
  void FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action);

  // Called once when the window is destroyed, however that happens (freed after closing,
  // dropped unshown, the library's unload); TFloatingWindow clears the window's global
  // and `formShown` through it.
  void SetWhenDestroyed(std::function<void()> whenDestroyed, bool* formShown);

 protected:
  explicit TToolWindowBase(widgets::TComponent* owner);
  ~TToolWindowBase() override;

 private:
  std::function<void()> whenDestroyed_;
  bool* formShown_ = nullptr;
};

template <class TWindow, TKind kind>
class TToolWindow : public TToolWindowBase {
 protected:
  using TToolWindowBase::TToolWindowBase;

  // The last step of TWindow's constructor: binds the window's events to TWindow's
  // handlers (its own or the shared ones) as its kind says, then fires OnCreate.
  void DesignDone() {
    auto* self = static_cast<TWindow*>(this);
    OnCreate = [self](widgets::TObject* sender) { self->FormCreate(sender); };
    if constexpr (kind != TKind::Busy) {
      OnKeyPress = [self](widgets::TObject* sender, char16_t& key) { self->FormKeyPress(sender, key); };
    }
    if constexpr (kind == TKind::Floating) {
      OnClose = [self](widgets::TObject* sender, widgets::TCloseAction& action) { self->FormClose(sender, action); };
    }
    DoCreate();
  }
};

template <class TWindow>
using TModalToolWindow = TToolWindow<TWindow, TKind::Modal>;
template <class TWindow>
using TFloatingToolWindow = TToolWindow<TWindow, TKind::Floating>;
template <class TWindow>
using TBusyWindow = TToolWindow<TWindow, TKind::Busy>;

}  // namespace vexa::ToolWindow
