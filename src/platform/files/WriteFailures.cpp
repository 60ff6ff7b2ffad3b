/*
 * Keeps one process-wide list of failed writes with at most one entry per normalised path; a
 * failure adds or updates an entry and a success removes it.
 */
#include "platform/files/WriteFailures.h"

#include <algorithm>

namespace vexa::files {

namespace {

std::vector<TUnwrittenFile>& Unwritten() {
  static std::vector<TUnwrittenFile> unwritten;
  return unwritten;
}

auto FindFile(const std::filesystem::path& file) {
  // Normalising works on the text alone: "a/./b.ini" and "a/b.ini" are one entry, while a relative
  // and an absolute path to one file stay two.
  const std::filesystem::path key = file.lexically_normal();
  return std::find_if(Unwritten().begin(), Unwritten().end(),
                      [&](const TUnwrittenFile& entry) { return entry.Path == key; });
}

}  // namespace

void NoteUnwritten(const std::filesystem::path& file, const std::string& reason) {
  const auto found = FindFile(file);
  if (found != Unwritten().end()) {
    found->Reason = reason;
  } else {
    Unwritten().push_back(TUnwrittenFile{file.lexically_normal(), reason});
  }
}

void NoteWritten(const std::filesystem::path& file) {
  const auto found = FindFile(file);
  if (found != Unwritten().end()) Unwritten().erase(found);
}

std::vector<TUnwrittenFile> UnwrittenFiles() { return Unwritten(); }

void ClearUnwrittenFiles() { Unwritten().clear(); }

}  // namespace vexa::files
