#include "platform/files/Files.h"

#include "platform/text/Ascii.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

namespace vexa::files {

namespace {

// Permissions of a file that did not exist before the first write.
constexpr mode_t kNewFileMode = 0644;

std::optional<std::filesystem::path>& RootOverride() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::filesystem::path DefaultRoot() {
#ifdef _WIN32
  return std::filesystem::path("c:\\Vexa\\");
#else
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".vexa";
  return std::filesystem::path(".vexa");
#endif
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
    if (text::LowerAscii(text[i]) != lowerPrefix[i]) return false;
  }
  return true;
}

// The part of `path` after "c:\Vexa" when the path lies below that folder.
std::optional<std::string_view> RestBelowVexa(std::string_view path) {
  if (!StartsWithNoCase(path, "c:")) return std::nullopt;
  path.remove_prefix(2);
  if (path.empty() || !IsSeparator(path.front())) return std::nullopt;
  while (!path.empty() && IsSeparator(path.front())) path.remove_prefix(1);
  if (!StartsWithNoCase(path, "vexa")) return std::nullopt;
  path.remove_prefix(4);
  if (!path.empty() && !IsSeparator(path.front())) return std::nullopt;  // "c:\VexaOther"
  return path;
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename durable; a failure here does not undo a completed write.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

const std::filesystem::path& SettingsRoot() {
  std::optional<std::filesystem::path>& root = RootOverride();
  if (!root) root = DefaultRoot();
  return *root;
}

void SetSettingsRoot(const std::filesystem::path& root) { RootOverride() = root; }

std::filesystem::path Resolve(const std::string& path) {
#ifdef _WIN32
  return std::filesystem::path(path);
#else
  const std::optional<std::string_view> rest = RestBelowVexa(path);
  if (!rest) return std::filesystem::path(path);
  std::filesystem::path resolved = SettingsRoot();
  std::string_view remaining = *rest;
  while (!remaining.empty()) {
    std::size_t end = 0;
    while (end < remaining.size() && !IsSeparator(remaining[end])) ++end;
    if (end > 0) resolved /= std::string(remaining.substr(0, end));
    remaining.remove_prefix(end < remaining.size() ? end + 1 : end);
  }
  return resolved;
#endif
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(Resolve(path), error);
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(Resolve(path), error);
}

bool CreateDir(const std::string& path) {
  const std::filesystem::path folder = Resolve(path);
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  return std::filesystem::is_directory(folder, error);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // A hidden name beside the target, so the rename stays on one file system.
  std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  std::vector<char> tempName(pattern.begin(), pattern.end());
  tempName.push_back('\0');
  const int fd = ::mkstemp(tempName.data());
  if (fd < 0) return false;

  struct stat existing {};
  const mode_t mode = ::stat(file.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : kNewFileMode;
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tempName.data(), file.c_str()) == 0;
  if (!ok) {
    ::unlink(tempName.data());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool ReadFile(const std::filesystem::path& file, std::string& contents) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string read;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (count == 0) break;
    read.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  contents = std::move(read);
  return true;
}

}  // namespace vexa::files
