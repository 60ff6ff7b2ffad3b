// A seam in the file layer for tests: every system call that a write, a read of a file
// or a file lock makes is announced first, so a test can make that call fail with an
// error of its choice (a full disk at the fsync) or stop the process right there (a
// crash between two calls).
#pragma once

#include <functional>

namespace vexa::files {

enum class TFileStep {
  OpenLock,    // opening or creating "<file>.lock"
  Lock,        // taking the lock
  Read,        // opening the file to read it
  Create,      // creating the temporary file
  Write,       // one write into it
  Sync,        // flushing it
  Close,       // closing it
  Rename,      // renaming it over the target
  SyncFolder,  // flushing the folder
  Unlock,      // removing the lock file and releasing the lock
};

// Called before each step; 0 lets the step run, any other value fails it with that
// errno (ENOSPC, EACCES) as if the system had said so.
using TFileStepHook = std::function<int(TFileStep step)>;

// Installs the hook for the whole process; an empty one removes it.
void SetFileStepHook(TFileStepHook hook);

// What the hook says about the step: 0 when there is no hook.
int BeforeFileStep(TFileStep step);

}  // namespace vexa::files
