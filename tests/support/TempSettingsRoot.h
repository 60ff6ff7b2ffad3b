// A fresh, empty settings root for one test: "c:\Vexa\" resolves below a new temporary
// folder, removed again at the end of the test.
#pragma once

#include "platform/files/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vexa::testing {

class TempSettingsRoot {
 public:
  TempSettingsRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    base_ = pattern;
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

  // Every file below the root, as paths relative to it.
  std::vector<std::string> Files() const {
    std::vector<std::string> found;
    if (!std::filesystem::exists(root_)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
      if (entry.is_regular_file()) found.push_back(std::filesystem::relative(entry.path(), root_).string());
    }
    return found;
  }

 private:
  std::filesystem::path base_;
  std::filesystem::path root_;
};

}  // namespace vexa::testing
