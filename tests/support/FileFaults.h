// Faults of the file layer for tests: a step that fails with an errno (a full disk at
// the fsync), and a process that dies between two steps (kill -9 during a save; not on
// Windows, which has no fork).
#pragma once

#include "platform/files/FileSteps.h"

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <utility>

namespace vexa::testing {

// Installs a step hook for as long as it lives.
class TFileStepScope {
 public:
  explicit TFileStepScope(files::TFileStepHook hook) { files::SetFileStepHook(std::move(hook)); }
  ~TFileStepScope() { files::SetFileStepHook(nullptr); }
  TFileStepScope(const TFileStepScope&) = delete;
  TFileStepScope& operator=(const TFileStepScope&) = delete;
};

// Every step of the kind `failing` fails with `error` while it lives.
class TFailingStep : public TFileStepScope {
 public:
  TFailingStep(files::TFileStep failing, int error)
      : TFileStepScope([failing, error](files::TFileStep step) { return step == failing ? error : 0; }) {}
};

#if !defined(_WIN32)
enum class TForkedEnd { DiedAtTheStep, Finished, Threw, Crashed };

// Runs `work` in a child process that dies on the spot, as by kill -9, right before its
// file step number `step` (counted from 1); how the child ended.
inline TForkedEnd RunDyingBeforeStep(int step, const std::function<void()>& work) {
  constexpr int kDied = 41;
  constexpr int kFinished = 42;
  constexpr int kThrew = 43;
  const pid_t child = ::fork();
  if (child == 0) {
    int count = 0;
    files::SetFileStepHook([&count, step](files::TFileStep) {
      if (++count == step) ::_exit(kDied);
      return 0;
    });
    try {
      work();
    } catch (...) {
      ::_exit(kThrew);
    }
    ::_exit(kFinished);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return TForkedEnd::Crashed;
  switch (WEXITSTATUS(status)) {
    case kDied:
      return TForkedEnd::DiedAtTheStep;
    case kFinished:
      return TForkedEnd::Finished;
    case kThrew:
      return TForkedEnd::Threw;
    default:
      return TForkedEnd::Crashed;
  }
}
#endif

}  // namespace vexa::testing
