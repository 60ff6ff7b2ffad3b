/*
 * Reads and changes one profile file through a parsed copy that is renewed when the file's stamp
 * changes. Reads go through Load; writes and deletions become a TIniEdit for Apply, which either
 * holds it back after DeferEdits or passes it on to Update. Update locks the file, reads it again,
 * makes the edit on that text and replaces the file, so changes by other processes that take the
 * lock are kept. CommitEdits sends the held edits through Update in one go. Refused names, failed
 * locks, failed reads under the lock and failed writes end in Fail, which throws.
 */
#include "platform/ini/IniFile.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <cerrno>
#include <map>

#include "platform/files/FileLock.h"
#include "platform/files/Files.h"
#include "platform/files/WriteFailures.h"
#include "platform/ini/IniEdits.h"
#include "platform/ini/IniLines.h"
#include "platform/locale/Numbers.h"
#include "platform/text/Blanks.h"

namespace vexa::ini {

using text::TrimBlanks;

namespace {

// Writes made through any TIniFile of this process, per file. A write by another
// object of the same size within one tick of the file-system clock, into a reused
// inode, would otherwise look like no change at all.
std::uint64_t& WritesInThisProcess(const std::filesystem::path& path) {
  static std::map<std::filesystem::path, std::uint64_t> writes;
  // A path seen for the first time starts at 0; normalising lets "a/./b.ini" and "a/b.ini" share a
  // count.
  return writes[path.lexically_normal()];
}

// What tells one state of the file on disk from another.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::uint64_t writes = 0;
  bool readFailed = false;  // such a copy is never taken for the file: the next look reads again

