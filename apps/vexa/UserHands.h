// TUserHands: how the command-line user's actions reach the windows. By default through
// the headless driver, on the model itself; `vexa --gui` installs hands that work the
// real windows instead and that can leave the windows to the person at the screen.
#pragma once

#include <optional>
#include <string>

namespace vexa::widgets {
class TForm;
class TSaveDialog;
}  // namespace vexa::widgets

namespace vexa::cli {

struct TAction;

class TUserHands {
 public:
  virtual ~TUserHands() = default;
  // Does the action on the window (see ControlActions.h: the same refusals).
  virtual void Perform(widgets::TForm& window, const TAction& action);
  // Clicks the modal window's OK button; false when it has none.
  virtual bool ClickOk(widgets::TForm& modal);
  // A modal window that no action is left for: true when a person has answered it
  // instead of the program confirming it.
  virtual bool LeaveToPerson(widgets::TForm&) { return false; }
  // A save dialog that no --save-as answer is left for: the name a person chose, or
  // nullopt (the dialog is cancelled).
  virtual std::optional<std::string> AskForFileName(const widgets::TSaveDialog&) { return std::nullopt; }
  // Called when every action has been done: a person may go on using the windows, and
  // this returns once they are closed.
  virtual void AfterLastAction() {}
};

// The hands installed now: the driver's unless a scope has put others in.
TUserHands& UserHands();

class TUserHandsScope {
 public:
  explicit TUserHandsScope(TUserHands& hands);
  ~TUserHandsScope();
  TUserHandsScope(const TUserHandsScope&) = delete;
  TUserHandsScope& operator=(const TUserHandsScope&) = delete;

 private:
  TUserHands* previous_;
};

}  // namespace vexa::cli
