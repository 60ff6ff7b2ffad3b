/*
 * Maps paths written below "c:\Vexa\" onto a changeable root, and reads and replaces whole files.
 * A write runs from WriteFileAtomically through the removal of old temporaries to
 * WriteThroughTemporary, which creates, fills, flushes, closes and renames a temporary file; the
 * outcome then goes to the list in WriteFailures. Windows and POSIX have their own versions of the
 * writing steps but share the naming, the clean-up and the errno results. A non-zero answer of
 * BeforeFileStep counts as the error of the step it announces. The root is process-wide state;
 * WriteFileAtomically and ReadFile do not resolve their paths, so a "c:\Vexa\" path has to go
 * through Resolve first.
 */
#include "platform/files/Files.h"

#include "platform/files/FileSteps.h"
#include "platform/files/WriteFailures.h"
#include "platform/files/Win32Errors.h"
#include "platform/text/Ascii.h"

#if defined(_WIN32)
#include <windows.h>

#include <algorithm>
#include <random>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#if !defined(_WIN32)
// Permissions of a file that did not exist before the first write.
constexpr mode_t kNewFileMode = 0644;
#endif
// A temporary file of ours this old belongs to a write that died: no write takes that
// long without touching its file.
constexpr std::chrono::minutes kStaleTemporaryAge{10};
// Temporary files are ".<target name>.vexa-" and six characters chosen by mkstemp.
constexpr std::string_view kTemporaryMark = ".vexa-";
constexpr std::size_t kTemporaryRandomLength = 6;

// Empty until SetSettingsRoot or the first SettingsRoot call fills it; a local static, so it also
// works while other static objects are still being built.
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

// Only `text` is lowered, so a prefix holding a capital letter would never match.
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
  // With the name cut off, "C:/VEXA/ini" leaves "/ini" and "c:\Vexa" leaves an empty rest, which
  // stands for the root itself.
  path.remove_prefix(4);
  if (!path.empty() && !IsSeparator(path.front())) return std::nullopt;  // "c:\VexaOther"
  return path;
}

#if !defined(_WIN32)
// 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view contents) {
  // One write may take only part: of 10 bytes, 4 may go out and the loop sends the other 6. Empty
  // contents make no write and announce no Write step.
  while (!contents.empty()) {
    if (const int injected = BeforeFileStep(TFileStep::Write)) return injected;
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // No progress without an error would repeat forever, so it is reported as a full disk.
    if (written == 0) return ENOSPC;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Gives the temporary file its mode and contents, flushes and closes it: 0, or the
// errno of the first step that failed (the file is closed in any case).
int FillAndClose(int fd, mode_t mode, std::string_view contents) {
  // mkstemp creates the file for its owner only, so the wanted mode is set explicitly; fchmod,
  // unlike open, is not narrowed by the umask.
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, contents);
  if (error == 0 && (error = BeforeFileStep(TFileStep::Sync)) == 0 && ::fsync(fd) != 0) error = errno;
  int closeError = BeforeFileStep(TFileStep::Close);
  // close runs even when a step or the hook failed, else the descriptor would leak; the earlier
  // error still wins over one from closing.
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
#endif

std::string TemporaryPrefix(const std::filesystem::path& file) {
  return "." + file.filename().string() + std::string(kTemporaryMark);
}

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  // For "Config.ini" the prefix ".Config.ini.vexa-" has 17 characters, so only names of exactly 23
  // match.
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
    // is_regular_file follows links, so a link to a plain file is excluded separately.
    if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
    const auto modified = it->last_write_time(ignored);
    // `ignored` now holds the result of last_write_time: a file of unknown age stays.
    if (!ignored && now - modified > kStaleTemporaryAge) std::filesystem::remove(it->path(), ignored);
  }
}

#if defined(_WIN32)

// 0, or the errno of the write that failed.
int WriteAll(HANDLE file, std::string_view contents) {
  while (!contents.empty()) {
    if (const int injected = BeforeFileStep(TFileStep::Write)) return injected;
    // WriteFile counts in 32 bits, and a bare cast of 4 GiB would give 0; pieces of at most 1 GiB
    // avoid that, so 5 GiB goes out in five or more writes.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, contents.data(), chunk, &written, nullptr)) return ErrnoOfLastError();
    if (written == 0) return ENOSPC;
    contents.remove_prefix(written);
  }
  return 0;
}

// Creates a new temporary file beside the target under a name no other file has.
HANDLE CreateTemporary(const std::filesystem::path& file, const std::filesystem::path& folder,
                       std::filesystem::path& temporary) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryPrefix(file);
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i) name += kLetters[pick(random)];
    temporary = folder / name;
    // CREATE_NEW fails if the name exists, which makes the check of the name and the creation one
    // step; share mode 0 keeps others from opening the file until it is closed.
    const HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    // Only a name collision is worth another draw; other errors return at once, for the caller to
    // read through GetLastError.
    if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return handle;
  }
  return INVALID_HANDLE_VALUE;
}