  bool operator==(const FileStamp&) const = default;
};

#if defined(_WIN32)

// The volume and file index stand for the device and inode; the write time counts in
// 100 ns steps.
FileStamp StampOf(const std::filesystem::path& path) {
  FileStamp stamp;
  stamp.writes = WritesInThisProcess(path);
  const HANDLE handle = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return stamp;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = ::GetFileInformationByHandle(handle, &info);
  ::CloseHandle(handle);
  if (!known) return stamp;
  const auto join = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
  stamp.exists = true;
  stamp.device = info.dwVolumeSerialNumber;
  stamp.inode = join(info.nFileIndexHigh, info.nFileIndexLow);
  stamp.size = static_cast<std::int64_t>(join(info.nFileSizeHigh, info.nFileSizeLow));
  const std::uint64_t written = join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
  // For example, 12,345,678,901 steps are 1234 seconds with 5,678,901 steps left over, which make
  // 567,890,100 ns.
  stamp.modifiedSeconds = static_cast<std::int64_t>(written / 10'000'000);
  stamp.modifiedNanoseconds = static_cast<std::int64_t>(written % 10'000'000) * 100;
  return stamp;
}

#else

FileStamp StampOf(const std::filesystem::path& path) {
  FileStamp stamp;
  stamp.writes = WritesInThisProcess(path);
  struct stat info {};
  // Whatever stat fails on, the file counts as missing, and Load then gives an empty profile.
  if (::stat(path.c_str(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modifiedSeconds = info.st_mtim.tv_sec;
  stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
  return stamp;
}

#endif

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool IsWritableSection(std::string_view section) {
  return section.find(']') == std::string_view::npos && !HasLineBreak(section);
}

bool IsWritableKey(std::string_view key) {
  // An "=" would end the key early, a leading "[" would read as a section header and a leading ";"
  // as a comment.
  if (key.find('=') != std::string_view::npos || HasLineBreak(key)) return false;
  return !key.starts_with('[') && !key.starts_with(';');
}

// Why a name or value is refused.
constexpr const char* kRefused = "a name or value that a profile line cannot hold";

// The text after every edit in turn; nullopt when together they change nothing.
std::optional<std::string> TextWithEdits(const IniLines& ini, const std::vector<TIniEdit>& edits) {
  std::optional<std::string> text;
  for (const TIniEdit& edit : edits) {
    // Each edit works on the text left by the one before; an edit that changes nothing leaves
    // `text` as it was.
    std::optional<std::string> next = text ? TextWithEdit(ParseIni(*text), edit) : TextWithEdit(ini, edit);
    if (next) text = std::move(next);
  }
  // Edits can cancel out: a value set from 1 to 2 and back to 1 gives a text, but the same one.
  if (text && *text == JoinLines(ini.byteOrderMark, ini.lines)) return std::nullopt;
  return text;
}

// The value as it must stand after "key=" to read back unchanged.
std::string ValueText(std::string_view value) {
  if (ValueAsRead(value) == value) return std::string(value);
  return std::string("\"").append(value).append("\"");
}

}  // namespace

struct TIniFile::Content {
  IniLines ini;
  FileStamp stamp;
};

// Resolves the path once, so a later SetSettingsRoot does not move this object to another file.
TIniFile::TIniFile(const std::string& fileName)
    : fileName_(fileName), path_(files::Resolve(fileName)) {}

TIniFile::~TIniFile() = default;

const std::string& TIniFile::FileName() const { return fileName_; }

const std::filesystem::path& TIniFile::Path() const { return path_; }

// Returns the parsed copy; the reference, and pointers to its lines, hold until the next call that
// replaces content_.
const TIniFile::Content& TIniFile::Load() const {
  // Edits held back live only in the parsed copy.
  if (deferred_ && content_) return *content_;
  // The stamp is taken before reading: a change during the read shows at the next look.
  FileStamp stamp = StampOf(path_);
  if (content_ && content_->stamp == stamp) return *content_;
  std::string text;
  if (stamp.exists && !files::ReadFile(path_, text)) {
    text.clear();
    // The profile reads as empty for now; a fresh stamp has readFailed false, so it never equals
    // this one.
    stamp.readFailed = true;
  }
  content_ = std::make_unique<Content>(Content{ParseIni(text), stamp});
  return *content_;
}

// `change` gets the file as it stands under the lock and returns the new text, or nullopt to leave
// it alone. On success content_ matches the file; after a failed write it is empty.
void TIniFile::Update(const std::function<std::optional<std::string>(const IniLines& now)>& change) {
  // Held to the end of the function, also when Fail throws: releasing it before the write would
  // let another writer in between.
  const files::TFileLock lock(path_);
  if (lock.Error() != 0) Fail(files::ErrorText(lock.Error()));
  // Read again under the lock: another process may have written since the last look.
  const FileStamp stamp = StampOf(path_);
  std::string text;
  if (stamp.exists && !files::ReadFile(path_, text)) Fail(files::ErrorText(errno));
  IniLines now = ParseIni(text);
  const std::optional<std::string> changed = change(now);
  if (!changed || *changed == text) {
    content_ = std::make_unique<Content>(Content{std::move(now), stamp});
    return;
  }
  if (const files::TFileResult written = files::WriteFileAtomically(path_, *changed); !written) {
    content_.reset();
    Fail(written.Reason());
  }
  // Counted before the new stamp is taken, so this copy carries the new count, while other objects
  // on the same file see a difference and read again.
  ++WritesInThisProcess(path_);
  content_ = std::make_unique<Content>(Content{ParseIni(*changed), StampOf(path_)});
}

void TIniFile::DeferEdits() {
  // A second call keeps the edits already held.
  if (!deferred_) deferred_.emplace();
}

void TIniFile::CommitEdits() {
  if (!deferred_) return;
  const std::vector<TIniEdit> edits = std::move(*deferred_);
  // Cleared first, so an exception from the steps below leaves the object out of deferral, without
  // these edits.
  deferred_.reset();
  content_.reset();  // the copy holds edits that are not on disk yet
  if (!TextWithEdits(Load().ini, edits)) return;
  Update([&](const IniLines& now) { return TextWithEdits(now, edits); });
}

void TIniFile::Apply(TIniEdit edit) {
  if (deferred_) {
    // Load makes sure content_ exists, and the new text no longer refers to it, so its lines can
    // be replaced.
    if (const std::optional<std::string> text = TextWithEdit(Load().ini, edit)) {
      content_->ini = ParseIni(*text);
    }
    // Kept even if it changed nothing in the copy: the file may hold something else by the time
    // CommitEdits runs.
    deferred_->push_back(std::move(edit));
    return;
  }
  // Nothing to change in the file as it is now: no need to lock and write.
  if (!TextWithEdit(Load().ini, edit)) return;
  Update([&](const IniLines& now) { return TextWithEdit(now, edit); });
}

void TIniFile::Fail(const std::string& reason) const {
  // Refusals and lock or read failures never reach WriteFileAtomically, so they are noted here;
  // after a failed write this repeats the same note.
  files::NoteUnwritten(path_, reason);
  throw EIniFileException("Unable to write to " + path_.string() + ": " + reason);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const IniLine* line = FindKey(Load().ini, TrimBlanks(section), TrimBlanks(key));
  return line == nullptr ? defaultValue : line->value;
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                                   std::int32_t defaultValue) const {
  // A missing key passes on as empty text, leaving the default to the conversion.
  return locale::StrToIntDef(ReadString(section, key, ""), defaultValue);
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key,
                           double defaultValue) const {
  return locale::TryStoredStrToFloat(ReadString(section, key, "")).value_or(defaultValue);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const {
  // The default travels as 1 or 0, and a stored 2 counts as true.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  const std::string_view sectionName = TrimBlanks(section);
  const std::string_view keyName = TrimBlanks(key);
  // Checked before Apply, so a refused value throws at the call itself even while edits are held
  // back.
  if (!IsWritableSection(sectionName) || !IsWritableKey(keyName) || HasLineBreak(value)) Fail(kRefused);
  Apply(TIniEdit{TIniEdit::TKind::SetValue, std::string(sectionName), std::string(keyName), ValueText(value)});
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key,
                            std::int32_t value) {
  WriteString(section, key, locale::IntToStr(value));
}

void TIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
  WriteString(section, key, locale::FloatToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::vector<std::string> TIniFile::ReadSections() const {
  const IniLines& ini = Load().ini;
  std::vector<std::string> names;
  names.reserve(ini.sections.size());
  for (const IniSection& section : ini.sections) names.push_back(ini.lines[section.header].name);
  return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  const IniLines& ini = Load().ini;
  std::vector<std::string> keys;
  const IniSection* found = FindSection(ini, TrimBlanks(section));
  if (found == nullptr) return keys;
  for (std::size_t i = found->header + 1; i < found->end; ++i) {
    // Names come in file order, and one on two key lines is listed twice.
    if (ini.lines[i].kind == IniLineKind::Key) keys.push_back(ini.lines[i].name);
  }
  return keys;
}

bool TIniFile::SectionExists(const std::string& section) const {
  const IniLines& ini = Load().ini;
  const IniSection* found = FindSection(ini, TrimBlanks(section));
  // A header without keys does not count, although ReadSections lists it.
  return found != nullptr && !found->keys.empty();
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindKey(Load().ini, TrimBlanks(section), TrimBlanks(key)) != nullptr;
}

void TIniFile::EraseSection(const std::string& section) {
  Apply(TIniEdit{TIniEdit::TKind::EraseSection, std::string(TrimBlanks(section)), "", ""});
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  Apply(TIniEdit{TIniEdit::TKind::DeleteKey, std::string(TrimBlanks(section)), std::string(TrimBlanks(key)), ""});
}

}  // namespace vexa::ini
