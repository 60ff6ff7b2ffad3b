// A DLL loaded into the process, for a host program that drives the plug-in library as
// the drawing host's module does (LoadLibrary, GetProcAddress, FreeLibrary).
#pragma once

#if defined(_WIN32)

#include <string>

namespace vexa::win32 {

class TLoadedLibrary {
 public:
  // Loads the DLL; Loaded() tells whether that worked, Error() why not.
  explicit TLoadedLibrary(const std::string& path);
  // Unloads it unless Unload did.
  ~TLoadedLibrary();
  TLoadedLibrary(const TLoadedLibrary&) = delete;
  TLoadedLibrary& operator=(const TLoadedLibrary&) = delete;

  bool Loaded() const { return module_ != nullptr; }
  // The system's error code of the failed load or unload.
  unsigned long Error() const { return error_; }

  // The address of an exported name; nullptr when the DLL has no such export.
  void* Export(const char* name) const;

  // Unloads the DLL; true when the call succeeded.
  bool Unload();

  // Whether a DLL of this file name is loaded in the process.
  static bool IsLoaded(const std::string& path);

 private:
  void* module_ = nullptr;
  unsigned long error_ = 0;
};

}  // namespace vexa::win32

#endif
