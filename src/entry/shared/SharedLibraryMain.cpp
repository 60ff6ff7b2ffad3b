// Load and unload steps of the plug-in library: they run when the host module loads
// and unloads it.
#include "entry/LibraryLifecycle.h"

#if defined(_WIN32)
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) vexa::LibraryLifecycle::LibraryLoad();
  if (reason == DLL_PROCESS_DETACH) vexa::LibraryLifecycle::LibraryUnload();
  return TRUE;
}
#else
namespace {

[[gnu::constructor]] void OnLibraryLoad() { vexa::LibraryLifecycle::LibraryLoad(); }
[[gnu::destructor]] void OnLibraryUnload() { vexa::LibraryLifecycle::LibraryUnload(); }

}  // namespace
#endif
