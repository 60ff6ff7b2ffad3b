#include "platform/files/Files.h"

#include "platform/files/FileSteps.h"
#include "platform/files/WriteFailures.h"
#include "platform/text/Ascii.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace vexa::files {

namespace {

// Permissions of a file that did not exist before the first write.
constexpr mode_t kNewFileMode = 0644;
// A temporary file of ours this old belongs to a write that died: no write takes that
// long without touching its file.
constexpr std::chrono::minutes kStaleTemporaryAge{10};
// Temporary files are ".<target name>.vexa-" and six characters chosen by mkstemp.
constexpr std::string_view kTemporaryMark = ".vexa-";
constexpr std::size_t kTemporaryRandomLength = 6;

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

// 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    if (const int injected = BeforeFileStep(TFileStep::Write)) return injected;
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Gives the temporary file its mode and contents, flushes and closes it: 0, or the
// errno of the first step that failed (the file is closed in any case).
int FillAndClose(int fd, mode_t mode, std::string_view contents) {
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, contents);
  if (error == 0 && (error = BeforeFileStep(TFileStep::Sync)) == 0 && ::fsync(fd) != 0) error = errno;
  int closeError = BeforeFileStep(TFileStep::Close);
  if (::close(fd) != 0 && closeError == 0) closeError = errno;
  return error != 0 ? error : closeError;
}

// Makes the rename durable; a failure here does not undo a completed write.
void SyncFolder(const std::filesystem::path& folder) {
  if (BeforeFileStep(TFileStep::SyncFolder) != 0) return;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string TemporaryPrefix(const std::filesystem::path& file) {
  return "." + file.filename().string() + std::string(kTemporaryMark);
}

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kTemporaryRandomLength && name.starts_with(prefix);
}

// Removes temporary files of earlier writes of `file` that were killed before they
// could clean up. Only our own names, only plain files, only old ones: a write running
// in another process right now keeps its file.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::filesystem::path& file) {
  const std::string prefix = TemporaryPrefix(file);
  const auto now = std::filesystem::file_time_type::clock::now();
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!IsTemporaryName(it->path().filename().string(), prefix)) continue;
    std::error_code ignored;
    if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
    const auto modified = it->last_write_time(ignored);
    if (!ignored && now - modified > kStaleTemporaryAge) std::filesystem::remove(it->path(), ignored);
  }
}

TFileResult WriteThroughTemporary(const std::filesystem::path& file, const std::filesystem::path& folder,
                                  std::string_view contents) {
  // A hidden name beside the target, so the rename stays on one file system.
  std::string pattern = (folder / (TemporaryPrefix(file) + std::string(kTemporaryRandomLength, 'X'))).string();
  std::vector<char> tempName(pattern.begin(), pattern.end());
  tempName.push_back('\0');
  if (const int injected = BeforeFileStep(TFileStep::Create)) return TFileResult{injected};
  const int fd = ::mkstemp(tempName.data());
  if (fd < 0) return TFileResult{errno};

  struct stat existing {};
  const mode_t mode = ::stat(file.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : kNewFileMode;
  int error = FillAndClose(fd, mode, contents);
  if (error == 0 && (error = BeforeFileStep(TFileStep::Rename)) == 0 && ::rename(tempName.data(), file.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(tempName.data());
    return TFileResult{error};
  }
  SyncFolder(folder);
  return TFileResult{};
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

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string TFileResult::Reason() const { return Error == 0 ? std::string() : ErrorText(Error); }

TFileResult WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  RemoveStaleTemporaries(folder, file);
  const TFileResult result = WriteThroughTemporary(file, folder, contents);
  if (result) {
    NoteWritten(file);
  } else {
    NoteUnwritten(file, result.Reason());
  }
  return result;
}

bool ReadFile(const std::filesystem::path& file, std::string& contents) {
  if (const int injected = BeforeFileStep(TFileStep::Read)) {
    errno = injected;
    return false;
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = error;
    return false;
  }
  std::string read;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      errno = error;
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
