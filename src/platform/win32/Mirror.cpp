/*
 * Keeps a native window in step with a model control and carries the user's actions back to it.
 * Model changes arrive through Sync and SyncAll, which touch the window under Quietly; window
 * messages arrive through Subclassed and go on to Message. While the face reports Syncing, Message
 * doesn't treat what it receives as the user's doing. Model code run by Deliver may destroy the
 * mirror, so HandOver and KeyMessage ask StillThere before they use it again.
 */
#include "platform/win32/Mirror.h"

#include <windowsx.h>

#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/WinControl.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/PopupMenu.h"

namespace vexa::win32 {

namespace {

const wchar_t kPaneClass[] = L"VexaPane";
const wchar_t kNameProperty[] = L"VexaName";
const wchar_t kClassProperty[] = L"VexaClass";

// Marks `window` with `value` under `property`, as a global atom that a program driving
// the windows reads back; 0 when there is nothing to mark.
ATOM Mark(HWND window, const wchar_t* property, const std::string& value) {
  if (value.empty()) return 0;
  // Global atoms are counted, so windows with the same text share one, and each successful add
  // needs its own GlobalDeleteAtom in the destructor.
  ATOM atom = GlobalAddAtomW(Wide(value).c_str());
  if (atom) SetPropW(window, property, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(atom)));
  return atom;
}

// Whether `mirror` still shows `window` (an action may have closed the window).
bool StillThere(HWND window, const TMirror* mirror) {
  // `mirror` is only compared, not followed, so it may already be destroyed.
  TFaceCore* face = CurrentFace();
  return face && face->MirrorOf(window) == mirror;
}

}  // namespace

TMirror::TMirror(widgets::TControl& control, HWND window)
    : control_(control), window_(window), className_(control.ClassName()) {
  // The mirror's address travels as the subclass's reference data and comes back as `self` in
  // Subclassed.
  SetWindowSubclass(window_, Subclassed, 0, reinterpret_cast<DWORD_PTR>(this));
  name_ = Mark(window_, kNameProperty, control.Name());
  class_ = Mark(window_, kClassProperty, className_);
  if (TFaceCore* face = CurrentFace()) face->byWindow_[window_] = this;
}

TMirror::~TMirror() {
  TFaceCore* face = CurrentFace();
  // Erased first, so the map no longer leads to this mirror while DestroyWindow sends its
  // messages.
  if (face) face->byWindow_.erase(window_);
  // The focus and activation moves of a window going are not the user's.
  auto destroy = [this] {
    // Windows destroys child windows along with their parent, so this one may be gone already.
    if (!IsWindow(window_)) return;
    // Taken off before DestroyWindow, whose messages would otherwise reach a mirror that is being
    // destroyed.
    RemoveWindowSubclass(window_, Subclassed, 0);
    RemovePropW(window_, kNameProperty);
    RemovePropW(window_, kClassProperty);
    DestroyWindow(window_);
  };
  if (face) {
    face->Quietly(destroy);
  } else {
    destroy();
  }
  if (name_) GlobalDeleteAtom(name_);
  if (class_) GlobalDeleteAtom(class_);
}

void TMirror::Quietly(const std::function<void()>& update) {
  if (TFaceCore* face = CurrentFace()) {
    face->Quietly(update);
  } else {
    update();
  }
}

void TMirror::Sync(const widgets::TChangeNote& note) {
  if (!IsWindow(window_)) return;
  Quietly([&] {
    switch (note.What) {
      case widgets::TChange::Bounds: SyncGeometry(); break;
      case widgets::TChange::Visible: SyncVisibility(); break;
      case widgets::TChange::Enabled:
        // Any Index other than -1 leaves the window's own enabled state alone; SyncChange gets the
        // note in both cases.
        if (note.Index == -1) EnableWindow(window_, control_.Enabled());
        SyncChange(note);
        break;
      case widgets::TChange::Font:
        if (TFaceCore* face = CurrentFace()) SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(face->Fonts().Font(control_.Font())), TRUE);
        break;
      default: SyncChange(note); break;
    }
  });
}

