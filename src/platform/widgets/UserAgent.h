// TUserAgent: whoever acts as the user while a modal window waits, installed on the
// application by the headless driver, a test or the command-line host. Without an agent
// nothing acts on modal windows (they must close themselves, by a timer) and save
// dialogs are cancelled.
#pragma once

#include <optional>
#include <string>

namespace vexa::widgets {

class TForm;
class TSaveDialog;

class TUserAgent {
 public:
  virtual ~TUserAgent() = default;
  // Called once when a modal window has been shown and activated, before its loop runs.
  virtual void ModalShown(TForm&) {}
  // Acts on the modal window (clicks, types, ...); returns whether it did anything.
  virtual bool Act(TForm& modal) = 0;
  // Last resort when neither the agent nor a timer moved anything: try to close the
  // window (e.g. confirm it); returns whether it did anything.
  virtual bool Unstick(TForm& modal) = 0;
  // The file name the user types into a save dialog; nullopt cancels the dialog.
  virtual std::optional<std::string> SaveFileName(const TSaveDialog& dialog) = 0;
};

// Installs an agent for the lifetime of the scope and restores the previous one after.
class TUserAgentScope {
 public:
  explicit TUserAgentScope(TUserAgent& agent);
  ~TUserAgentScope();
  TUserAgentScope(const TUserAgentScope&) = delete;
  TUserAgentScope& operator=(const TUserAgentScope&) = delete;

 private:
  TUserAgent* previous_;
};

}  // namespace vexa::widgets
