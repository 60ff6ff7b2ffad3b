// The edits of a profile file: each gives the file's new text, in which every line the
// edit does not touch is kept byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ini/IniLines.h"

namespace vexa::ini {

// The text with "key=valueText" in the first section named `section`: the first key
// line of that name is rewritten (the key spelt as in the file); a new key goes after
// the section's last non-blank line; a new section goes at the end of the file, after
// one blank line unless the file is empty or already ends with a blank line. Names and
// the value text are written as given and must be valid in a profile line. nullopt
// when the key line already reads exactly so.
std::optional<std::string> TextWithValue(const IniLines& ini, std::string_view section, std::string_view key,
                                         std::string_view valueText);

// The text without the first section of that name (its header and every line up to the
// next section header); nullopt when there is no such section.
std::optional<std::string> TextWithoutSection(const IniLines& ini, std::string_view section);

// The text without the first key line of that name in the first section of that name;
// nullopt when there is no such key.
std::optional<std::string> TextWithoutKey(const IniLines& ini, std::string_view section,
                                          std::string_view key);

// One change of a profile file, kept so that it can be made again on a newer text of
// the same file (one written meanwhile by another process).
struct TIniEdit {
  enum class TKind { SetValue, EraseSection, DeleteKey };
  TKind Kind = TKind::SetValue;
  std::string Section;
  std::string Key;        // SetValue and DeleteKey
  std::string ValueText;  // SetValue: the value as it stands after "key="
};

// The text after the edit (TextWithValue, TextWithoutSection or TextWithoutKey);
// nullopt when the edit changes nothing.
std::optional<std::string> TextWithEdit(const IniLines& ini, const TIniEdit& edit);

}  // namespace vexa::ini
