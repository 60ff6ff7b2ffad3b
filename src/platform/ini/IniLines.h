// A profile file as a list of classified lines, with an index of its sections and keys.
// Every line keeps its exact bytes, so a file can be written back changing only the
// lines an edit touches.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexa::ini {

enum class IniLineKind { Blank, Comment, Section, Key, Other };

struct IniLine {
  std::string text;        // the line without its line ending
  std::string lineEnding;  // "\r\n", "\n", "\r", or empty on a last line without one
  IniLineKind kind = IniLineKind::Blank;
  std::string name;        // section name or key, trimmed
  std::string value;       // a key's value, trimmed and unquoted
};

struct IniSection {
  std::size_t header = 0;  // index of the "[name]" line
  std::size_t end = 0;     // index of the next section line, or the line count
  // Folded key -> line index of the first key line of that name.
  std::unordered_map<std::string, std::size_t> keys;
};

struct IniLines {
  bool byteOrderMark = false;
  std::string lineEnding;  // for lines the edits add: the file's first, else the system's
  std::vector<IniLine> lines;
  std::vector<IniSection> sections;  // in file order, duplicates included
  // Folded name -> index in `sections` of the first section of that name.
  std::unordered_map<std::string, std::size_t> firstSection;
};

// A key's value as read: trimmed, and without a matching pair of enclosing quotes.
std::string_view ValueAsRead(std::string_view rawValue);

// The file's text taken apart (a leading byte-order mark is noted and dropped).
IniLines ParseIni(std::string_view text);
// The text of the lines, each followed by its line ending, after the byte-order mark
// when there is one: byte for byte the parsed text when the lines are unchanged.
std::string JoinLines(bool byteOrderMark, const std::vector<IniLine>& lines);

// The first section of that name (a name compared without case), or nullptr.
const IniSection* FindSection(const IniLines& ini, std::string_view name);
// The first key line of that name in the section, or nullptr.
const IniLine* FindKey(const IniLines& ini, const IniSection& section, std::string_view key);
// The first key line of that name in the first section named `section`, or nullptr.
const IniLine* FindKey(const IniLines& ini, std::string_view section, std::string_view key);

}  // namespace vexa::ini
