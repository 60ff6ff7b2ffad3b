/*
 * Plays the user for a run by feeding one queue of actions to whichever window can take the next
 * one. While a modal window is open its loop calls back through ModalShown, Act and Unstick; once
 * the command has returned, RunRemainingActions drains the rest. Both paths pop from the same
 * queue, so order on the command line is the order of execution. Errors go through Fail, which
 * keeps the first one, and nearly every entry point starts by throwing it again.
 */
#include "CommandLineUser.h"

#include "Console.h"
#include "ControlActions.h"
#include "Selection.h"
#include "UserHands.h"
#include "WindowPrinting.h"
#include "WindowWalk.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ScriptedAgent.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::cli {

namespace {

// The program's message dialog: a TDialogFm without the input dialog's numeric field.
bool IsMessageDialog(const widgets::TForm& window) {
  // Both the message dialog and the input dialog have this class name, so the numeric field is
  // what tells them apart.
  if (window.ClassName() != "TDialogFm") return false;
  return !AnyOwnedComponent(window, [](widgets::TComponent& component) {
    return dynamic_cast<VexaNumericEdit::TVexaNumericEdit*>(&component) != nullptr;
  });
}

// The message on one line, its line breaks written as the window dump writes them.
std::string MessageText(const widgets::TForm& dialog) {
  const auto* label = dynamic_cast<const widgets::TControl*>(widgets::FindComponentDeep(dialog, "Label1"));
  return label ? widgets::OnOneLine(label->Caption()) : std::string();
}

}  // namespace

TCommandLineUser::TCommandLineUser(std::vector<TAction> actions, std::vector<std::string> saveAnswers,
                                   const svg::TSvgFile* file, TConsole& console)
    : actions_(actions.begin(), actions.end()),
      saveAnswers_(saveAnswers.begin(), saveAnswers.end()),
      file_(file),
      console_(console) {}

void TCommandLineUser::RunRemainingActions() {
  ThrowKeptFailure();
  while (!actions_.empty()) {
    const TAction action = actions_.front();
    // The action leaves the queue before it runs, because a modal window it opens takes its own
    // actions from the front of the same queue.
    actions_.pop_front();
    if (action.Kind == TActionKind::Select) {
      try {
        if (!file_) UsageError(action.Describe() + ": there is no document");
        SelectItems(*file_, action.Name);
      } catch (const ERunError& e) {
        Fail(e);
      }
    } else {
      widgets::TForm* target = nullptr;
      // The newest window wins when two of them have a control of that name; --key esc therefore
      // goes to the newest open window.
      for (widgets::TForm* window : OpenWindowsNewestFirst()) {
        if (WindowTakes(*window, action)) {
          target = window;
          break;
        }
      }
      if (!target) {
        Fail(ERunError(kExitUsage, action.Kind == TActionKind::Key
                                       ? action.Describe() + ": no window is open"
                                       : action.Describe() + ": no open window has a control named " + action.Name));
      }
      Perform(*target, action);
    }
    // The host's message loop runs between two actions of its user.
    widgets::Application().ProcessMessages();
    // Raises a failure that was kept while the action or the message loop ran, even if a handler
    // in between caught it.
    ThrowKeptFailure();
    if (printer_) printer_->LookForOpenedWindows();
  }
  UserHands().AfterLastAction();
}

void TCommandLineUser::ModalShown(widgets::TForm& modal) {
  // Entries are not erased when a window closes, and a later window may get the same address, so
  // the count has to start again here.
  confirmations_[&modal] = 0;
  if (IsMessageDialog(modal)) console_.Message(MessageText(modal));
  if (printer_) printer_->LookForOpenedWindows();
}

bool TCommandLineUser::Act(widgets::TForm& modal) {
  ThrowKeptFailure();
  if (HasRunningTimer(modal)) return false;  // the timer closes it
  // WindowTakes is false for --select, so a modal window is confirmed when a --select comes next,
  // and the selection changes only after the command has returned.
  if (!actions_.empty() && WindowTakes(modal, actions_.front())) {
    const TAction action = actions_.front();
    actions_.pop_front();
    // A window that took an action may rightly stay open, so it can be confirmed once more
    // afterwards.
    confirmations_[&modal] = 0;
    Perform(modal, action);
    return true;
  }
  // The person is asked only when the queue is empty and windows are not to be left; a false
  // answer falls through to Confirm.
  if (actions_.empty() && !leaveUnanswered_ && UserHands().LeaveToPerson(modal)) return true;
  Confirm(modal);
  return true;
}

bool TCommandLineUser::Unstick(widgets::TForm& modal) {
  ThrowKeptFailure();
  Confirm(modal);
  return true;
}

std::optional<std::string> TCommandLineUser::SaveFileName(const widgets::TSaveDialog& dialog) {
  if (saveAnswers_.empty()) return UserHands().AskForFileName(dialog);
  std::string answer = std::move(saveAnswers_.front());
  saveAnswers_.pop_front();
  return answer;
}

void TCommandLineUser::Perform(widgets::TForm& window, const TAction& action) {
  try {
    UserHands().Perform(window, action);
  } catch (const ERunError& e) {
    Fail(e);
  }
}

void TCommandLineUser::Confirm(widgets::TForm& modal) {
  const bool leave = leaveUnanswered_ && !IsMessageDialog(modal);
  int& confirmations = confirmations_[&modal];
  // A second confirmation with no action in between means the first did not close the window;
  // failing here keeps the modal loop from going on forever.
  if (confirmations > 0) {
    const char* after = leave ? " stays open after Escape was pressed" : " stays open after its OK button was clicked";
    Fail(ERunError(kExitFailure, widgets::DescribeForm(modal) + after));
  }
  ++confirmations;
  if (leave) {
    try {
      widgets::PressKey(modal, kEscape);
    } catch (const widgets::EDriverError& e) {
      Fail(ERunError(kExitFailure, widgets::DescribeForm(modal) + " cannot be left with Escape: " + e.what()));
    }
    return;
  }
  if (!UserHands().ClickOk(modal)) {
    const std::string why = actions_.empty() ? "no action is left for it"
                                              : "the next action (" + actions_.front().Describe() + ") is not for it";
    Fail(ERunError(kExitFailure,
                   widgets::DescribeForm(modal) + " waits for the user, but it has no OK button and " + why));
  }
}

void TCommandLineUser::Fail(const ERunError& error) {
  // A later error does not replace the first: what is thrown is the kept failure, not necessarily
  // the argument.
  if (!failure_) failure_ = error;
  throw *failure_;
}

void TCommandLineUser::ThrowKeptFailure() const {
  if (failure_) throw *failure_;
}

}  // namespace vexa::cli
