// A fresh, empty settings root for one test: "c:\Vexa\" resolves below a new temporary
// folder, removed again at the end of the test.
#pragma once

#include "platform/files/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <random>
#endif

namespace vexa::testing {

class TempSettingsRoot {
 public:
  TempSettingsRoot() {
    base_ = NewTemporaryFolder();
    root_ = base_ / "Vexa";
    std::filesystem::create_directory(root_);
    files::SetSettingsRoot(root_);
  }
  ~TempSettingsRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
  }
  TempSettingsRoot(const TempSettingsRoot&) = delete;
  TempSettingsRoot& operator=(const TempSettingsRoot&) = delete;

  // The folder "c:\Vexa\" stands for.
  const std::filesystem::path& Root() const { return root_; }

  // Writes a file below the root, e.g. Write("ini/LangR5.ini", "[Errors]\n001=...\n").
  void Write(const std::string& relative, const std::string& contents) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
  }

  // Removes the root folder itself, for cases that need "c:\Vexa" to be missing.
  void RemoveRoot() const { std::filesystem::remove_all(root_); }

  // Every file below the root, as paths relative to it, with "/" between the parts.
  std::vector<std::string> Files() const {
    std::vector<std::string> found;
    if (!std::filesystem::exists(root_)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
      if (entry.is_regular_file()) found.push_back(std::filesystem::relative(entry.path(), root_).generic_string());
    }
    return found;
  }

 private:
  static std::filesystem::path NewTemporaryFolder() {
#if defined(_WIN32)
    // No mkdtemp: a random name, taken only if no folder has it yet.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
      const auto folder = std::filesystem::temp_directory_path() / ("vexa-test-" + std::to_string(random()));
      std::error_code error;
      if (std::filesystem::create_directory(folder, error)) return folder;
    }
    std::abort();
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
#endif
  }

  std::filesystem::path base_;
  std::filesystem::path root_;
};

}  // namespace vexa::testing
