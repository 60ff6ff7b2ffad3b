// Profile (INI) files with the rules of the Windows profile functions.
//
// Section lines are "[name]", followed by "key=value" lines. Section and key names are
// compared without regard to case; the first of duplicate sections and the first of
// duplicate keys in a section are the ones read and written. Names and values are
// trimmed of blanks; a value enclosed in matching single or double quotes loses them.
// Lines starting with ';' are comments. A missing or unreadable file reads as empty.
//
// Every write changes only the line (or, for EraseSection, the section) it touches and
// reaches the file at once, atomically: a crash never leaves a half-written file. A
// failed write throws EIniFileException "Unable to write to <path>" and leaves the file
// as it was. Files are UTF-8 (a byte-order mark is kept).
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::ini {

// Raised when a value cannot be written; what() is "Unable to write to <path>".
class EIniFileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TIniFile {
 public:
  // `fileName` is written the system's way ("c:\Vexa\ini\AI\Grid\Config.ini") and
  // resolved below the settings root (files::Resolve). Opening never fails.
  explicit TIniFile(const std::string& fileName);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  // The name the file was opened with, and the real path it resolved to.
  const std::string& FileName() const;
  const std::filesystem::path& Path() const;

  // Reads return `defaultValue` for a missing file, section or key.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // Decimal, or hexadecimal with 0x / 0X; a value that is no integer gives the default.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;
  // A number with the locale's decimal separator; one that does not parse (such as
  // "12,5" under a point locale) gives the default.
  double ReadFloat(const std::string& section, const std::string& key,
                   double defaultValue) const;
  // ReadInteger(section, key, defaultValue ? 1 : 0) != 0.
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // Writes one value, creating the file and the section as needed. Throws
  // EIniFileException when the file cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
  // The number in the locale's general format (locale::FloatToStr).
  void WriteFloat(const std::string& section, const std::string& key, double value);
  // "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // Section names in file order (duplicates included, as they stand in the file).
  std::vector<std::string> ReadSections() const;
  // Key names of a section in file order.
  std::vector<std::string> ReadSection(const std::string& section) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  // Removes the (first) section of that name with all its lines. Throws like a write.
  void EraseSection(const std::string& section);
  // Removes one key line. Throws like a write.
  void DeleteKey(const std::string& section, const std::string& key);

 private:
  struct Content;
  const Content& Load() const;
  void Store(Content& content);

  std::string fileName_;
  std::filesystem::path path_;
  mutable Content* content_ = nullptr;
};

// Whether two section or key names are equal without regard to case (ASCII letters
// and the letters of the Latin-1, Latin Extended-A, Greek and Cyrillic blocks).
bool SameName(std::string_view a, std::string_view b);

}  // namespace vexa::ini
