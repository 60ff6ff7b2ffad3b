// TWin32Face: the window layer's windows as real Win32 windows. While a face exists, every
// model window that is shown gets a top-level window with one child window per control
// at the control's pixel geometry (standard and common controls); the windows follow the
// model's change notifications, and what the user does to them goes back to the model
// through the headless driver's functions (Click, SelectItem, PressKey, ...), so tools
// see a real user's events in a real user's order. Modal windows wait in a message loop
// that also runs the host's messages; the model's timers run on Win32 timers; text is
// measured with the design font (8 pt Tahoma at 96 dpi).
//
// Every window of the face carries its control's name as the window property "VexaName"
// (a global atom), so a program driving the windows finds a control by its model name;
// its class name as "VexaClass" (so a window of a model class is found whatever its
// caption); a modal window waiting for its user carries the property "VexaModal".
//
// This header names no Windows type: window handles are passed as void*.
#pragma once

#include <memory>
#include <string>

namespace vexa::widgets {
class TControl;
class TForm;
}  // namespace vexa::widgets

namespace vexa::win32 {

class TFaceCore;

class TWin32Face {
 public:
  // Installs the face on the calling thread: the change observer, the user agent, the
  // screen's size, the system clipboard and the design font's text metrics. Floating
  // windows are owned by `ownerWindow` (the host's main window; null: no owner), so they
  // stay above it. One face at a time.
  explicit TWin32Face(void* ownerWindow = nullptr);
  // Removes all of it again; real windows still open are destroyed.
  ~TWin32Face();
  TWin32Face(const TWin32Face&) = delete;
  TWin32Face& operator=(const TWin32Face&) = delete;

  // The window (HWND) showing `control`, or null while it has none.
  void* WindowOf(const widgets::TControl& control) const;
  // Runs the message loop while any model window is visible. Throws what a tool's event
  // handler threw.
  void RunWhileWindowsShown();
  // Saves the client area of the shown window as a 24-bit BMP file; false when the
  // window has no real window or the file cannot be written.
  bool SaveScreenshot(const widgets::TForm& form, const std::string& path) const;

 private:
  std::unique_ptr<TFaceCore> core_;
};

// The plug-in library's face. At load, the library arranges for a face to be made on
// the first model window shown (on the thread showing it: the host's), with the design
// font's metrics from the start; RemoveLibraryFace at unload takes it away again.
void InstallFaceOnFirstWindow();
void RemoveLibraryFace();
// The host's main window (HWND), owner of the library's windows from now on. Unnamed,
// the face takes the active window of the thread showing the first window, at the root
// of its owners.
void SetHostWindow(void* window);

}  // namespace vexa::win32
