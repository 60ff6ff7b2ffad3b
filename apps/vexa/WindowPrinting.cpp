#include "WindowPrinting.h"

#include "Console.h"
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

bool StillOpen(const widgets::TForm* window) {
  const widgets::TScreen& screen = widgets::Screen();
  for (int i = 0; i < screen.FormCount(); ++i) {
    if (screen.Forms(i) == window) return window->Visible();
  }
  return false;
}

}  // namespace

void PrintAndCloseOpenWindows(TConsole& console) {
  std::vector<widgets::TForm*> windows = OpenWindowsNewestFirst();
  std::ostream& out = console.Out();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    out << "== " << widgets::DescribeForm(**window) << "\n" << widgets::Dump(**window);
  }
  out.flush();
  // Closing one window may close or free others (their handlers run).
  for (widgets::TForm* window : windows) {
    if (!StillOpen(window)) continue;
    try {
      widgets::CloseByTitleBar(*window);
    } catch (const widgets::EDriverError&) {
      // No close box: the library's unload frees it.
    }
    widgets::Application().ProcessMessages();
  }
}

}  // namespace vexa::cli
