// The settings root and the file-system services the system uses.
//
// The system names its files as the host's operating system does on the shop's
// machines, below "c:\Vexa\" ("c:\Vexa\ini\AI\Grid\Config.ini", "c:\Vexa\log.txt").
// On Windows that is the folder itself, unless a test moves the root elsewhere.
// Elsewhere the host application chooses the settings root (the command-line host's
// --root, default ~/.vexa) and every such path resolves below it with the same relative
// layout.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vexa::files {

// The folder that "c:\Vexa\" stands for. Default: "c:\Vexa\" on Windows, else
// $HOME/.vexa (the current folder's .vexa when HOME is unset).
const std::filesystem::path& SettingsRoot();
// Makes `root` the folder that "c:\Vexa\" stands for from now on. It need not exist.
void SetSettingsRoot(const std::filesystem::path& root);

// The real path of a path written the system's way. "c:\Vexa" and everything below it
// (drive letter and folder name in any case, "\" or "/" as separators) map below the
// settings root; any other path is returned as it is. Empty parts ("c:\Vexa\\ini") are
// skipped; the parts are taken as they are, so ".." is not folded away. On Windows, with
// the default root, the path names the same file as before.
std::filesystem::path Resolve(const std::string& path);

// Whether the path (written the system's way) names an existing file / folder.
// False on any error.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// Creates one folder whose parent exists. True when the folder exists afterwards.
bool CreateDir(const std::string& path);

// How a write ended: Error is 0 on success, else the errno of the step that failed.
struct TFileResult {
  int Error = 0;
  explicit operator bool() const { return Error == 0; }
  // The system's words for Error ("No space left on device"); "" on success.
  std::string Reason() const;
};

// The system's words for an errno value.
std::string ErrorText(int error);

// Writes `contents` to the file atomically: a temporary file beside it
// (".<name>.vexa-XXXXXX"), flushed, then renamed over the target, so readers see the old
// or the new file, never a part, whenever the process dies. On failure the old file is
// untouched and no temporary file is left. The file keeps its permissions; a new one
// gets rw-r--r--. (On Windows the file takes the permissions its folder hands down, and
// a read-only file is not replaced: EACCES.) Temporary files of earlier writes of the
// same file that are older than ten minutes (left by a killed process) are removed
// first. The outcome is noted for UnwrittenFiles (WriteFailures.h).
TFileResult WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The whole content of a file; false (errno set) when it cannot be read.
bool ReadFile(const std::filesystem::path& file, std::string& contents);

}  // namespace vexa::files
