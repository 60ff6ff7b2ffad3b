/*
 * Ties a DLL handle to one object: the constructor loads, Export looks up addresses, and Unload,
 * which the destructor also runs, gives the handle back.
 */
#include "platform/win32/LoadedLibrary.h"

#if defined(_WIN32)
#include <windows.h>

#include "platform/text/Utf16.h"

namespace vexa::win32 {

namespace {

std::wstring Wide(const std::string& utf8) {
  const std::u16string wide = text::Utf8ToUtf16(utf8);
  return std::wstring(wide.begin(), wide.end());
}

}  // namespace

TLoadedLibrary::TLoadedLibrary(const std::string& path) {
  module_ = ::LoadLibraryW(Wide(path).c_str());
  if (module_ == nullptr) error_ = ::GetLastError();
}

TLoadedLibrary::~TLoadedLibrary() { Unload(); }

void* TLoadedLibrary::Export(const char* name) const {
  if (module_ == nullptr) return nullptr;
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module_), name));
}

bool TLoadedLibrary::Unload() {
  if (module_ == nullptr) return true;
  const bool freed = ::FreeLibrary(static_cast<HMODULE>(module_));
  if (!freed) error_ = ::GetLastError();
  // Cleared even when FreeLibrary fails, so the destructor doesn't try a second time.
  module_ = nullptr;
  return freed;
}

// GetModuleHandleW adds no reference, so asking doesn't keep the DLL loaded.
bool TLoadedLibrary::IsLoaded(const std::string& path) { return ::GetModuleHandleW(Wide(path).c_str()) != nullptr; }

}  // namespace vexa::win32

#endif
