#include "platform/widgets/Headless.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Screen.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/MenuItems.h"
#include "platform/win32/MirrorKinds.h"

namespace vexa::win32 {

namespace {

// The window, with the main menu's bar above the client area when it has a main menu.
class TFormMirror : public TMirror {
 public:
  explicit TFormMirror(widgets::TForm& form)
      : TMirror(form, CreateWindowExW(0, PaneClass(), L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                      CurrentFace() ? CurrentFace()->Owner() : nullptr, nullptr, ThisModule(),
                                      nullptr)),
        form_(form) {}

  ~TFormMirror() override { EndModal(); }

 protected:
  void SyncState() override {
    SetWindowTextW(Window(), Wide(form_.Caption()).c_str());
    ApplyStyles();
    ShowMenuBar();
    SyncFocus();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    if (note.What == widgets::TChange::Focus) {
      SyncFocus();
    } else if (note.What == widgets::TChange::Text) {
      SetWindowTextW(Window(), Wide(form_.Caption()).c_str());
    } else if (note.What == widgets::TChange::Repaint) {
      ShowMenuBar();
    }
  }

  // The model's Left and Top are the frame's, its client size the window's client area
  // (under the menu bar).
  void SyncGeometry() override {
    RECT frame{0, 0, form_.ClientWidth(), form_.ClientHeight()};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE)), bar_ != nullptr,
                       static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    SetWindowPos(Window(), nullptr, form_.Left(), form_.Top(), width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // A bar too long for one row wraps, and takes more of the height than reckoned.
    RECT client{};
    GetClientRect(Window(), &client);
    if (bar_ && client.bottom != form_.ClientHeight()) {
      height += form_.ClientHeight() - client.bottom;
      SetWindowPos(Window(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
  }

  void SyncVisibility() override {
    const bool shown = form_.Visible();
    if (shown && !IsWindowVisible(Window())) {
      ApplyStyles();  // modal or not, as shown now
      SyncGeometry();
      if (form_.IsModal()) BeginModal();
      ShowWindow(Window(), SW_SHOW);
      SetForegroundWindow(Window());
      SyncFocus();
    } else if (!shown && IsWindowVisible(Window())) {
      EndModal();
      ShowWindow(Window(), SW_HIDE);
    }
  }

  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_CLOSE: {
        widgets::TForm& form = form_;
        if (form.BorderIcons().Contains(widgets::biSystemMenu)) Deliver([&form] { widgets::CloseByTitleBar(form); });
        result = 0;
        return true;
      }
      case WM_EXITSIZEMOVE: {
        RECT at{};
        GetWindowRect(Window(), &at);
        if (at.left != form_.Left() || at.top != form_.Top()) {
          widgets::TForm& form = form_;
          Deliver([&form, at] { widgets::MoveWindow(form, at.left, at.top); });
        }
        return false;
      }
      case WM_COMMAND:
        // From the menu (0) or its shortcut keys (1); a control's goes to its mirror.
        if (lParam != 0 || HIWORD(wParam) > 1) return false;
        Pick(LOWORD(wParam));
        result = 0;
        return true;
      case WM_INITMENU:
      case WM_INITMENUPOPUP:
        // As the bar or one of its lists opens: the items as they are now.
        if (const widgets::TMainMenu* menu = form_.Menu()) {
          if (shown_.Refill(reinterpret_cast<HMENU>(wParam), *menu->Items()) && message == WM_INITMENU) {
            DrawMenuBar(Window());
          }
        }
        result = 0;
        return true;
      case WM_ACTIVATE:
        // Coming back to the window, the user is where the model's focus is.
        if (LOWORD(wParam) != WA_INACTIVE) {
          SyncFocus();
          result = 0;
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  void ApplyStyles() {
    DWORD style = WS_CLIPCHILDREN | (IsWindowVisible(Window()) ? WS_VISIBLE : 0);
    DWORD exStyle = WS_EX_CONTROLPARENT;
    switch (form_.BorderStyle()) {
      case widgets::bsNone: style |= WS_POPUP; break;
      case widgets::bsSingle: style |= WS_CAPTION | WS_BORDER; break;
      case widgets::bsSizeable: style |= WS_CAPTION | WS_THICKFRAME; break;
      case widgets::bsDialog: style |= WS_CAPTION | WS_BORDER; exStyle |= WS_EX_DLGMODALFRAME; break;
      case widgets::bsToolWindow: style |= WS_CAPTION | WS_BORDER; exStyle |= WS_EX_TOOLWINDOW; break;
      case widgets::bsSizeToolWin: style |= WS_CAPTION | WS_THICKFRAME; exStyle |= WS_EX_TOOLWINDOW; break;
    }
    if (form_.BorderStyle() != widgets::bsNone && form_.BorderIcons().Contains(widgets::biSystemMenu)) {
      style |= WS_SYSMENU;
      if (form_.BorderStyle() != widgets::bsDialog) {
        if (form_.BorderIcons().Contains(widgets::biMinimize)) style |= WS_MINIMIZEBOX;
        if (form_.BorderIcons().Contains(widgets::biMaximize)) style |= WS_MAXIMIZEBOX;
      }
    }
    if (form_.ExStyle() & WS_EX_TOOLWINDOW) exStyle |= WS_EX_TOOLWINDOW;
    if (form_.FormStyle() == widgets::fsStayOnTop) exStyle |= WS_EX_TOPMOST;
    SetWindowLongPtrW(Window(), GWL_STYLE, static_cast<LONG_PTR>(style));
    SetWindowLongPtrW(Window(), GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    SetWindowPos(Window(), form_.FormStyle() == widgets::fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }

  // The bar made again from the main menu as it is now (none without a menu); the window
  // keeps its client size.
  void ShowMenuBar() {
    HMENU before = bar_;
    bar_ = nullptr;
    shown_ = {};
    if (widgets::TMainMenu* menu = form_.Menu()) {
      bar_ = CreateMenu();
      shown_.Fill(bar_, *menu->Items());
    }
    if (!bar_ && !before) return;
    ::SetMenu(Window(), bar_);
    if (before) DestroyMenu(before);
    SyncGeometry();
  }

  void Pick(UINT id) {
    const widgets::TMainMenu* menu = form_.Menu();
    if (widgets::TMenuItem* item = menu ? shown_.Picked(id, *menu->Items()) : nullptr) {
      Deliver([item] { widgets::ClickMenuItem(*item); });
    }
  }

  void SyncFocus() {
    widgets::TWinControl* focused = form_.ActiveControl();
    TFaceCore* face = CurrentFace();
    TMirror* mirror = focused && face ? face->MirrorOf(*focused) : nullptr;
    if (mirror && IsWindowVisible(Window()) && GetFocus() != mirror->Window()) SetFocus(mirror->Window());
  }

  // As a dialog box does: every other window of the face and the host's stay disabled
  // while the modal window shows.
  void BeginModal() {
    if (!disabled_.empty()) return;
    TFaceCore* face = CurrentFace();
    auto disable = [this](HWND window) {
      if (window && window != Window() && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        disabled_.push_back(window);
      }
    };
    if (face) disable(face->Owner());
    for (int i = 0; face && i < widgets::Screen().FormCount(); ++i) {
      if (TMirror* other = face->MirrorOf(*widgets::Screen().Forms(i))) disable(other->Window());
    }
    if (disabled_.empty()) disabled_.push_back(nullptr);  // modal all the same
  }

  void EndModal() {
    if (disabled_.empty()) return;
    for (HWND window : disabled_) {
      if (window && IsWindow(window)) EnableWindow(window, TRUE);
    }
    disabled_.clear();
  }

  widgets::TForm& form_;
  std::vector<HWND> disabled_;
  HMENU bar_ = nullptr;  // the window's: destroyed with it
  TShownMenu shown_;
};

}  // namespace

std::unique_ptr<TMirror> MakeFormMirror(widgets::TForm& form) { return std::make_unique<TFormMirror>(form); }

}  // namespace vexa::win32
