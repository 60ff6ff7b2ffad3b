// TQtFace: the window layer's windows as real Qt widgets. While a face exists, every model
// window that is shown gets a real window with one widget per control at the control's
// pixel geometry; the widgets follow the model's change notifications, and what the user
// does to them goes back to the model through the headless driver's functions (Click,
// SelectItem, PressKey, ...), so tools see a real user's events in a real user's order.
// Modal windows wait on Qt's event loop through the face's user agent; the model's timers
// run on Qt timers. Text is measured with the design font (see DesignFont.h).
//
// This header names no Qt type but QWidget, so programs that start a face need no Qt
// header; a QApplication must exist before the face is made (MakeQtApplication).
#pragma once

#include <memory>
#include <string>

class QApplication;
class QWidget;

namespace vexa::widgets {
class TControl;
class TForm;
class TUserAgent;
}  // namespace vexa::widgets

namespace vexa::qt {

class TFaceCore;

// A QApplication for the face. With `offscreen` the windows are drawn into memory only
// (no display needed): the platform plug-in is set to "offscreen" before Qt starts.
std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv, bool offscreen);

// The same for programs without Qt headers: Qt runs while the object lives. Qt's own
// notices (a missing runtime folder, raise() not supported offscreen) are dropped, as the
// program's output is its own; critical and fatal ones are still written.
class TQtApplication {
 public:
  TQtApplication(int& argc, char** argv, bool offscreen);
  ~TQtApplication();
  TQtApplication(const TQtApplication&) = delete;
  TQtApplication& operator=(const TQtApplication&) = delete;

 private:
  std::unique_ptr<QApplication> application_;
};

class TQtFace {
 public:
  // Installs the face: the change observer, the user agent, the screen's size and the
  // system clipboard (in front of the clipboard observer installed before, which keeps
  // hearing what is copied), and, with `measureWithDesignFont`, the design font's text
  // metrics (without, labels keep the sizes of a headless run). One face at a time.
  explicit TQtFace(bool measureWithDesignFont = true);
  // Removes all of it again; real windows still open are closed.
  ~TQtFace();
  TQtFace(const TQtFace&) = delete;
  TQtFace& operator=(const TQtFace&) = delete;

  // The widget showing `control`, or null while it has none (its window not shown yet).
  QWidget* WidgetOf(const widgets::TControl& control) const;
  // Runs Qt's event loop while any model window is visible. Throws what a tool's event
  // handler threw.
  void RunWhileWindowsShown();
  // The face's own user agent, installed while the face exists: modal windows wait for
  // the person at the screen, save dialogs ask with Qt's file dialog. For a program's
  // agent of its own that hands windows over to the person.
  widgets::TUserAgent& UserAgent();
  // What a tool's event handler threw while a widget's event was handed to the model
  // (widget events keep it until a loop of the face ends), thrown now; nothing when
  // there is none. For programs that send Qt events themselves and wait for no loop.
  void ThrowHandedOverFailure();
  // Saves the client area of the window, with the menu bar above it when it has one, as a
  // PNG file; false when the window has no real window or the file cannot be written.
  bool SaveScreenshot(const widgets::TForm& form, const std::string& path) const;
  // From now on every window is saved as `folder`/<ClassName>.png when it is shown and
  // again, over it, when it is hidden or destroyed (so the file shows the window as the
  // user left it). An empty folder stops it; files that cannot be written are skipped.
  void SaveScreenshotsIn(const std::string& folder);

 private:
  std::unique_ptr<TFaceCore> core_;
};

}  // namespace vexa::qt
