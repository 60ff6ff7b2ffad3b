// The file name of the library this code was loaded from, and the version a library
// file carries.
#pragma once

#include "tools/about/ElfVersionNote.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vexa::VexaConfig {

// The file name, without folders, of the shared library holding this code
// ("VexaAICS6_Starter.so"). Linked into a program instead (the static build), there is
// no library file: the name is then the one the library of this build's host version
// would have, "VexaAI" + "CS6" or "CS5" + "_Starter" + ".so" (".dll" on Windows).
std::string LibraryFileName();

// The file the about window reads the library's version from: its installed location,
// "c:\\Vexa\\" followed by LibraryFileName(), unless a program that carries the library
// inside it has named its own file with SetLibraryFile.
std::string InstalledLibraryFile();
void SetLibraryFile(std::string path);

// The version of a library file: from its version resource on Windows, from its ELF
// version note elsewhere. nullopt when the file has none or cannot be read.
std::optional<TFileVersion> ReadFileVersion(const std::filesystem::path& file);

}  // namespace vexa::VexaConfig
