// Runs a program of the test's own (the fake drawing host's registration, ...) and
// waits for it, for the host programs that drive the plug-in libraries.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vexa::testing {

// The exit status of `commandLine`, run to its end; nothing when it cannot be started.
std::optional<DWORD> RunAndWait(const std::string& commandLine);

}  // namespace vexa::testing
