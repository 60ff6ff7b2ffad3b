/*
 * Prints a run's windows as they open and at its end, as dumps, control listings or entries in the
 * JSON record. Each look compares the windows open now with those of the previous look, prints the
 * new ones and then remembers the current set. That set and the closing loop both hold plain
 * pointers to windows that handlers may free, so one relies on free notifications and the other
 * checks the screen's list before each use.
 */
#include "WindowPrinting.h"

#include "Console.h"
#include "ControlListing.h"
#include "WindowDescription.h"
#include "WindowWalk.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Screen.h"

#include <algorithm>
#include <ostream>

namespace vexa::cli {

namespace {

// The pointer may be to a freed window, so it is only compared until the screen's own list
// confirms it.
bool StillOpen(const widgets::TForm* window) {
  const widgets::TScreen& screen = widgets::Screen();
  for (int i = 0; i < screen.FormCount(); ++i) {
    if (screen.Forms(i) == window) return window->Visible();
  }
  return false;
}

}  // namespace

TWindowPrinter::TOpenWindows::~TOpenWindows() {
  // Windows may outlive this list and must not notify it once it is gone.
  for (widgets::TForm* window : windows_) RemoveFreeNotification(window);
}

bool TWindowPrinter::TOpenWindows::Has(const widgets::TForm* window) const {
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void TWindowPrinter::TOpenWindows::Replace(const std::vector<widgets::TForm*>& windows) {
  // Registrations follow the list exactly: the old windows are released before the new ones are
  // registered, including those in both.
  for (widgets::TForm* window : windows_) RemoveFreeNotification(window);
  windows_ = windows;
  for (widgets::TForm* window : windows_) FreeNotification(window);
}

void TWindowPrinter::TOpenWindows::Notification(widgets::TComponent* component, widgets::TOperation operation) {
  // Compares as component pointers, so the component being removed needs no cast to a form.
  if (operation == widgets::opRemove) std::erase(windows_, component);
}

TWindowPrinter::TWindowPrinter(TConsole& console, TWindowPrinting printing) : console_(console), printing_(printing) {}

void TWindowPrinter::LookForOpenedWindows() {
  if (!printing_.AtOpening && !printing_.Controls) return;
  const std::vector<widgets::TForm*> open = OpenWindowsNewestFirst();
  for (auto window = open.rbegin(); window != open.rend(); ++window) {
    if (!seen_.Has(*window) && !HasRunningTimer(**window)) Print(**window, "opened");
  }
  // Windows skipped for their timer are remembered too, so they are not printed later when the
  // timer stops. One that closes and is open again at a later look counts as new.
  seen_.Replace(open);
}

void TWindowPrinter::PrintAndCloseOpenWindows() {
  // Listed as they opened, and not closed: a window may save its settings as it closes.
  if (printing_.Controls) return;
  std::vector<widgets::TForm*> windows = OpenWindowsNewestFirst();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) Print(**window, "end");
  // The dumps are written out before any close handler runs.
  console_.Out().flush();
  // Closing one window may close or free others (their handlers run).
  for (widgets::TForm* window : windows) {
    if (!StillOpen(window)) continue;
    try {
      widgets::CloseByTitleBar(*window);
    } catch (const widgets::EDriverError&) {
      // No close box: the library's unload frees it.
    }
    // Lets work queued by this close finish before the next window is checked.
    widgets::Application().ProcessMessages();
  }
}

void TWindowPrinter::Print(const widgets::TForm& window, const char* when) {
  // The record comes before the other forms: with it nothing is written to the output here, and
  // `when` is used only in this case.
  if (TRunRecord* record = console_.JsonRecord()) {
    record->Windows.push_back({when, DescribeWindow(window)});
  } else if (printing_.Controls) {
    console_.Out() << ListControls(DescribeWindow(window));
  } else {
    console_.Out() << "== " << widgets::DescribeForm(window) << "\n" << widgets::Dump(window);
  }
}

void PrintAndCloseOpenWindows(TConsole& console) { TWindowPrinter(console, {}).PrintAndCloseOpenWindows(); }

}  // namespace vexa::cli
