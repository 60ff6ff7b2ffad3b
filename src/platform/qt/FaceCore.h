// TFaceCore: the inside of TQtFace. It keeps one mirror per mirrored control, builds the
// mirrors of a window when the window is shown, passes each change notification to the
// control's mirror, runs the model's clock on a Qt timer, and hands the user's actions to
// the model (Deliver). There is one face at a time; mirrors reach it through CurrentFace.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/qt/DesignFont.h"
#include "platform/qt/QtUserAgent.h"
#include "platform/widgets/Changes.h"

namespace vexa::widgets {
class TControl;
class TForm;
}  // namespace vexa::widgets

namespace vexa::qt {

class TMirror;

class TFaceCore : public widgets::TChangeObserver {
 public:
  explicit TFaceCore(bool measureWithDesignFont);
  ~TFaceCore() override;

  void Changed(widgets::TComponent& component, const widgets::TChangeNote& note) override;

  // The mirror of `component`, or null.
  TMirror* MirrorOf(const widgets::TComponent& component) const;
  // Runs one user action on the model (a driver call), then the model's pending messages.
  // A refused action (EDriverError: the model would not let a user do it) changes
  // nothing; any other exception stops every loop of the face and is thrown again by the
  // loop that waits (WaitModal, RunWhileWindowsShown), never across Qt's event handling.
  void Deliver(const std::function<void()>& action);
  // Runs Qt's event loop until the modal window has a modal result, is hidden or is gone.
  void WaitModal(widgets::TForm& form);
  // Runs Qt's event loop while any model window is visible.
  void RunWhileWindowsShown();
  // See TQtFace.
  bool SaveScreenshot(const widgets::TForm& form, const std::string& path) const;
  void SaveScreenshotsIn(const std::string& folder) { screenshotFolder_ = folder; }
  widgets::TUserAgent& UserAgent() { return agent_; }
  // Throws the failure kept by Deliver, once.
  void RethrowFailure();

 private:
  struct TWait {
    widgets::TForm* Form;  // null: the loop of RunWhileWindowsShown
    QEventLoop* Loop;
    bool Gone = false;
  };

  // Makes the mirrors of `control` and everything on it, under `parent` (null: a window).
  void Build(widgets::TControl& control, QWidget* parent);
  // Drops the mirrors of `control` and everything on it.
  void Forget(const widgets::TControl& control);
  void ConnectClipboard();
  void RearmClock();
  void ClockFired();
  // Runs Qt's event loop until the wait for `form` (null: for every window) is done.
  void RunUntilDone(widgets::TForm* form);
  bool Done(const TWait& wait) const;
  void EndFinishedWaits();
  // The window's shot in the screenshot folder, when there is one.
  void RecordScreenshot(const widgets::TForm& form);

  std::unordered_map<const widgets::TComponent*, std::unique_ptr<TMirror>> mirrors_;
  std::vector<TWait*> waits_;
  std::exception_ptr failure_;
  std::string screenshotFolder_;
  QTimer clock_;
  TQtTextMetrics metrics_;
  TQtUserAgent agent_;
  std::function<void(const std::string&)> clipboardObserver_;  // the one before the face's
  std::unique_ptr<widgets::TChangeObserverScope> observing_;
  widgets::TUserAgentScope acting_;
};

// The face that exists, or null.
TFaceCore* CurrentFace();
// CurrentFace()->Deliver(action); without a face the action runs directly.
void Deliver(const std::function<void()>& action);

}  // namespace vexa::qt