void TMirror::SyncAll() {
  if (!IsWindow(window_)) return;
  Quietly([&] {
    if (TFaceCore* face = CurrentFace()) {
      SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(face->Fonts().Font(control_.Font())), FALSE);
    }
    EnableWindow(window_, control_.Enabled());
    SyncGeometry();
    SyncState();
    // Comes last, so a window that appears already has its font, bounds and state.
    SyncVisibility();
  });
}

void TMirror::SyncGeometry() {
  SetWindowPos(window_, nullptr, control_.Left(), control_.Top(), control_.Width(), control_.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TMirror::SyncVisibility() {
  // SW_SHOWNA shows the window without activating it, so a model change doesn't pull the user away
  // from where they are.
  ShowWindow(window_, control_.Visible() && control_.IsShownByParent() ? SW_SHOWNA : SW_HIDE);
}

// Null means no colour of its own: Message then goes on to its usual handling.
HBRUSH TMirror::ControlColor(HDC) { return nullptr; }

void TMirror::HandOver(const std::function<void()>& action, const std::function<void()>& reshow) {
  // Copied because the action may destroy this mirror, and window_ with it.
  const HWND window = window_;
  Deliver(action);
  if (StillThere(window, this)) Quietly(reshow);
}

LRESULT TMirror::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window_, message, wParam, lParam);
}

LRESULT CALLBACK TMirror::Subclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self) {
  // The last message a window gets: the subclass must come off here, and the mirror isn't
  // involved.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, Subclassed, 0);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  return reinterpret_cast<TMirror*>(self)->Message(message, wParam, lParam);
}

