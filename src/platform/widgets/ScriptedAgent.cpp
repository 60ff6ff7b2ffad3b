/*
 * Stands in for the user by playing back queued steps and save-dialog answers. Modal steps and
 * file names wait in separate queues, each used from the front. A step runs when the modal window
 * matches its class name, and Unstick falls back on a replaceable function that at first clicks an
 * OK button.
 */
#include "platform/widgets/ScriptedAgent.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"

namespace vexa::widgets {

namespace {

TButton* FindOkButton(TWinControl& container) {
  std::vector<TControl*> stack;
  // Pushed in reverse so that the first child is popped first; the search thus runs depth first in
  // child order.
  for (int i = container.ControlCount() - 1; i >= 0; --i) stack.push_back(container.Controls(i));
  while (!stack.empty()) {
    TControl* control = stack.back();
    stack.pop_back();
    // Skipping a control here also skips everything inside it, so a button on an inactive page is
    // not found.
    if (!control->Visible() || !control->IsShownByParent() || !control->Enabled()) continue;
    if (auto* button = dynamic_cast<TButton*>(control); button && button->ModalResult() == mrOk) return button;
    if (auto* inner = dynamic_cast<TWinControl*>(control)) {
      for (int i = inner->ControlCount() - 1; i >= 0; --i) stack.push_back(inner->Controls(i));
    }
  }
  return nullptr;
}

}  // namespace

bool ClickOkButton(TForm& window) {
  TButton* button = FindOkButton(window);
  if (!button) return false;
  Click(*button);
  return true;
}

TScriptedAgent::TScriptedAgent() : unstick_(ClickOkButton) {}

TScriptedAgent& TScriptedAgent::Then(TStep step) { return Then(std::string(), std::move(step)); }

TScriptedAgent& TScriptedAgent::Then(std::string className, TStep step) {
  steps_.push_back({std::move(className), std::move(step)});
  return *this;
}

TScriptedAgent& TScriptedAgent::AnswerSave(std::optional<std::string> fileName) {
  saveAnswers_.push_back(std::move(fileName));
  return *this;
}

void TScriptedAgent::ModalShown(TForm& modal) {
  shown_.push_back({modal.ClassName(), modal.Caption(), Dump(modal)});
}

bool TScriptedAgent::Act(TForm& modal) {
  if (steps_.empty()) return false;
  // An empty class name matches any window. On a mismatch the step stays at the front and holds
  // back those behind it.
  if (!steps_.front().ClassName.empty() && steps_.front().ClassName != modal.ClassName()) return false;
  // Taken off the queue before it runs: the step may open further modal windows.
  const TStep step = std::move(steps_.front().Step);
  steps_.pop_front();
  if (step) step(modal);
  return true;
}

bool TScriptedAgent::Unstick(TForm& modal) { return unstick_ ? unstick_(modal) : false; }

std::optional<std::string> TScriptedAgent::SaveFileName(const TSaveDialog&) {
  // With no answers left, the dialog counts as cancelled.
  if (saveAnswers_.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(saveAnswers_.front());
  saveAnswers_.pop_front();
  return answer;
}

}  // namespace vexa::widgets
