// Windows error codes in the errno terms the file layer reports its failures in.
#pragma once

#if defined(_WIN32)

namespace vexa::files {

// The errno that stands for a Windows error code (ERROR_DISK_FULL is ENOSPC); EIO for
// codes without a closer match.
int ErrnoOfWin32Error(unsigned long code);

// ErrnoOfWin32Error of the calling thread's last error.
int ErrnoOfLastError();

}  // namespace vexa::files

#endif