TFileResult WriteThroughTemporary(const std::filesystem::path& file, const std::filesystem::path& folder,
                                  std::string_view contents) {
  if (const int injected = BeforeFileStep(TFileStep::Create)) return TFileResult{injected};
  std::filesystem::path temporary;
  const HANDLE handle = CreateTemporary(file, folder, temporary);
  if (handle == INVALID_HANDLE_VALUE) {
    // Windows says "path not found" for a path below a file, too.
    const int error = ErrnoOfLastError();
    std::error_code ignored;
    // ENOENT becomes ENOTDIR when `folder` is in fact a plain file, as POSIX reports it.
    return TFileResult{error == ENOENT && std::filesystem::is_regular_file(folder, ignored) ? ENOTDIR : error};
  }

  int error = WriteAll(handle, contents);
  if (error == 0 && (error = BeforeFileStep(TFileStep::Sync)) == 0 && !::FlushFileBuffers(handle)) {
    error = ErrnoOfLastError();
  }
  int closeError = BeforeFileStep(TFileStep::Close);
  // The handle must be closed before the move, since it was opened without sharing.
  if (!::CloseHandle(handle) && closeError == 0) closeError = ErrnoOfLastError();
  if (error == 0) error = closeError;
  // The rename is written through before it returns: no folder to flush afterwards.
  if (error == 0 && (error = BeforeFileStep(TFileStep::Rename)) == 0 &&
      !::MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = ErrnoOfLastError();
  }
  if (error != 0) {
    ::DeleteFileW(temporary.c_str());
    return TFileResult{error};
  }
  return TFileResult{};
}

#else

TFileResult WriteThroughTemporary(const std::filesystem::path& file, const std::filesystem::path& folder,
                                  std::string_view contents) {
  // A hidden name beside the target, so the rename stays on one file system.
  std::string pattern = (folder / (TemporaryPrefix(file) + std::string(kTemporaryRandomLength, 'X'))).string();
  // mkstemp writes the chosen letters into its argument, so it needs a writable buffer with a
  // terminating zero; the same buffer later names the file to rename or unlink.
  std::vector<char> tempName(pattern.begin(), pattern.end());
  tempName.push_back('\0');
  if (const int injected = BeforeFileStep(TFileStep::Create)) return TFileResult{injected};
  const int fd = ::mkstemp(tempName.data());
  if (fd < 0) return TFileResult{errno};

  struct stat existing {};
  // The mask drops the file type and keeps the permission bits: st_mode 0100600 gives 0600. When
  // stat fails, the target counts as new.
  const mode_t mode = ::stat(file.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : kNewFileMode;
  int error = FillAndClose(fd, mode, contents);
  if (error == 0 && (error = BeforeFileStep(TFileStep::Rename)) == 0 && ::rename(tempName.data(), file.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(tempName.data());
    return TFileResult{error};
  }
  // Comes after the rename, because the folder entry it has to flush exists only then.
  SyncFolder(folder);
  return TFileResult{};
}

#endif

#if defined(_WIN32)

// ReadFile's work on Windows: false with errno set when the file cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& contents) {
  std::error_code ignored;
  // CreateFileW refuses a folder with "access denied", so folders are recognised first to give
  // EISDIR as on POSIX.
  if (std::filesystem::is_directory(file, ignored)) {
    errno = EISDIR;
    return false;
  }
  const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = ErrnoOfLastError();
    return false;
  }
  std::string read;
  char buffer[64 * 1024];
  for (;;) {
    DWORD count = 0;
    if (!::ReadFile(handle, buffer, sizeof buffer, &count, nullptr)) {
      const int error = ErrnoOfLastError();
      ::CloseHandle(handle);
      errno = error;
      return false;
    }
    if (count == 0) break;
    read.append(buffer, count);
  }
  ::CloseHandle(handle);
  contents = std::move(read);
  return true;
}

#endif

}  // namespace

const std::filesystem::path& SettingsRoot() {
  std::optional<std::filesystem::path>& root = RootOverride();
  if (!root) root = DefaultRoot();
  return *root;
}

// Assigning into the same optional means references from SettingsRoot see the new root, while
// paths already resolved keep the old one.
void SetSettingsRoot(const std::filesystem::path& root) { RootOverride() = root; }

std::filesystem::path Resolve(const std::string& path) {
  const std::optional<std::string_view> rest = RestBelowVexa(path);
  if (!rest) return std::filesystem::path(path);
  std::filesystem::path resolved = SettingsRoot();
  std::string_view remaining = *rest;
  // "\ini\\AI" is cut into "", "ini", "" and "AI"; the two empty parts are dropped, giving
  // root/ini/AI.
  while (!remaining.empty()) {
    std::size_t end = 0;
    while (end < remaining.size() && !IsSeparator(remaining[end])) ++end;
    if (end > 0) resolved /= std::string(remaining.substr(0, end));
    remaining.remove_prefix(end < remaining.size() ? end + 1 : end);
  }
  return resolved;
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
  // This check, not the result of create_directory, decides: a folder that was already there, or
  // that another process made first, counts as success.
  return std::filesystem::is_directory(folder, error);
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string TFileResult::Reason() const { return Error == 0 ? std::string() : ErrorText(Error); }

TFileResult WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  // A bare name has an empty parent path, which cannot be listed, so "." is used.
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
#if defined(_WIN32)
  return ReadWholeFile(file, contents);
#else
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = error;
    return false;
  }
  // Collected apart from `contents`, which changes only after the last read succeeded.
  std::string read;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, so the read's error is kept aside and put back.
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
#endif
}

}  // namespace vexa::files
