#include "tools/about/LibraryFile.h"

#include "host/HostClassIds.h"
#include "platform/text/Utf16.h"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <link.h>
#endif

namespace vexa::VexaConfig {

namespace {

std::string BuildLibraryName() {
#if defined(_WIN32)
  constexpr const char* kExtension = ".dll";
#else
  constexpr const char* kExtension = ".so";
#endif
  return "VexaAI" + std::string(Illustrator_TLB::HostClassIds().HostVersion) + "_Starter" + kExtension;
}

#if defined(_WIN32)

// The file of the module holding this function; empty for the program itself.
std::string LoadedFileName() {
  HMODULE module = nullptr;
  const auto address = reinterpret_cast<LPCWSTR>(&LoadedFileName);
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          address, &module) ||
      module == GetModuleHandleW(nullptr)) {
    return {};
  }
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return {};
  const std::string utf8 = text::Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(path), length));
  return utf8.substr(utf8.find_last_of("\\/") + 1);
}

#else

struct TSearch {
  std::uintptr_t address;
  std::string name;
  bool found = false;
};

// Finds the loaded object whose segments hold the address; the program itself is the
// object with the empty name.
int VisitLoadedObject(dl_phdr_info* info, std::size_t, void* data) {
  auto* search = static_cast<TSearch*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    if (search->address >= start && search->address - start < segment.p_memsz) {
      search->name = info->dlpi_name ? info->dlpi_name : "";
      search->found = true;
      return 1;
    }
  }
  return 0;
}

// The file of the shared object holding this function; empty for the program itself.
std::string LoadedFileName() {
  TSearch search{reinterpret_cast<std::uintptr_t>(&LoadedFileName), {}};
  dl_iterate_phdr(VisitLoadedObject, &search);
  if (!search.found || search.name.empty()) return {};
  return std::filesystem::path(search.name).filename().string();
}

#endif

#if defined(_WIN32)

// The fixed file-version block of the file's version resource: major and minor are the
// high and low halves of its first word, release and build those of the second.
std::optional<TFileVersion> ReadVersionResource(const std::filesystem::path& file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) return std::nullopt;
  std::vector<unsigned char> block(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return std::nullopt;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &length) || info == nullptr ||
      length < sizeof(VS_FIXEDFILEINFO)) {
    return std::nullopt;
  }
  return TFileVersion{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS),
                      LOWORD(info->dwFileVersionLS)};
}

#endif

}  // namespace

std::string LibraryFileName() {
  const std::string loaded = LoadedFileName();
  return loaded.empty() ? BuildLibraryName() : loaded;
}

namespace {
std::string& ProgramLibraryFile() {
  static std::string file;
  return file;
}
}  // namespace

std::string InstalledLibraryFile() {
  const std::string& program = ProgramLibraryFile();
  return program.empty() ? "c:\\Vexa\\" + LibraryFileName() : program;
}

void SetLibraryFile(std::string path) { ProgramLibraryFile() = std::move(path); }

std::optional<TFileVersion> ReadFileVersion(const std::filesystem::path& file) {
#if defined(_WIN32)
  return ReadVersionResource(file);
#else
  return ReadElfVersionNote(file);
#endif
}

}  // namespace vexa::VexaConfig
