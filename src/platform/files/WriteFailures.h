// The files this process meant to write and could not, so that a program can tell at
// its end whether everything it was asked to save was saved, whichever part of it
// caught and reported the failure.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vexa::files {

struct TUnwrittenFile {
  std::filesystem::path Path;
  std::string Reason;  // the system's words, such as "No space left on device"
};

// Notes that `file` could not be written, for the given reason; a second failure of the
// same file replaces the first.
void NoteUnwritten(const std::filesystem::path& file, const std::string& reason);
// Notes that `file` has been written: an earlier failure of it no longer counts.
void NoteWritten(const std::filesystem::path& file);

// The files whose last write failed, in the order of their first failure.
std::vector<TUnwrittenFile> UnwrittenFiles();
// Forgets every failure noted so far.
void ClearUnwrittenFiles();

}  // namespace vexa::files
