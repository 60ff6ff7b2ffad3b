// TScriptedAgent: a user agent for tests that plays a queue of steps on modal windows as
// they wait, answers save dialogs from a queue, and records every modal window shown.
//
//   TScriptedAgent agent;
//   agent.Then("TDialogFm", [](TForm& dialog) { PressKey(dialog, 27); });
//   agent.AnswerSave("report");
//   TUserAgentScope scope(agent);
//   ... run the code that opens the windows ...
//
// Each Act() call runs at most one step, the one at the head of the queue, on the modal
// window that is waiting. A step bound to a class name waits for a window of that class
// (the head step blocks the queue); an unbound step takes whatever modal window comes next,
// so bind steps when a progress window may come first. When no step applies, the modal
// loop falls back to timers and then to the unstick policy (by default ClickOkButton).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/UserAgent.h"

namespace vexa::widgets {

// A modal window as it looked when it had just been shown.
struct TShownWindow {
  std::string ClassName;
  std::string Caption;
  std::string Content;  // Dump of the window
};

class TScriptedAgent : public TUserAgent {
 public:
  using TStep = std::function<void(TForm& window)>;

  TScriptedAgent();

  // Queues a step for the next modal window of any class.
  TScriptedAgent& Then(TStep step);
  // Queues a step for the next modal window of the class `className`.
  TScriptedAgent& Then(std::string className, TStep step);
  // Queues the name typed into the next save dialog; nullopt cancels that dialog. Without
  // queued answers save dialogs are cancelled.
  TScriptedAgent& AnswerSave(std::optional<std::string> fileName);
  // What Unstick does; returns whether it did anything.
  void SetUnstickPolicy(std::function<bool(TForm& window)> policy) { unstick_ = std::move(policy); }

  int PendingSteps() const { return static_cast<int>(steps_.size()); }
  int PendingSaveAnswers() const { return static_cast<int>(saveAnswers_.size()); }
  // Every modal window shown while the agent was installed, in order.
  const std::vector<TShownWindow>& ShownWindows() const { return shown_; }

  void ModalShown(TForm& modal) override;
  bool Act(TForm& modal) override;
  bool Unstick(TForm& modal) override;
  std::optional<std::string> SaveFileName(const TSaveDialog& dialog) override;

 private:
  struct TBoundStep {
    std::string ClassName;  // empty: any window
    TStep Step;
  };
  std::deque<TBoundStep> steps_;
  std::deque<std::optional<std::string>> saveAnswers_;
  std::function<bool(TForm&)> unstick_;
  std::vector<TShownWindow> shown_;
};

// Clicks the first visible, enabled button (TButton or TBitBtn, depth first through the
// shown controls) whose ModalResult is mrOk; false when there is none.
bool ClickOkButton(TForm& window);

}  // namespace vexa::widgets
