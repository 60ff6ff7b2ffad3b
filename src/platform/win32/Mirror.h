// TMirror: one window showing one model control. The base keeps what every control has
// (geometry, visibility, enabled state, font, name) and hands focus moves and key presses
// to the model; each kind of control adds its own state in a subclass (MirrorKinds.h).
//
// The window is subclassed (SetWindowSubclass): the mirror sees its messages first. The
// notifications a control sends its parent (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*) reach
// the child's mirror, whatever container the child sits on.
#pragma once

#include "platform/win32/Win32.h"

#include <functional>
#include <optional>
#include <string>

#include "platform/widgets/Changes.h"
#include "platform/widgets/Control.h"

namespace vexa::win32 {

class TMirror {
 public:
  TMirror(widgets::TControl& control, HWND window);
  virtual ~TMirror();
  TMirror(const TMirror&) = delete;
  TMirror& operator=(const TMirror&) = delete;

  widgets::TControl& Control() const { return control_; }
  const std::string& ClassName() const { return className_; }
  HWND Window() const { return window_; }
  // Where the windows of the controls on this one go.
  virtual HWND ChildArea() const { return window_; }
  // Whether the window stays under its siblings' (a control the platform draws on its
  // parent), whatever order they were made in.
  virtual bool LiesUnderSiblings() const { return false; }

  void Sync(const widgets::TChangeNote& note);
  void SyncAll();

  // A notification the control sent its parent.
  virtual void Command(int /*code*/) {}
  virtual LRESULT Notify(NMHDR& /*header*/) { return 0; }
  // The text colour and background of a static or button control (WM_CTLCOLOR*).
  virtual HBRUSH ControlColor(HDC context);
  // Draws one item of an owner-drawn control (WM_DRAWITEM); false when it draws none.
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }

 protected:
  virtual void SyncState() {}
  virtual void SyncChange(const widgets::TChangeNote&) { SyncState(); }
  virtual void SyncGeometry();
  virtual void SyncVisibility();
  // The kind's own handling of a message before the common one; true when handled.
  virtual bool Handle(UINT /*message*/, WPARAM, LPARAM, LRESULT& /*result*/) { return false; }
  // Whether the control needs a key itself (Space on a button, arrows in a list) after
  // the model has seen it.
  virtual bool WindowUsesKey(WPARAM /*key*/) const { return false; }
  // A window of the face's own class that the mirror paints (Paint).
  virtual bool PaintsItself() const { return false; }
  virtual void Paint(HDC) {}
  // Hands the user's action to the model, then, when the window is still there, shows
  // the state the model decided on.
  void HandOver(const std::function<void()>& action, const std::function<void()>& reshow);
  // Runs `update` as the face's own change, not the user's.
  void Quietly(const std::function<void()>& update);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Subclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self);
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
  bool KeyMessage(UINT message, WPARAM wParam, LRESULT& result);

  widgets::TControl& control_;
  HWND window_;
  std::string className_;
  ATOM name_ = 0;
  ATOM class_ = 0;
};

// Creates a child window of `kind` ("BUTTON", WC_LISTVIEWW, a class of the face, ...).
HWND MakeChild(const wchar_t* kind, DWORD style, HWND parent, DWORD exStyle = 0);
// The class of the face's own plain windows (panels, pages, bars), painted by mirrors.
const wchar_t* PaneClass();
// Registers the face's classes in this module (once) and unregisters them again.
void RegisterFaceClasses();
void UnregisterFaceClasses();

// The caption as Win32 shows it ("&" marks the shortcut, as in the model).
std::wstring CaptionText(const std::string& caption);
// The keys that type no character but edit or move (Delete, arrows, Home, End, PageUp,
// PageDown) as the model's key codes, which are Win32's; nullopt for any other key.
std::optional<widgets::TKey> EditingKey(WPARAM key);
// Shift, Ctrl and Alt as held now.
widgets::TShiftState ShiftNow();
// The model's colour (0x00BBGGRR) as a COLORREF: the same layout.
inline COLORREF ColorRef(unsigned color) { return static_cast<COLORREF>(color & 0xFFFFFF); }

}  // namespace vexa::win32
