// One run of `vexa`: open the document, run the command as the host would, answer its
// windows as the user, print what is left on the screen, save, and put everything away.
#pragma once

namespace vexa::cli {

class TConsole;
struct TOptions;

// Returns the exit status (see RunError.h); every error is written to the console.
int Run(const TOptions& options, TConsole& console);

}  // namespace vexa::cli
