/*
 * Takes profile text apart into classified lines, indexes them, and answers lookups from that
 * index. ParseIni cuts the text at its line endings, has each piece classified, then runs
 * IndexSections over the finished list, since the index stores positions in that list rather than
 * copies. The FindSection and FindKey lookups fold the name asked for just as the index folded its
 * own, so both sides must keep using FoldName. Adding or removing lines afterwards makes the
 * stored positions stale.
 */
#include "platform/ini/IniLines.h"

#include <algorithm>

#include "platform/ini/NameFolding.h"
#include "platform/text/Blanks.h"

namespace vexa::ini {

using text::TrimBlanks;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

#ifdef _WIN32
constexpr std::string_view kSystemLineEnding = "\r\n";
#else
constexpr std::string_view kSystemLineEnding = "\n";
#endif

bool IsQuote(char c) { return c == '"' || c == '\''; }

void IndexSections(IniLines& ini) {
  for (std::size_t i = 0; i < ini.lines.size(); ++i) {
    const IniLine& line = ini.lines[i];
    if (line.kind == IniLineKind::Section) {
      // A section's end starts as the line count and is pulled in here once the next header turns
      // up, so the last section keeps the line count.
      if (!ini.sections.empty()) ini.sections.back().end = i;
      // emplace leaves an existing entry alone, so the first of duplicate sections stays the one
      // found; the size is taken before the push and is thus the new section's index.
      ini.firstSection.emplace(FoldName(line.name), ini.sections.size());
      ini.sections.push_back(IniSection{i, ini.lines.size(), {}});
    } else if (line.kind == IniLineKind::Key && !ini.sections.empty()) {
      // Keys before the first section belong to none and cannot be read.
      ini.sections.back().keys.emplace(FoldName(line.name), i);
    }
  }
}

// One line classified; `text` carries no line ending.
IniLine ClassifyLine(std::string_view text) {
  IniLine line;
  line.text = std::string(text);
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) {
    line.kind = IniLineKind::Blank;
  } else if (trimmed.front() == ';') {
    line.kind = IniLineKind::Comment;
  } else if (trimmed.front() == '[') {
    // "[name]"; without a closing bracket the name runs to the end of the line.
    line.kind = IniLineKind::Section;
    const std::size_t close = trimmed.find(']');
    // The count leaves out both brackets: in "[ab]" the ']' is at 3, giving length 2; "[]" gives
    // an empty name.
    const std::size_t length = close == std::string_view::npos ? close : close - 1;
    line.name = std::string(TrimBlanks(trimmed.substr(1, length)));
  } else if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
    line.kind = IniLineKind::Key;
    line.name = std::string(TrimBlanks(text.substr(0, equals)));
    line.value = std::string(ValueAsRead(text.substr(equals + 1)));
  } else {
    line.kind = IniLineKind::Other;
  }
  return line;
}

}  // namespace

std::string_view ValueAsRead(std::string_view rawValue) {
  std::string_view value = TrimBlanks(rawValue);
  // The size check keeps a lone quote character from matching itself as both ends. Blanks inside
  // the quotes survive, as trimming came first.
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

IniLines ParseIni(std::string_view text) {
  IniLines ini;
  if (text.starts_with(kByteOrderMark)) {
    ini.byteOrderMark = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  while (!text.empty()) {
    // A line ends at CR LF, LF or a lone CR.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    std::size_t endingSize = end == text.size() ? 0 : 1;
    // Must override the size of 1, or CR LF would count as two endings and add a blank line.
    if (text.substr(end).starts_with("\r\n")) endingSize = 2;
    IniLine line = ClassifyLine(text.substr(0, end));
    line.lineEnding = std::string(text.substr(end, endingSize));
    ini.lines.push_back(std::move(line));
    text.remove_prefix(end + endingSize);
  }
  ini.lineEnding = (!ini.lines.empty() && !ini.lines.front().lineEnding.empty())
                       ? ini.lines.front().lineEnding
                       : std::string(kSystemLineEnding);
  IndexSections(ini);
  return ini;
}

std::string JoinLines(bool byteOrderMark, const std::vector<IniLine>& lines) {
  std::string text = byteOrderMark ? std::string(kByteOrderMark) : std::string();
  // Only text and lineEnding are written, so a change to name or value alone never reaches the
  // output.
  for (const IniLine& line : lines) text += line.text + line.lineEnding;
  return text;
}

const IniSection* FindSection(const IniLines& ini, std::string_view name) {
  const auto found = ini.firstSection.find(FoldName(name));
  // The pointer refers into ini and is good only while ini lives and its sections stay unchanged.
  return found == ini.firstSection.end() ? nullptr : &ini.sections[found->second];
}

const IniLine* FindKey(const IniLines& ini, const IniSection& section, std::string_view key) {
  const auto found = section.keys.find(FoldName(key));
  return found == section.keys.end() ? nullptr : &ini.lines[found->second];
}

const IniLine* FindKey(const IniLines& ini, std::string_view section, std::string_view key) {
  const IniSection* found = FindSection(ini, section);
  return found == nullptr ? nullptr : FindKey(ini, *found, key);
}

}  // namespace vexa::ini
