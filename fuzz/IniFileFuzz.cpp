// libFuzzer target for the profile-file reader and writer. An input is one edit and a
// file: byte 0 picks the edit, byte 1 which of the file's sections or keys it touches,
// then a section name, a key name and a value, each ended by a NUL byte, then the
// file's text. The edit goes through TIniFile on a real file; afterwards
// - the text, before and after, parses into lines that join back byte for byte;
// - a written value reads back, through the same object and through a new one;
// - every key the edit did not touch reads as before;
// - the file changed only inside the rewritten line, by an insertion (a new key or
//   section), or by exactly the removed lines (a deleted key, an erased section);
// - a refused write leaves the file byte for byte as it was, and a key read from the
//   file can always be given a new one-line value.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Files.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/IniLines.h"
#include "platform/text/Blanks.h"

namespace {

namespace fs = std::filesystem;
using vexa::ini::EIniFileException;
using vexa::ini::IniLines;
using vexa::ini::SameName;
using vexa::ini::TIniFile;
using vexa::text::TrimBlanks;

enum class EditKind { RewriteKey, AddKey, WriteNamed, DeleteKey, DeleteNamed, EraseSection, EraseNamed, Count };

struct Input {
  EditKind kind = EditKind::RewriteKey;
  std::size_t which = 0;
  std::string section;
  std::string key;
  std::string value;
  std::string file;
};

// Takes the text up to the next NUL byte (or to the end) off the front of `rest`.
std::string TakeField(std::string_view& rest) {
  const std::size_t end = rest.find('\0');
  std::string field(rest.substr(0, end));
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return field;
}

Input Decode(std::string_view data) {
  Input input;
  if (!data.empty()) {
    input.kind = static_cast<EditKind>(static_cast<unsigned char>(data[0]) % static_cast<int>(EditKind::Count));
    data.remove_prefix(1);
  }
  if (!data.empty()) {
    input.which = static_cast<unsigned char>(data[0]);
    data.remove_prefix(1);
  }
  input.section = TakeField(data);
  input.key = TakeField(data);
  input.value = TakeField(data);
  input.file = std::string(data);
  return input;
}

// A folder of our own on a memory file system where there is one: every run writes.
const fs::path& WorkFolder() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "vexa-ini-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

void RemoveWorkFolder() {
  std::error_code ignored;
  fs::remove_all(WorkFolder(), ignored);
}

std::string FileText(const fs::path& path) {
  std::string text;
  if (!vexa::files::ReadFile(path, text)) __builtin_trap();
  return text;
}

void CheckLinesJoinBack(std::string_view text) {
  const IniLines ini = vexa::ini::ParseIni(text);
  if (vexa::ini::JoinLines(ini.byteOrderMark, ini.lines) != text) __builtin_trap();
}

// Byte offsets of each line of the parsed text, and of its end.
std::vector<std::size_t> LineOffsets(const IniLines& ini) {
  std::vector<std::size_t> offsets;
  std::size_t offset = ini.byteOrderMark ? 3 : 0;
  for (const auto& line : ini.lines) {
    offsets.push_back(offset);
    offset += line.text.size() + line.lineEnding.size();
  }
  offsets.push_back(offset);
  return offsets;
}

std::size_t LineIndex(const IniLines& ini, const vexa::ini::IniLine* line) {
  return static_cast<std::size_t>(line - ini.lines.data());
}

// A key of the file as the reader sees it, and its value.
struct Entry {
  std::string section;
  std::string key;
  std::string value;
};

std::vector<Entry> ReadEverything(const TIniFile& ini) {
  std::vector<Entry> entries;
  for (const std::string& section : ini.ReadSections()) {
    for (const std::string& key : ini.ReadSection(section)) {
      entries.push_back({section, key, ini.ReadString(section, key, "")});
    }
  }
  return entries;
}

bool Touches(const Entry& entry, std::string_view section, std::optional<std::string_view> key) {
  if (!SameName(entry.section, TrimBlanks(section))) return false;
  return !key || SameName(entry.key, TrimBlanks(*key));
}

// Every entry the edit did not touch (all keys of `section`, or only `key` in it) reads
// as it did.
void CheckOthersUnchanged(const std::vector<Entry>& before, const fs::path& path, std::string_view section,
                          std::optional<std::string_view> key) {
  const TIniFile fresh(path.string());
  for (const Entry& entry : before) {
    if (Touches(entry, section, key)) continue;
    if (fresh.ReadString(entry.section, entry.key, "\x01missing") != entry.value) __builtin_trap();
  }
}

// The text after a write differs from the text before inside one line only, or by one
// insertion.
void CheckWriteChangedOneLine(const std::string& before, const std::string& after, std::string_view section,
                              std::string_view key) {
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t changedEnd = before.size() - suffix;
  if (prefix == changedEnd) return;  // an insertion, or nothing changed
  const IniLines ini = vexa::ini::ParseIni(before);
  const vexa::ini::IniLine* line = vexa::ini::FindKey(ini, TrimBlanks(section), TrimBlanks(key));
  if (line == nullptr) __builtin_trap();  // a new key removed or changed bytes
  const std::size_t start = LineOffsets(ini)[LineIndex(ini, line)];
  if (prefix < start || changedEnd > start + line->text.size()) __builtin_trap();
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

void Write(TIniFile& ini, const std::string& before, const std::vector<Entry>& entries, const std::string& section,
           const std::string& key, const std::string& value, bool mustBeTaken) {
  try {
    ini.WriteString(section, key, value);
  } catch (const EIniFileException&) {
    if (mustBeTaken || FileText(ini.Path()) != before) __builtin_trap();
    return;
  }
  if (ini.ReadString(section, key, "\x01missing") != value) __builtin_trap();
  if (TIniFile(ini.Path().string()).ReadString(section, key, "\x01missing") != value) __builtin_trap();
  const std::string after = FileText(ini.Path());
  CheckLinesJoinBack(after);
  CheckWriteChangedOneLine(before, after, section, key);
  CheckOthersUnchanged(entries, ini.Path(), section, key);
}

// The text without the lines from `first` up to (not including) `end`.
std::string WithoutLines(const std::string& text, const IniLines& ini, std::size_t first, std::size_t end) {
  const std::vector<std::size_t> offsets = LineOffsets(ini);
  return text.substr(0, offsets[first]) + text.substr(offsets[end]);
}

void DeleteKey(TIniFile& ini, const std::string& before, const std::vector<Entry>& entries, const std::string& section,
               const std::string& key) {
  const IniLines lines = vexa::ini::ParseIni(before);
  const vexa::ini::IniLine* line = vexa::ini::FindKey(lines, TrimBlanks(section), TrimBlanks(key));
  ini.DeleteKey(section, key);
  const std::string after = FileText(ini.Path());
  const std::size_t index = line ? LineIndex(lines, line) : 0;
  if (after != (line ? WithoutLines(before, lines, index, index + 1) : before)) __builtin_trap();
  CheckOthersUnchanged(entries, ini.Path(), section, key);
}

void EraseSection(TIniFile& ini, const std::string& before, const std::vector<Entry>& entries,
                  const std::string& section) {
  const IniLines lines = vexa::ini::ParseIni(before);
  const vexa::ini::IniSection* found = vexa::ini::FindSection(lines, TrimBlanks(section));
  ini.EraseSection(section);
  const std::string after = FileText(ini.Path());
  if (after != (found ? WithoutLines(before, lines, found->header, found->end) : before)) __builtin_trap();
  CheckOthersUnchanged(entries, ini.Path(), section, std::nullopt);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WorkFolder();
  std::atexit(RemoveWorkFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckLinesJoinBack(input.file);

  const fs::path path = WorkFolder() / "Config.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << input.file;
  TIniFile ini(path.string());
  const std::vector<Entry> entries = ReadEverything(ini);
  const Entry* picked = entries.empty() ? nullptr : &entries[input.which % entries.size()];

  switch (input.kind) {
    case EditKind::RewriteKey:
      if (picked) {
        Write(ini, input.file, entries, picked->section, picked->key, input.value, !HasLineBreak(input.value));
      }
      break;
    case EditKind::AddKey:
      if (picked) Write(ini, input.file, entries, picked->section, input.key, input.value, false);
      break;
    case EditKind::WriteNamed:
      Write(ini, input.file, entries, input.section, input.key, input.value, false);
      break;
    case EditKind::DeleteKey:
      if (picked) DeleteKey(ini, input.file, entries, picked->section, picked->key);
      break;
    case EditKind::DeleteNamed:
      DeleteKey(ini, input.file, entries, input.section, input.key);
      break;
    case EditKind::EraseSection:
      if (picked) EraseSection(ini, input.file, entries, picked->section);
      break;
    case EditKind::EraseNamed:
      EraseSection(ini, input.file, entries, input.section);
      break;
    case EditKind::Count:
      break;
  }
  return 0;
}