LRESULT TMirror::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  TFaceCore* face = CurrentFace();
  if (!face) return Default(message, wParam, lParam);
  // Notifications go to the child's mirror, quiet or not: it decides. Drawing is never
  // the user's.
  switch (message) {
    case WM_COMMAND:
      // lParam is the sending control's window; it is zero for commands from menus and
      // accelerators.
      if (lParam) {
        if (TMirror* child = face->MirrorOf(reinterpret_cast<HWND>(lParam)); child && child != this) {
          // Setting a control from the model can raise the same notification as the user's typing.
          // While syncing it is answered with 0 and the child isn't told.
          if (!face->Syncing()) child->Command(HIWORD(wParam));
          return 0;
        }
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (TMirror* child = face->MirrorOf(header->hwndFrom); child && child != this) {
        return face->Syncing() ? 0 : child->Notify(*header);
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (TMirror* child = face->MirrorOf(reinterpret_cast<HWND>(lParam))) {
        if (HBRUSH brush = child->ControlColor(reinterpret_cast<HDC>(wParam))) return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (TMirror* child = face->MirrorOf(item.hwndItem); child && child->DrawItem(item)) return TRUE;
      break;
    }
    case WM_PAINT:
      if (PaintsItself()) {
        PAINTSTRUCT paint;
        // BeginPaint also marks the area as drawn; without it Windows would keep sending WM_PAINT.
        HDC context = BeginPaint(window_, &paint);
        Paint(context);
        EndPaint(window_, &paint);
        return 0;
      }
      break;
    default:
      break;
  }
  LRESULT result = 0;
  // Drawing is never the user's: a kind draws its own background, quiet or not.
  if (message == WM_ERASEBKGND && Handle(message, wParam, lParam, result)) return result;
  // From here on messages may count as the user's, so during a sync they go straight to the
  // window's own procedure.
  if (face->Syncing()) return Default(message, wParam, lParam);
  if (Handle(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_SETFOCUS: {
      auto* win = dynamic_cast<widgets::TWinControl*>(&control_);
      widgets::TForm* form = win ? widgets::GetParentForm(*win) : nullptr;
      // When the model already has this control as active there is nothing to tell it, which also
      // ends the round trip of a focus move that began in the model.
      if (win && form && form != win && form->ActiveControl() != win && win->CanFocus()) {
        Deliver([win] { widgets::Focus(*win); });
      }
      break;
    }
    case WM_KEYDOWN:
    case WM_CHAR:
      if (KeyMessage(message, wParam, result)) return result;
      break;
    case WM_CONTEXTMENU:
      if (widgets::TPopupMenu* menu = control_.PopupMenu()) {
        // The macros keep the sign: a monitor left of or above the primary one has negative
        // coordinates.
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x == -1 && at.y == -1) {  // from the keyboard: at the control
          at = {0, 0};
          ClientToScreen(window_, &at);
        }
        ShowPopupMenu(*menu, at.x, at.y, window_);
        return 0;
      }
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

// True means the key is dealt with and Message returns `result`; false lets the window's own
// procedure have it.
bool TMirror::KeyMessage(UINT message, WPARAM wParam, LRESULT& result) {
  widgets::TForm* form = widgets::GetParentForm(control_);
  if (!form) return false;
  result = 0;
  const HWND window = window_;
  if (message == WM_KEYDOWN) {
    if (wParam == VK_TAB) {
      // The focus moves as in a dialog; the control that gets it tells the model.
      if (HWND next = GetNextDlgTabItem(GetAncestor(window_, GA_ROOT), window_, GetKeyState(VK_SHIFT) < 0)) SetFocus(next);
      return true;
    }
    const std::optional<widgets::TKey> key = EditingKey(wParam);
    // A letter key ends here and reaches the form later, as the WM_CHAR that follows.
    if (!key) return false;
    const widgets::TShiftState shift = ShiftNow();
    Deliver([form, key, shift] { widgets::PressKeyDown(*form, *key, shift); });
    // The mirror is gone, so the key is reported as dealt with; Message then returns without
    // touching a member.
    if (!StillThere(window, this)) return true;
    // The form has seen the key; the window acts on it too only if WindowUsesKey says so.
    return !WindowUsesKey(wParam);
  }
  // The Tab key-down has already moved the focus, so its character is dropped.
  if (wParam == '\t') return true;
  // One UTF-16 unit for each message: U+1F600 comes as D83D and then DE00, in two calls.
  const auto unit = static_cast<char16_t>(wParam);
  Deliver([form, unit] { widgets::PressKey(*form, unit); });
  if (!StillThere(window, this)) return true;
  return !WindowUsesKey(wParam);
}

HWND MakeChild(const wchar_t* kind, DWORD style, HWND parent, DWORD exStyle) {
  // Created with no size; SyncGeometry gives the window its place.
  return CreateWindowExW(exStyle, kind, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent, nullptr,
                         ThisModule(), nullptr);
}

const wchar_t* PaneClass() { return kPaneClass; }

void RegisterFaceClasses() {
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof(kind);
  // Without this style a double click would arrive as two plain clicks.
  kind.style = CS_DBLCLKS;
  kind.lpfnWndProc = DefWindowProcW;
  kind.hInstance = ThisModule();
  kind.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // A system colour is given as its index plus one, so that index 0 isn't taken for no brush.
  kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  kind.lpszClassName = kPaneClass;
  RegisterClassExW(&kind);  // already there: a second face uses it as it is
}

// Fails while a window of the class still exists, so the panes must be destroyed first.
void UnregisterFaceClasses() { UnregisterClassW(kPaneClass, ThisModule()); }

std::wstring CaptionText(const std::string& caption) { return Wide(caption); }

std::optional<widgets::TKey> EditingKey(WPARAM key) {
  switch (key) {
    case VK_DELETE:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    // The cast needs TKey to number these keys as Windows does.
    case VK_NEXT: return static_cast<widgets::TKey>(key);
    default: return std::nullopt;
  }
}

widgets::TShiftState ShiftNow() {
  widgets::TShiftState shift;
  // A negative value means the key is down. GetKeyState answers for the moment of the message
  // being handled, so a slow handler still sees the shift state that went with the key.
  if (GetKeyState(VK_SHIFT) < 0) shift.Include(widgets::ssShift);
  if (GetKeyState(VK_CONTROL) < 0) shift.Include(widgets::ssCtrl);
  if (GetKeyState(VK_MENU) < 0) shift.Include(widgets::ssAlt);
  return shift;
}



}  // namespace vexa::win32
