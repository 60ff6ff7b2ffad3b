/*
 * Exports a list view as CSV. SaveListView asks for the name, completes it with CsvFileName,
 * builds the whole text in memory with CsvText and hands the encoded bytes to a single atomic
 * write. Text stays UTF-8 until Encode, the last step before the write.
 */
#include "tools/cost/SaveListViewUnit.h"

#include <algorithm>
#include <cctype>

#include "dialogs/VexaDialogs.h"
#include "platform/files/Files.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/SaveDialog.h"

#if defined(_WIN32)
#include <windows.h>

#include "platform/text/Utf16.h"
#endif

namespace vexa::SaveListViewUnit {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kDefaultExt = "csv";
constexpr const char* kFilter = "CSV (*.csv)|*.csv";

// The extension of the last path part, with its dot; "" when it has none.
std::string ExtractFileExt(const std::string& name) {
  // Path separators are searched along with the dot, so a dot in a folder name does not count:
  // "C:\a.b\list" stops at the last backslash and has no extension.
  const std::size_t dot = name.find_last_of(".\\/:");
  if (dot == std::string::npos || name[dot] != '.') return "";
  return name.substr(dot);
}

std::string UpperAscii(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for negative values, which bytes
  // above 127 can be as plain char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The bytes of the file: the ANSI code page on Windows, as the platform's text files
// are there; elsewhere UTF-8 with a byte-order mark, so that spreadsheets read "№".
std::string Encode(const std::string& utf8) {
#if defined(_WIN32)
  const std::u16string wide = text::Utf8ToUtf16(utf8);
  // WideCharToMultiByte treats a length of zero as an error, so empty text is answered here.
  if (wide.empty()) return "";
  const auto* source = reinterpret_cast<const wchar_t*>(wide.data());
  const int length = static_cast<int>(wide.size());
  // The first call only measures and the second fills the buffer. The explicit length means no
  // terminating zero is counted. Characters the code page lacks become its default character.
  const int size = WideCharToMultiByte(CP_ACP, 0, source, length, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(std::max(size, 0)), '\0');
  if (size > 0) WideCharToMultiByte(CP_ACP, 0, source, length, ansi.data(), size, nullptr, nullptr);
  return ansi;
#else
  return "\xEF\xBB\xBF" + utf8;
#endif
}

}  // namespace

std::string CsvField(const std::string& field) {
  if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    // The added quote escapes the one that follows: 5" pipe becomes "5"" pipe".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvText(const widgets::TListView& LV) {
  std::string text;
  const int columns = LV.Columns().Count();
  for (int c = 0; c < columns; ++c) text += CsvField(LV.Columns().Items(c)->Caption()) + ";";
  text += kLineEnd;
  for (int row = 0; row < LV.Items().Count(); ++row) {
    const widgets::TListItem& item = *LV.Items()[row];
    text += CsvField(item.Caption()) + ";";
    for (int c = 1; c < columns; ++c) {
      // The caption fills column 0, so column c reads sub-item c - 1. The separator below is added
      // even without a sub-item, which keeps later fields in their columns.
      if (c - 1 < item.SubItems().Count()) text += CsvField(item.SubItems()[c - 1]);
      text += ";";
    }
    text += kLineEnd;
  }
  return text;
}

std::string CsvFileName(const std::string& chosen) {
  return UpperAscii(ExtractFileExt(chosen)) == ".CSV" ? chosen : chosen + ".csv";
}

void SaveListView(const widgets::TListView& LV) {
  if (LV.Items().Count() == 0) return;
  widgets::TSaveDialog dialog(nullptr);
  dialog.SetDefaultExt(kDefaultExt);
  dialog.SetFilter(kFilter);
  if (!dialog.Execute() || dialog.FileName().empty()) return;
  const std::string name = CsvFileName(dialog.FileName());
  // The name is resolved for the write only; the message shows it unresolved.
  if (const files::TFileResult written = files::WriteFileAtomically(files::Resolve(name), Encode(CsvText(LV)));
      !written) {
    VexaDialogs::ShowMessage("Cannot create file \"" + name + "\": " + written.Reason() + ".");
  }
}

}  // namespace vexa::SaveListViewUnit
