#include "platform/win32/Win32Face.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/Mirror.h"

namespace vexa::win32 {

TWin32Face::TWin32Face(void* ownerWindow) : core_(std::make_unique<TFaceCore>(static_cast<HWND>(ownerWindow))) {}

TWin32Face::~TWin32Face() = default;

void* TWin32Face::WindowOf(const widgets::TControl& control) const {
  const TMirror* mirror = core_->MirrorOf(control);
  return mirror ? mirror->Window() : nullptr;
}

void TWin32Face::RunWhileWindowsShown() { core_->RunWhileWindowsShown(); }

bool TWin32Face::SaveScreenshot(const widgets::TForm& form, const std::string& path) const {
  return core_->SaveScreenshot(form, path);
}

namespace {

// The host's main window when it has not been named: the command runs on the host's
// thread, from its menu, so the thread's active window belongs to the host.
HWND HostWindowOfThisThread() {
  HWND active = GetActiveWindow();
  return active != nullptr ? GetAncestor(active, GA_ROOTOWNER) : nullptr;
}

// Waits for the library's first window, then makes the face on the thread showing it:
// the face's observer, installed while this one is told, hears the same window next.
class TFirstWindowWatch : public widgets::TChangeObserver {
 public:
  TFirstWindowWatch() { widgets::SetTextMetrics(&metrics_); }
  ~TFirstWindowWatch() override {
    scope_.reset();
    face_.reset();
    widgets::SetTextMetrics(nullptr);
  }

  void Changed(widgets::TComponent& component, const widgets::TChangeNote& note) override {
    if (face_ || note.What != widgets::TChange::Visible) return;
    auto* form = dynamic_cast<widgets::TForm*>(&component);
    if (form && form->Visible()) face_ = std::make_unique<TWin32Face>(hostWindow_ ? hostWindow_ : HostWindowOfThisThread());
  }

  void SetHostWindow(HWND window) {
    hostWindow_ = window;
    if (TFaceCore* face = CurrentFace()) face->SetOwner(window);
  }

  std::unique_ptr<widgets::TChangeObserverScope> scope_ = std::make_unique<widgets::TChangeObserverScope>(*this);

 private:
  TGdiTextMetrics metrics_;  // until the face's own
  HWND hostWindow_ = nullptr;
  std::unique_ptr<TWin32Face> face_;
};

std::unique_ptr<TFirstWindowWatch>& LibraryWatch() {
  static std::unique_ptr<TFirstWindowWatch> watch;
  return watch;
}

}  // namespace

void InstallFaceOnFirstWindow() {
  if (!LibraryWatch()) LibraryWatch() = std::make_unique<TFirstWindowWatch>();
}

void RemoveLibraryFace() { LibraryWatch().reset(); }

void SetHostWindow(void* window) {
  if (LibraryWatch()) LibraryWatch()->SetHostWindow(static_cast<HWND>(window));
}

}  // namespace vexa::win32
