// TFaceCore: the inside of TWin32Face. It keeps one mirror per mirrored control, builds
// the mirrors of a window when the window is shown, passes each change notification to
// the control's mirror, runs the model's clock on a timer of a message-only window, and
// hands the user's actions to the model (Deliver). There is one face at a time; mirrors
// reach it through CurrentFace.
#pragma once

#include "platform/win32/Win32.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/widgets/Changes.h"
#include "platform/widgets/UserAgent.h"
#include "platform/win32/DesignFont.h"

namespace vexa::widgets {
class TControl;
class TForm;
}  // namespace vexa::widgets

namespace vexa::win32 {

class TMirror;
class TFaceCore;

// Modal windows wait in the face's message loop; save dialogs ask with the system's.
class TWin32UserAgent : public widgets::TUserAgent {
 public:
  explicit TWin32UserAgent(TFaceCore& face) : face_(face) {}
  bool Act(widgets::TForm& modal) override;
  // A real user is never unstuck by the program.
  bool Unstick(widgets::TForm&) override { return false; }
  std::optional<std::string> SaveFileName(const widgets::TSaveDialog& dialog) override;

 private:
  TFaceCore& face_;
};

class TFaceCore : public widgets::TChangeObserver {
 public:
  explicit TFaceCore(HWND owner);
  ~TFaceCore() override;

  void Changed(widgets::TComponent& component, const widgets::TChangeNote& note) override;

  TMirror* MirrorOf(const widgets::TComponent& component) const;
  // The mirror whose window is `window`, or null.
  TMirror* MirrorOf(HWND window) const;
  HWND Owner() const { return owner_; }
  void SetOwner(HWND owner) { owner_ = owner; }
  HINSTANCE Instance() const { return instance_; }
  const TDesignFonts& Fonts() const { return fonts_; }
  // While the face brings windows up to date, their messages are not the user's.
  bool Syncing() const { return syncing_ > 0; }
  template <class Update>
  void Quietly(Update&& update) {
    ++syncing_;
    try {
      update();
    } catch (...) {
      --syncing_;
      throw;
    }
    --syncing_;
  }

  // Runs one user action on the model (a driver call), then the model's pending
  // messages. A refused action (EDriverError) changes nothing; any other exception stops
  // every loop of the face and is thrown again by the loop that waits.
  void Deliver(const std::function<void()>& action);
  void WaitModal(widgets::TForm& form);
  void RunWhileWindowsShown();
  bool SaveScreenshot(const widgets::TForm& form, const std::string& path) const;
  void RethrowFailure();
  widgets::TUserAgent& UserAgent() { return agent_; }

 private:
  struct TWait {
    widgets::TForm* Form;  // null: while any window is shown
    bool Gone = false;
  };

  void Build(widgets::TControl& control, HWND parent);
  void Forget(const widgets::TControl& control);
  // Puts the windows of `control`'s siblings that lie under the others back under them:
  // a window made later goes under those made before it.
  void LowerSiblingsUnder(const widgets::TControl& control);
  void RunUntilDone(widgets::TForm* form);
  bool Done(const TWait& wait) const;
  void RearmClock();
  void ClockFired();
  void ConnectClipboard();
  // Runs the thread's waiting messages, as a long command's ProcessMessages asks: the
  // windows repaint and the user's clicks (a "Cancel") reach the model meanwhile.
  void PumpMessages();
  static LRESULT CALLBACK ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HINSTANCE instance_;
  HWND owner_;
  HWND clock_ = nullptr;
  int syncing_ = 0;
  bool pumping_ = false;
  bool settling_ = false;  // Deliver's own ProcessMessages after a user's action
  std::unordered_map<const widgets::TComponent*, std::unique_ptr<TMirror>> mirrors_;
  std::unordered_map<HWND, TMirror*> byWindow_;
  std::vector<TWait*> waits_;
  std::exception_ptr failure_;
  TDesignFonts fonts_;
  TGdiTextMetrics metrics_;
  TWin32UserAgent agent_;
  std::function<void(const std::string&)> clipboardObserver_;
  std::function<void()> processObserver_;
  std::unique_ptr<widgets::TChangeObserverScope> observing_;
  widgets::TUserAgentScope acting_;

  friend class TMirror;
};

TFaceCore* CurrentFace();
// CurrentFace()->Deliver(action); without a face the action runs directly.
void Deliver(const std::function<void()>& action);

// The module (DLL or program) this code is linked into: its windows' classes are
// registered there.
HINSTANCE ThisModule();
// UTF-16 and back, for the Win32 calls.
std::wstring Wide(std::string_view utf8);
std::string Narrow(const wchar_t* utf16, int length = -1);

}  // namespace vexa::win32
