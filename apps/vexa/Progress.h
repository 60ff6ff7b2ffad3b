// The progress line: long work (the collector reading a large selection) lets the
// message loop run after every item, so each ProcessMessages looks at the active window
// and shows how far its progress bar has come.
#pragma once

namespace vexa::cli {

class TConsole;

// Shows the progress bar of the active window in the console's progress line
// ("collecting 40%" for the collector's window, "working 40%" for any other), or rubs
// the line out when the active window has no visible progress bar.
void ShowProgressOfActiveWindow(TConsole& console);

}  // namespace vexa::cli
