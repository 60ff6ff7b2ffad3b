/*
 * Keeps one process-wide hook, built on first use, and answers 0 for steps while it is empty.
 */
#include "platform/files/FileSteps.h"

#include <utility>

namespace vexa::files {

namespace {

TFileStepHook& Hook() {
  static TFileStepHook hook;
  return hook;
}

}  // namespace

void SetFileStepHook(TFileStepHook hook) { Hook() = std::move(hook); }

int BeforeFileStep(TFileStep step) { return Hook() ? Hook()(step) : 0; }

}  // namespace vexa::files
