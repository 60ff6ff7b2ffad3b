/*
 * Builds the new text of a profile file for one edit without touching the parsed lines it is
 * given. Each edit looks up its section or key in `ini`, applies the change to a separate list of
 * lines, and joins that list again with the byte order mark. TextWithEdit picks the function for a
 * stored edit; nullopt tells the caller there is nothing to write.
 */
#include "platform/ini/IniEdits.h"

#include <vector>

namespace vexa::ini {

namespace {

// `line` must be an element of `ini.lines` itself, not a copy, as its index comes from the
// distance between addresses.
std::size_t IndexOf(const IniLines& ini, const IniLine& line) {
  return static_cast<std::size_t>(&line - ini.lines.data());
}

// Inserts a line before `position`; a last line without a line ending gets one first.
void InsertLine(std::vector<IniLine>& lines, std::size_t position, std::string text,
                const std::string& lineEnding) {
  if (position > 0 && lines[position - 1].lineEnding.empty()) {
    lines[position - 1].lineEnding = lineEnding;
  }
  IniLine line;
  line.text = std::move(text);
  line.lineEnding = lineEnding;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position), std::move(line));
}

}  // namespace

std::optional<std::string> TextWithValue(const IniLines& ini, std::string_view section, std::string_view key,
                                         std::string_view valueText) {
  std::vector<IniLine> lines = ini.lines;
  const std::string keyLine = std::string(key) + "=" + std::string(valueText);
  const IniSection* found = FindSection(ini, section);
  if (found == nullptr) {
    if (!lines.empty() && lines.back().kind != IniLineKind::Blank) {
      InsertLine(lines, lines.size(), "", ini.lineEnding);
    }
    InsertLine(lines, lines.size(), "[" + std::string(section) + "]", ini.lineEnding);
    InsertLine(lines, lines.size(), keyLine, ini.lineEnding);
  } else if (const IniLine* existing = FindKey(ini, *found, key)) {
    std::string text = existing->name + "=" + std::string(valueText);
    // The whole line is compared, so "Speed = 5" set to 5 still counts as a change.
    if (text == existing->text) return std::nullopt;
    lines[IndexOf(ini, *existing)].text = std::move(text);
  } else {
    std::size_t position = found->end;
    // With the header at 2, the end at 6 and blank lines at 4 and 5, the key goes in at 4; the gap
    // before the next section stays after it.
    while (position > found->header + 1 && lines[position - 1].kind == IniLineKind::Blank) {
      --position;
    }
    InsertLine(lines, position, keyLine, ini.lineEnding);
  }
  return JoinLines(ini.byteOrderMark, lines);
}

std::optional<std::string> TextWithoutSection(const IniLines& ini, std::string_view section) {
  const IniSection* found = FindSection(ini, section);
  if (found == nullptr) return std::nullopt;
  std::vector<IniLine> lines;
  lines.reserve(ini.lines.size() - (found->end - found->header));
  lines.insert(lines.end(), ini.lines.begin(), ini.lines.begin() + static_cast<std::ptrdiff_t>(found->header));
  lines.insert(lines.end(), ini.lines.begin() + static_cast<std::ptrdiff_t>(found->end), ini.lines.end());
  return JoinLines(ini.byteOrderMark, lines);
}

std::optional<std::string> TextWithoutKey(const IniLines& ini, std::string_view section,
                                          std::string_view key) {
  const IniLine* existing = FindKey(ini, section, key);
  if (existing == nullptr) return std::nullopt;
  std::vector<IniLine> lines = ini.lines;
  // The index found in `ini` fits the copy only because nothing has been added or removed in it
  // yet.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(IndexOf(ini, *existing)));
  return JoinLines(ini.byteOrderMark, lines);
}

std::optional<std::string> TextWithEdit(const IniLines& ini, const TIniEdit& edit) {
  switch (edit.Kind) {
    case TIniEdit::TKind::SetValue:
      return TextWithValue(ini, edit.Section, edit.Key, edit.ValueText);
    case TIniEdit::TKind::EraseSection:
      return TextWithoutSection(ini, edit.Section);
    case TIniEdit::TKind::DeleteKey:
      return TextWithoutKey(ini, edit.Section, edit.Key);
  }
  return std::nullopt;
}

}  // namespace vexa::ini
