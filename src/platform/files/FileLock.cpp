#include "platform/files/FileLock.h"

#include <cerrno>

#include "platform/files/FileSteps.h"

#if defined(_WIN32)
#include <windows.h>

#include "platform/files/Win32Errors.h"

namespace vexa::files {

namespace {

// A lock file that its last holder has closed is being deleted: opening it fails with
// "access denied" for that moment.
constexpr int kOpenAttempts = 200;
constexpr DWORD kOpenRetryMilliseconds = 5;

HANDLE OpenLockFile(const std::filesystem::path& path) {
  for (int attempt = 1;; ++attempt) {
    // Deleted when the last handle to it closes, also when its holder dies.
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_ACCESS_DENIED || attempt == kOpenAttempts) {
      return handle;
    }
    ::Sleep(kOpenRetryMilliseconds);
  }
}

}  // namespace

TFileLock::TFileLock(const std::filesystem::path& file) : lockFile_(file) {
  lockFile_ += ".lock";
  if ((error_ = BeforeFileStep(TFileStep::OpenLock)) != 0) return;
  const HANDLE handle = OpenLockFile(lockFile_);
  if (handle == INVALID_HANDLE_VALUE) {
    error_ = ErrnoOfLastError();
    return;
  }
  OVERLAPPED whole{};
  if ((error_ = BeforeFileStep(TFileStep::Lock)) == 0 &&
      !::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    error_ = ErrnoOfLastError();
  }
  if (error_ != 0) {
    ::CloseHandle(handle);
    return;
  }
  handle_ = handle;
}

TFileLock::~TFileLock() {
  if (handle_ == nullptr) return;
  BeforeFileStep(TFileStep::Unlock);
  // Closing releases the lock; the last handle's close removes the file.
  ::CloseHandle(static_cast<HANDLE>(handle_));
}

}  // namespace vexa::files

#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::files {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the open lock file is still the one at `path`: a holder removes it when it
// lets go, and whoever was waiting on it then holds a lock that no longer counts.
bool StillLinked(int fd, const std::filesystem::path& path) {
  struct stat held {};
  struct stat linked {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &linked) == 0 && SameFile(held, linked);
}

}  // namespace

TFileLock::TFileLock(const std::filesystem::path& file) : lockFile_(file) {
  lockFile_ += ".lock";
  for (;;) {
    if ((error_ = BeforeFileStep(TFileStep::OpenLock)) != 0) return;
    const int fd = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      error_ = errno;
      return;
    }
    error_ = BeforeFileStep(TFileStep::Lock);
    while (error_ == 0 && ::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) error_ = errno;
    }
    if (error_ != 0) {
      ::close(fd);
      return;
    }
    if (StillLinked(fd, lockFile_)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

TFileLock::~TFileLock() {
  if (fd_ < 0) return;
  BeforeFileStep(TFileStep::Unlock);
  // Removed before it is released, so that a waiter never takes a lock file that is
  // about to disappear.
  ::unlink(lockFile_.c_str());
  ::close(fd_);
}

}  // namespace vexa::files

#endif
