#include "platform/ini/IniFile.h"

#include <sys/stat.h>

#include <map>

#include "platform/files/Files.h"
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
  return writes[path.lexically_normal()];
}

// What tells one state of the file on disk from another.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::uint64_t writes = 0;

  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::filesystem::path& path) {
  FileStamp stamp;
  stamp.writes = WritesInThisProcess(path);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modifiedSeconds = info.st_mtim.tv_sec;
  stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
  return stamp;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool IsWritableSection(std::string_view section) {
  return section.find(']') == std::string_view::npos && !HasLineBreak(section);
}

bool IsWritableKey(std::string_view key) {
  if (key.find('=') != std::string_view::npos || HasLineBreak(key)) return false;
  return !key.starts_with('[') && !key.starts_with(';');
}

// The value as it must stand after "key=" to read back unchanged.
std::string ValueText(std::string_view value) {
  if (ValueAsRead(value) == value) return std::string(value);
  return "\"" + std::string(value) + "\"";
}

}  // namespace

struct TIniFile::Content {
  IniLines ini;
  FileStamp stamp;
};

TIniFile::TIniFile(const std::string& fileName)
    : fileName_(fileName), path_(files::Resolve(fileName)) {}

TIniFile::~TIniFile() = default;

const std::string& TIniFile::FileName() const { return fileName_; }

const std::filesystem::path& TIniFile::Path() const { return path_; }

const TIniFile::Content& TIniFile::Load() const {
  // The stamp is taken before reading: a change during the read shows at the next look.
  FileStamp stamp = StampOf(path_);
  if (content_ && content_->stamp == stamp) return *content_;
  std::string text;
  if (!stamp.exists || !files::ReadFile(path_, text)) text.clear();
  content_ = std::make_unique<Content>(Content{ParseIni(text), stamp});
  return *content_;
}

void TIniFile::Store(const std::string& text) {
  if (!files::WriteFileAtomically(path_, text)) ThrowUnableToWrite();
  ++WritesInThisProcess(path_);
  content_ = std::make_unique<Content>(Content{ParseIni(text), StampOf(path_)});
}

void TIniFile::ThrowUnableToWrite() const {
  throw EIniFileException("Unable to write to " + path_.string());
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const IniLine* line = FindKey(Load().ini, TrimBlanks(section), TrimBlanks(key));
  return line == nullptr ? defaultValue : line->value;
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                                   std::int32_t defaultValue) const {
  return locale::StrToIntDef(ReadString(section, key, ""), defaultValue);
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key,
                           double defaultValue) const {
  return locale::TryStoredStrToFloat(ReadString(section, key, "")).value_or(defaultValue);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  const std::string_view sectionName = TrimBlanks(section);
  const std::string_view keyName = TrimBlanks(key);
  if (!IsWritableSection(sectionName) || !IsWritableKey(keyName) || HasLineBreak(value)) {
    ThrowUnableToWrite();
  }
  Store(TextWithValue(Load().ini, sectionName, keyName, ValueText(value)));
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
    if (ini.lines[i].kind == IniLineKind::Key) keys.push_back(ini.lines[i].name);
  }
  return keys;
}

bool TIniFile::SectionExists(const std::string& section) const {
  const IniLines& ini = Load().ini;
  const IniSection* found = FindSection(ini, TrimBlanks(section));
  return found != nullptr && !found->keys.empty();
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindKey(Load().ini, TrimBlanks(section), TrimBlanks(key)) != nullptr;
}

void TIniFile::EraseSection(const std::string& section) {
  if (const auto text = TextWithoutSection(Load().ini, TrimBlanks(section))) Store(*text);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  if (const auto text = TextWithoutKey(Load().ini, TrimBlanks(section), TrimBlanks(key))) {
    Store(*text);
  }
}

}  // namespace vexa::ini
