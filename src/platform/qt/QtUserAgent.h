// TQtUserAgent: the user agent of the Qt face. A modal window waits on Qt's event loop
// while the person at the screen acts on it; save dialogs ask with Qt's file dialog.
#pragma once

#include "platform/widgets/UserAgent.h"

namespace vexa::qt {

class TFaceCore;

class TQtUserAgent : public widgets::TUserAgent {
 public:
  explicit TQtUserAgent(TFaceCore& face) : face_(face) {}
  // Waits until the window has a result (or is hidden or gone); always true.
  bool Act(widgets::TForm& modal) override;
  // A real user is never unstuck by the program: false.
  bool Unstick(widgets::TForm&) override { return false; }
  // The name chosen in Qt's save dialog, with the dialog's title, file name and filter;
  // nullopt when cancelled.
  std::optional<std::string> SaveFileName(const widgets::TSaveDialog& dialog) override;

 private:
  TFaceCore& face_;
};

}  // namespace vexa::qt
