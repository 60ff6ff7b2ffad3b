// The end of a run: what the user sees on the screen is printed, then put away.
#pragma once

namespace vexa::cli {

class TConsole;

// Prints every open window, oldest first, as "== ClassName "Caption"" followed by its
// window dump; then closes each (newest first) by its title-bar close, as the user
// leaving would, and lets the message loop run. A window without a close box stays
// for the library's unload.
void PrintAndCloseOpenWindows(TConsole& console);

}  // namespace vexa::cli
