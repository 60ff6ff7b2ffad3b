// An exclusive lock between processes on one file, for the length of a
// read-change-write of it: an advisory lock (flock) on "<file>.lock" beside the file.
//
// The lock file exists only while someone holds it; a holder that dies leaves it
// behind unlocked, and the next holder takes it and removes it. Only writers that take
// this lock wait for each other; readers never need it, since files are replaced whole.
// On Windows the lock is a byte-range lock (LockFileEx) on a lock file that is deleted
// when its last holder closes it.
#pragma once

#include <filesystem>

namespace vexa::files {

class TFileLock {
 public:
  // Waits until the lock on `file` is held, or fails (Error() tells why).
  explicit TFileLock(const std::filesystem::path& file);
  // Releases the lock and removes the lock file.
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // 0 when the lock is held, else the errno that kept it from being taken (a missing
  // or read-only folder).
  int Error() const { return error_; }

 private:
  std::filesystem::path lockFile_;
#if defined(_WIN32)
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
  int error_ = 0;
};

}  // namespace vexa::files
