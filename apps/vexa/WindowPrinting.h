// The windows a run prints. By default, at the end, every window still open, as
// "== ClassName "Caption"" followed by its window dump. With `AtOpening` (--show) also
// each window as soon as it opens, before any action reaches it. With `Controls`
// (--controls) each window's control listing (ControlListing.h) as it opens, and nothing
// at the end, where the windows are not closed either. With --json the windows go into the console's record instead. Windows
// left to their own timer (progress windows) are not printed as they open.
#pragma once

#include "platform/widgets/Component.h"

#include <vector>

namespace vexa::widgets {
class TForm;
}

namespace vexa::cli {

class TConsole;

struct TWindowPrinting {
  bool AtOpening = false;
  bool Controls = false;
};

class TWindowPrinter {
 public:
  TWindowPrinter(TConsole& console, TWindowPrinting printing);
  TWindowPrinter(const TWindowPrinter&) = delete;
  TWindowPrinter& operator=(const TWindowPrinter&) = delete;

  // Prints the windows that have opened since the last look, oldest first; called when a
  // modal window has opened, after the command returned and after each action.
  void LookForOpenedWindows();

  // The end: prints the open windows (oldest first), then closes each (newest first) by
  // its title-bar close, as the user leaving would, and lets the message loop run. A
  // window without a close box stays for the library's unload, and so does every window
  // with `Controls`, which acts on nothing.
  void PrintAndCloseOpenWindows();

 private:
  // The windows open at the last look; a freed one leaves the list by itself.
  class TOpenWindows : public widgets::TComponent {
   public:
    TOpenWindows() : widgets::TComponent(nullptr) {}
    ~TOpenWindows() override;
    bool Has(const widgets::TForm* window) const;
    void Replace(const std::vector<widgets::TForm*>& windows);

   protected:
    void Notification(widgets::TComponent* component, widgets::TOperation operation) override;

   private:
    std::vector<widgets::TForm*> windows_;
  };

  void Print(const widgets::TForm& window, const char* when);

  TConsole& console_;
  TWindowPrinting printing_;
  TOpenWindows seen_;
};

// The end of a default run (no --show, no --controls).
void PrintAndCloseOpenWindows(TConsole& console);

}  // namespace vexa::cli
