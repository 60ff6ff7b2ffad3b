// The version numbers of the plug-in library, read back by the about window from the
// library file (GetFileVersion). Compiled into the two shared libraries and into the
// programs that carry the library (vexa, vexa-gui); on Windows the version resource
// carries the numbers instead. The build passes the project's
// version as VEXA_VERSION_MAJOR, _MINOR, _RELEASE and _BUILD.
#include "tools/about/ElfVersionNote.h"

#ifndef VEXA_VERSION_MAJOR
#define VEXA_VERSION_MAJOR 1
#endif
#ifndef VEXA_VERSION_MINOR
#define VEXA_VERSION_MINOR 0
#endif
#ifndef VEXA_VERSION_RELEASE
#define VEXA_VERSION_RELEASE 0
#endif
#ifndef VEXA_VERSION_BUILD
#define VEXA_VERSION_BUILD 0
#endif

#if !defined(_WIN32)
namespace {
VEXA_VERSION_NOTE(VEXA_VERSION_MAJOR, VEXA_VERSION_MINOR, VEXA_VERSION_RELEASE, VEXA_VERSION_BUILD);
}  // namespace
#endif
