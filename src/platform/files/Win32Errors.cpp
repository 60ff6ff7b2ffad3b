/*
 * Translates Windows error codes into errno values, so that callers can compare and word failures
 * the same way on both platforms. Several codes share one errno, so the original code cannot be
 * recovered from the result.
 */
#include "platform/files/Win32Errors.h"

#if defined(_WIN32)
#include <windows.h>

#include <cerrno>

namespace vexa::files {

int ErrnoOfWin32Error(unsigned long code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
      return EINVAL;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

// Has to run directly after the failed call, before another Windows call replaces the last error.
int ErrnoOfLastError() { return ErrnoOfWin32Error(GetLastError()); }

}  // namespace vexa::files

#endif
