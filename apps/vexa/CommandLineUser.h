// TCommandLineUser: the user that `vexa` plays. It holds the actions of the command line
// and hands each to the window that should take it:
//
// - A modal window takes the actions that follow as long as they name one of its
//   controls (or are --key esc), until one of them closes it. When the next action is
//   not for it, it is confirmed with its button whose modal result is OK; a window with
//   no such button fails the run (exit status 1, the window named), and so does one that
//   stays open after it was confirmed. A modal window with a running timer of its own
//   (a progress or busy window) is left to its timer.
// - Message dialogs (TDialogFm without a numeric field) are printed as "message: TEXT"
//   when they appear, then follow the same rules.
// - After the command has returned, RunRemainingActions hands the rest to the open
//   windows, the newest first that has the named control; --select changes the
//   document's selection in between. An action that no window can take is a usage error.
// - Save dialogs get the --save-as names in order; without one left they are cancelled.
// - With LeaveUnansweredWindows (--controls), a modal window that no action is left for
//   is left with Escape instead, so that nothing is done; a message dialog is still
//   confirmed.
// - With WatchWindows, the printer looks for new windows when a modal window has opened
//   and after each action.
//
// - The actions are done, and OK buttons clicked, by the installed hands (UserHands.h):
//   the headless driver's, or those of `vexa --gui`, which may leave a modal window that
//   no action is left for, a save dialog without a --save-as answer, and the windows
//   after the last action to the person at the screen.
//
// The first error of a run (a usage error, a stuck window) is kept: it is thrown out of
// the modal window it happened in and again out of every modal window after it, so that
// a tool that catches errors cannot carry on with a half-answered window.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Options.h"
#include "RunError.h"
#include "platform/widgets/UserAgent.h"

namespace vexa::svg {
class TSvgFile;
}

namespace vexa::cli {

class TConsole;
class TWindowPrinter;

class TCommandLineUser : public widgets::TUserAgent {
 public:
  // `file` is the document --select acts on; null when there is none (tests).
  TCommandLineUser(std::vector<TAction> actions, std::vector<std::string> saveAnswers, const svg::TSvgFile* file,
                   TConsole& console);

  // Hands every action still waiting to the open windows, in order, letting the message
  // loop run after each. Raises ERunError for an action no window can take, for a value
  // a control cannot take, and again for a failure already kept.
  void RunRemainingActions();

  void LeaveUnansweredWindows() { leaveUnanswered_ = true; }
  void WatchWindows(TWindowPrinter& printer) { printer_ = &printer; }

  // The first failure of the run; empty while there is none.
  const std::optional<ERunError>& Failure() const { return failure_; }
  int PendingActions() const { return static_cast<int>(actions_.size()); }

  void ModalShown(widgets::TForm& modal) override;
  bool Act(widgets::TForm& modal) override;
  bool Unstick(widgets::TForm& modal) override;
  std::optional<std::string> SaveFileName(const widgets::TSaveDialog& dialog) override;

 private:
  // Performs `action` on `window`; a usage error is kept as the run's failure.
  void Perform(widgets::TForm& window, const TAction& action);
  // Clicks the OK button of a modal window that no action is left for, or presses
  // Escape on it when unanswered windows are left.
  void Confirm(widgets::TForm& modal);
  [[noreturn]] void Fail(const ERunError& error);
  void ThrowKeptFailure() const;

  std::deque<TAction> actions_;
  std::deque<std::string> saveAnswers_;
  const svg::TSvgFile* file_;
  TConsole& console_;
  // Confirmations of each modal window since it was shown or last took an action.
  std::map<const widgets::TForm*, int> confirmations_;
  std::optional<ERunError> failure_;
  bool leaveUnanswered_ = false;
  TWindowPrinter* printer_ = nullptr;
};

}  // namespace vexa::cli
