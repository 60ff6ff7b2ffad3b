// libFuzzer target for the text rules of numbers: the locale's number parsers and
// formats, and the numeric field that types and shows them.
//
// An input is a field and what a user does to it: byte 0 picks the value type, the
// decimal separator, read-only and the display unit; byte 1 the digits; byte 2 the
// limits; every further byte is a key press, except the action bytes below. The same
// bytes are also read as one text for the parsers. Checked:
// - a parsed number is the one the C library reads from the same text with '.', and the
//   integer parser agrees with strtoll;
// - a number read from a file takes either separator and agrees with the locale parser;
// - the general and fixed formats read back within their rounding, and a fixed text is
//   a number the field accepts;
// - a character the field refuses leaves its text as it was, and its value stays finite
//   and within its limits (up to the digits a focus loss keeps);
// - after a focus loss the text reads back, and a second focus loss changes nothing.
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/Files.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "ui/VexaNumericEdit.h"

namespace {

using vexa::VexaNumericEdit::TVexaConvertType;
using vexa::VexaNumericEdit::TVexaNumericEdit;
namespace locale = vexa::locale;

// Action bytes; every other byte is a key press of that character code.
constexpr unsigned char kLeaveField = 0xF8;
constexpr unsigned char kSelectAll = 0xF9;
constexpr unsigned char kCaretHome = 0xFA;
constexpr unsigned char kCaretEnd = 0xFB;
constexpr unsigned char kPaste = 0xFC;  // followed by a length byte and that many bytes
constexpr unsigned char kCtrlV = 22;    // pastes the clipboard, which Ctrl+C (3) fills
constexpr std::size_t kLongestText = 1024;

struct Limits {
  double min;
  double max;
};
// Limits the tools use, unlimited ones, a narrow range and an inverted one.
constexpr Limits kLimits[] = {{0, 0},         {1, 100}, {-100, -10}, {0, 40000}, {-1000, 1000},
                              {0.001, 0.005}, {10, 10}, {0, 1e300},  {5, 1}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

double Tolerance(double value, double relative) { return std::fabs(value) * relative; }

// The text in the C library's notation: blanks trimmed, the separator made a point.
std::string InCNotation(std::string_view text, char separator) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  std::string result(text.substr(first, text.find_last_not_of(" \t") - first + 1));
  for (char& c : result) {
    if (c == separator) c = '.';
  }
  return result;
}

void CheckFloatParser(std::string_view text, char separator) {
  const std::optional<double> parsed = locale::TryStrToFloat(text);
  if (!parsed) return;
  const std::string c = InCNotation(text, separator);
  char* end = nullptr;
  const double reference = std::strtod(c.c_str(), &end);
  if (end != c.c_str() + c.size()) __builtin_trap();
  // Values below the normal range may read as zero.
  const bool tiny = std::fabs(reference) < DBL_MIN && std::fabs(*parsed) < DBL_MIN;
  if (*parsed != reference && !tiny) __builtin_trap();
}

void CheckIntegerParser(std::string_view text) {
  const std::optional<std::int32_t> parsed = locale::TryStrToInt(text);
  if (!parsed) return;
  const std::string c = InCNotation(text, '.');
  if (c.find_first_of("xX$") != std::string::npos) return;  // hexadecimal
  char* end = nullptr;
  errno = 0;
  const long long reference = std::strtoll(c.c_str(), &end, 10);
  if (errno != 0 || end != c.c_str() + c.size() || reference != *parsed) __builtin_trap();
}

// A number read from a file takes either separator, and agrees with the locale parser
// under the locale whose separator it uses.
void CheckStoredParser(std::string_view text) {
  const std::optional<double> stored = locale::TryStoredStrToFloat(text);
  std::optional<double> local;
  for (const char separator : {'.', ','}) {
    locale::SetDecimalSeparator(separator);
    if (!local) local = locale::TryStrToFloat(text);
  }
  const bool bothMissing = !stored && !local;
  if (!bothMissing && (!stored || !local || std::memcmp(&*stored, &*local, sizeof(double)) != 0)) __builtin_trap();
}

// The formats of `value` read back within their rounding.
void CheckFormats(double value, int decimals, const TVexaNumericEdit& field) {
  if (!std::isfinite(value) || (value != 0 && std::fabs(value) < DBL_MIN)) return;
  const std::optional<double> general = locale::TryStrToFloat(locale::FloatToStr(value));
  if (!general || std::fabs(*general - value) > Tolerance(value, 1e-14)) __builtin_trap();

  if (std::fabs(value) >= 1e15) return;  // written in the exponent form
  const std::string fixed = locale::FloatToStrF(value, decimals);
  const std::optional<double> back = locale::TryStrToFloat(fixed);
  const double halfDigit = 0.5 * std::pow(10.0, -std::min(decimals, 18));
  if (!back || std::fabs(*back - value) > halfDigit * (1 + 1e-9) + Tolerance(value, 1e-14)) __builtin_trap();
  if (field.ValueType() == vexa::VexaNumericEdit::vtFloat && !field.IsNumText(fixed)) __builtin_trap();
}

// Whether the field's rules let a typed character change its text: digits, one "-",
// for a floating-point field one separator (a second one only over the whole text), and
// control characters; nothing printable, and no backspace, in a read-only field.
bool MayChangeText(const TVexaNumericEdit& field, char16_t key) {
  if (key < 32) return !field.ReadOnly() || key != 8;
  if (field.ReadOnly()) return false;
  const std::string& text = field.Text();
  const char separator = locale::DecimalSeparator();
  if (key == '-') return text.find('-') == std::string::npos;
  if (field.ValueType() == vexa::VexaNumericEdit::vtFloat && key == static_cast<unsigned char>(separator)) {
    const bool wholeTextSelected = field.SelStart() == 0 && field.SelLength() == field.GetTextLen();
    return text.find(separator) == std::string::npos || wholeTextSelected;
  }
  return key < 128 && IsDigit(static_cast<char>(key));
}

class FieldCheck {
 public:
  FieldCheck(TVexaNumericEdit& field, Limits limits) : field_(field), limits_(limits) {}

