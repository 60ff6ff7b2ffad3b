// How a run of `vexa` ends, and the one error that ends it early.
#pragma once

#include <stdexcept>
#include <string>

namespace vexa::cli {

inline constexpr int kExitOk = 0;       // the command ran (a tool's own message included)
inline constexpr int kExitFailure = 1;  // a document not read or written, a tool's error, a stuck window
inline constexpr int kExitUsage = 2;    // wrong usage: options, ids, actions no window can take

// Ends the run with `ExitStatus`; what() is the message printed after "vexa: ".
class ERunError : public std::runtime_error {
 public:
  ERunError(int exitStatus, const std::string& message) : std::runtime_error(message), ExitStatus(exitStatus) {}
  int ExitStatus;
};

[[noreturn]] inline void UsageError(const std::string& message) { throw ERunError(kExitUsage, message); }

}  // namespace vexa::cli
