// Load and unload steps of the plug-in library: they run when the host module loads
// and unloads it, or exits with it loaded.
#include "entry/LibraryLifecycle.h"

#if defined(_WIN32)
#include "platform/win32/Win32Face.h"

#include <windows.h>

#include "host/com/ComHostClasses.h"

// The runtime constructs the library's static objects before DLL_PROCESS_ATTACH and
// destroys them after DLL_PROCESS_DETACH. Registering the host classes makes no COM call:
// the objects are created on the first CreateAI. The windows are Win32 windows, made on
// the host's thread when the first one shows (no window may be made here).
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    vexa::com::RegisterComHostClasses();
    vexa::LibraryLifecycle::LibraryLoad();
    vexa::win32::InstallFaceOnFirstWindow();
  }
  if (reason == DLL_PROCESS_DETACH) {
    vexa::LibraryLifecycle::LibraryUnload();
    vexa::win32::RemoveLibraryFace();
  }
  return TRUE;
}
#else
#include "platform/widgets/Application.h"
#include "platform/widgets/Screen.h"

namespace {

// The same order on ELF, kept by one static object. This file is linked after every
// other object file of the library (src/CMakeLists.txt), and static constructors run in
// link order, so the object is constructed after the library's other static objects;
// destructors run in the reverse order of construction, both at dlclose and at the exit
// of a host that keeps the library loaded, so it is destroyed before them. (ELF
// destructor functions would run after them at exit.)
class TLibraryLifetime {
 public:
  TLibraryLifetime() {
    // The unload step frees windows left open, which needs the window list and the
    // application object; made here, they outlive this object.
    vexa::widgets::Screen();
    vexa::widgets::Application();
    vexa::LibraryLifecycle::LibraryLoad();
  }
  ~TLibraryLifetime() { vexa::LibraryLifecycle::LibraryUnload(); }
  TLibraryLifetime(const TLibraryLifetime&) = delete;
  TLibraryLifetime& operator=(const TLibraryLifetime&) = delete;
};

TLibraryLifetime libraryLifetime;

}  // namespace
#endif