  void AfterChange() const {
    if (!std::isfinite(field_.Value())) __builtin_trap();
    if (limits_.min >= limits_.max) return;
    // A focus loss keeps the shown digits, which may round past a limit.
    const double slack = field_.ValueType() == vexa::VexaNumericEdit::vtFloat
                             ? 0.5 * std::pow(10.0, -std::min<int>(field_.Decimal(), 18)) / field_.Koef() * (1 + 1e-9)
                             : 0;
    const double margin = slack + Tolerance(limits_.max, 1e-14) + Tolerance(limits_.min, 1e-14);
    if (field_.Value() < limits_.min - margin || field_.Value() > limits_.max + margin) __builtin_trap();
  }

  void Leave() const {
    vexa::widgets::LeaveFocus(field_);
    AfterChange();
    const std::string text = field_.Text();
    const double value = field_.Value();
    if (field_.ValueType() == vexa::VexaNumericEdit::vtFloat && !locale::TryStrToFloat(text)) __builtin_trap();
    vexa::widgets::Focus(field_);
    vexa::widgets::LeaveFocus(field_);
    if (field_.Text() != text || field_.Value() != value) __builtin_trap();
  }

 private:
  TVexaNumericEdit& field_;
  Limits limits_;
};

void UseField(std::string_view data, unsigned char setup, unsigned char decimals, unsigned char limitsByte) {
  const Limits limits = kLimits[limitsByte % std::size(kLimits)];
  vexa::widgets::TForm form(nullptr);
  auto* field = new TVexaNumericEdit(&form);
  field->SetName("VexaNumericEdit1");
  field->SetParent(&form);
  // Set up as the numeric input dialog does.
  field->SetValueType((setup & 1) ? vexa::VexaNumericEdit::vtFloat : vexa::VexaNumericEdit::vtInteger);
  field->SetDecimal(decimals);
  field->SetMinValue(limits.min);
  field->SetMaxValue(limits.max);
  field->SetEnableConvert(true);
  field->SetValue(limits.min);
  field->SetConvertType(static_cast<TVexaConvertType>((setup >> 3) % 8));
  field->SetReadOnly((setup & 4) != 0);
  CheckFormats(field->Value(), decimals, *field);

  const FieldCheck check(*field, limits);
  vexa::widgets::Focus(*field);
  while (!data.empty()) {
    const unsigned char action = static_cast<unsigned char>(data.front());
    data.remove_prefix(1);
    if (action == kLeaveField) {
      check.Leave();
      vexa::widgets::Focus(*field);
    } else if (action == kSelectAll) {
      field->SelectAll();
    } else if (action == kCaretHome) {
      field->SetSelStart(0);
    } else if (action == kCaretEnd) {
      field->SetSelStart(field->GetTextLen());
    } else if (action == kPaste) {
      const std::size_t length =
          data.empty() ? 0 : std::min<std::size_t>(static_cast<unsigned char>(data[0]), data.size() - 1);
      const std::string_view pasted = data.substr(data.empty() ? 0 : 1, length);
      field->PasteText(pasted);
      data.remove_prefix(std::min(data.size(), length + 1));
    } else if (action == kCtrlV && field->Text().size() + vexa::widgets::Clipboard().AsText().size() > kLongestText) {
      // Copying and pasting again doubles the text each time, beyond any field's use.
    } else {
      const std::string before = field->Text();
      const bool mayChange = MayChangeText(*field, action);
      vexa::widgets::PressKey(form, action);
      if (!mayChange && field->Text() != before) __builtin_trap();
    }
    check.AfterChange();
    CheckFormats(field->Value() * field->Koef(), decimals, *field);
  }
  check.Leave();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A settings root without a folder: the field's debug log is dropped, as on a machine
  // without "c:\Vexa".
  vexa::files::SetSettingsRoot(std::filesystem::temp_directory_path() / "vexa-numeric-fuzz-no-root");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckStoredParser(text);
  for (const char separator : {'.', ','}) {
    locale::SetDecimalSeparator(separator);
    CheckFloatParser(text, separator);
  }
  CheckIntegerParser(text);
  if (size < 3) return 0;

  vexa::widgets::Clipboard().Clear();  // every input starts from the same state
  const unsigned char setup = data[0];
  locale::SetDecimalSeparator((setup & 2) ? ',' : '.');
  UseField(text.substr(3), setup, data[1], data[2]);
  return 0;
}
