// Profile (INI) files with the rules of the Windows profile functions.
//
// Section lines are "[name]", followed by "key=value" lines. Section and key names are
// compared without regard to case; the first of duplicate sections and the first of
// duplicate keys in a section are the ones read and written. Names and values are
// trimmed of blanks; a value enclosed in matching single or double quotes loses them.
// Lines starting with ';' are comments. A missing or unreadable file reads as empty.
//
// A section line is one whose first non-blank character is '['; the name runs to the
// next ']' (to the end of the line when there is none). A key line is split at its first
// '='. Other non-blank lines inside a section are kept but are no keys; lines before
// the first section belong to no section. Names asked for are trimmed of blanks too.
// A line ends at CR LF, LF or a lone CR.
//
// Every write changes only the line (or, for EraseSection, the section) it touches and
// reaches the file at once, atomically: a crash never leaves a half-written file. A new
// key goes after the last non-blank line of its section, a new section at the end of
// the file after one blank line. A failed write throws EIniFileException "Unable to
// write to <path>: <reason>" and leaves the file as it was. Files are UTF-8 (a
// byte-order mark is kept); lines end as the file's first line does ("\n" in a new
// file, "\r\n" on Windows).
//
// Several processes may write one file: each write re-reads the file under an
// exclusive lock (files::TFileLock), makes its change on what is there now and writes
// it, so no write loses another's. A write that changes nothing writes nothing. Writes
// can also be held back (DeferEdits) and then made together in one such step.
//
// A write never puts a line into the file that would read back differently:
// - a section name with ']' or a line break, a key with '=' or a line break or starting
//   with '[' or ';', and a value with a line break are refused with EIniFileException
//   "Unable to write to <path>" (the file unchanged);
// - a value with leading or trailing blanks, or enclosed in a matching pair of quotes,
//   is written enclosed in double quotes, so that it reads back as it was given.
// The reasons are the system's ("No space left on device", "Permission denied"), or
// "a name or value that a profile line cannot hold" for a refusal.
//
// Reads re-read the file when it changed since it was last read (its size, time,
// identity, or a write through any TIniFile of this process), so two objects on one file
// see each other's writes; otherwise the parsed copy is used. Not for use from several
// threads at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::ini {

struct IniLines;
struct TIniEdit;

// Raised when a value cannot be written or is refused; what() is
// "Unable to write to <path>: <reason>", the path being the resolved real one.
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

  // Reads return `defaultValue` for a missing file, section or key; a key with an empty
  // value reads as "".
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // Decimal, or hexadecimal with 0x, 0X or $ (locale::TryStrToInt); a value that is no
  // integer gives the default.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;
  // A number with either decimal separator whatever the locale, so that files move
  // between machines (locale::TryStoredStrToFloat); one that does not parse gives the
  // default.
  double ReadFloat(const std::string& section, const std::string& key,
                   double defaultValue) const;
  // ReadInteger(section, key, defaultValue ? 1 : 0) != 0.
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // Writes one value, creating the file and the section as needed (not the folder: a
  // file in a missing folder cannot be written). Throws EIniFileException when the file
  // cannot be written or the names or value are refused (above).
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
  // The number in the locale's general format (locale::FloatToStr).
  void WriteFloat(const std::string& section, const std::string& key, double value);
  // "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // Section names in file order (duplicates included, as they stand in the file).
  std::vector<std::string> ReadSections() const;
  // Key names of the (first) section of that name in file order, duplicates included.
  std::vector<std::string> ReadSection(const std::string& section) const;
  // Whether the section holds at least one key, as the platform's (a section line
  // alone does not count).
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  // Removes the (first) section of that name with all its lines, up to the next section
  // line. Nothing is written when there is no such section. Throws like a write.
  void EraseSection(const std::string& section);
  // Removes the (first) key line of that name. Nothing is written when there is no such
  // key. Throws like a write.
  void DeleteKey(const std::string& section, const std::string& key);

  // From now on writes are held back: reads see them, the file does not, until
  // CommitEdits makes them all, in order, on the file as it is on disk then, and writes
  // it once. Nothing is written when together they change nothing.
  void DeferEdits();
  // Throws like a write; the held-back edits are dropped either way.
  void CommitEdits();

  // The read-change-write step under the file's lock: `change` gets the file as it is
  // on disk now and returns its new text (nullopt, or the same text, for no change).
  // Throws like a write; a file that exists but cannot be read is not written.
  void Update(const std::function<std::optional<std::string>(const IniLines& now)>& change);

 private:
  struct Content;
  // The parsed file, read again when it changed on disk (not while edits are held back).
  const Content& Load() const;
  // Makes the edit now (Update), or holds it back.
  void Apply(TIniEdit edit);
  // Notes the file as unwritten (files::UnwrittenFiles) and throws.
  [[noreturn]] void Fail(const std::string& reason) const;

  std::string fileName_;
  std::filesystem::path path_;
  mutable std::unique_ptr<Content> content_;
  std::optional<std::vector<TIniEdit>> deferred_;
};

// Whether two section or key names are equal without regard to case (ASCII letters
// and the letters of the Latin-1, Latin Extended-A, Greek and Cyrillic blocks, folded
// one code point for one). Bytes that are not valid UTF-8 compare as they are.
bool SameName(std::string_view a, std::string_view b);

}  // namespace vexa::ini
