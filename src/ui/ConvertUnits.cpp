#include "ui/ConvertUnits.h"

#include "platform/files/Files.h"
#include "platform/widgets/ComboBox.h"
#include "ui/ControlWalk.h"
#include "ui/ExtendedFloat.h"
#include "ui/VexaNumericEdit.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>

namespace vexa::ConvertUnits {

namespace {

// The two ways of computing in extended precision: the hardware's long double where it
// is the 80-bit format, the software emulation elsewhere.
struct HardwareExtended {
  using Value = long double;
  static Value FromDouble(double v) { return v; }
  static Value Ratio(std::int64_t n, std::int64_t d) { return static_cast<Value>(n) / d; }
  static double ToDouble(Value v) { return static_cast<double>(v); }
  static Value Trunc(Value v) { return std::trunc(v); }
};

struct SoftwareExtended {
  using Value = SoftExtended;
  static Value FromDouble(double v) { return SoftExtended::FromDouble(v); }
  static Value Ratio(std::int64_t n, std::int64_t d) { return SoftExtended::Ratio(n, d); }
  static double ToDouble(Value v) { return v.ToDouble(); }
  static Value Trunc(Value v) { return v.Trunc(); }
};

using Extended = std::conditional_t<std::numeric_limits<long double>::digits == 64,
                                    HardwareExtended, SoftwareExtended>;
using X = Extended::Value;

X Thousand() { return Extended::Ratio(1000, 1); }
X Hundred() { return Extended::Ratio(100, 1); }
X InchMM() { return Extended::Ratio(254, 10); }  // 25.4 held at extended precision

// Truncates toward zero to `decmails` digits after the point; negative keeps the value.
// A value that misses the next digit boundary only by the error of binary fractions is
// on it: 0.29 is held as 0.28999999999999998, 25.4 mm in inches lands just below 1,
// and a 300 mm board read back from points is 299.99999999999994 mm. Cut as they come,
// they would show as 0.28, 0.99 in and 0.29 m.
double CutToDigits(double value, std::int32_t decmails) {
  if (decmails < 0 || !std::isfinite(value)) return value;
  // The error allowed: relative, far above a double's 1e-16, and never a visible part
  // of a digit, however large the value.
  constexpr double kRelativeError = 1e-12;
  constexpr double kLargestError = 1e-6;
  X scale = Extended::Ratio(1, 1);
  for (std::int32_t i = 0; i < decmails; ++i) scale = scale * Extended::Ratio(10, 1);
  const X scaled = Extended::FromDouble(value) * scale;
  const double whole = Extended::ToDouble(Extended::Trunc(scaled));
  const double next = whole + (value < 0 ? -1 : 1);
  const double shifted = Extended::ToDouble(scaled);
  const double allowed = std::min(kRelativeError * std::max(std::abs(shifted), 1.0), kLargestError);
  const double digits = std::abs(next - shifted) <= allowed ? next : whole;
  return Extended::ToDouble(Extended::FromDouble(digits) / scale);
}

}  // namespace

double MMto(double val, std::uint8_t way, std::int32_t decmails) {
  if (!std::isfinite(val)) return val;
  double converted = val;
  if (way == UnitMeter) converted = Extended::ToDouble(Extended::FromDouble(val) / Thousand());
  if (way == UnitInch) converted = Extended::ToDouble(Extended::FromDouble(val) / InchMM());
  return CutToDigits(converted, decmails);
}

double MMfrom(double val, std::uint8_t way) {
  if (!std::isfinite(val)) return val;
  if (way == UnitMeter) return Extended::ToDouble(Extended::FromDouble(val) * Thousand());
  if (way == UnitInch) return Extended::ToDouble(Extended::FromDouble(val) * InchMM());
  return val;
}

double MM2to(double val, std::uint8_t way, std::int32_t decmails) {
  if (!std::isfinite(val)) return val;
  const X x = Extended::FromDouble(val);
  double converted = val;
  if (way == UnitMeter) converted = Extended::ToDouble(x / Thousand() / Thousand());
  if (way == UnitInch) converted = Extended::ToDouble(x / InchMM() / InchMM());
  if (way == UnitDecemetr) converted = Extended::ToDouble(x / Hundred() / Hundred());
  return CutToDigits(converted, decmails);
}

void ConvertObjectUnits(widgets::TComponent* Sender, VexaNumericEdit::TVexaConvertType Units, int AddDims) {
  using namespace VexaNumericEdit;
  ui::ForEachReachableControl(Sender, [&](widgets::TComponent& component) {
    if (component.ClassName() != "TVexaNumericEdit") return;
    auto* edit = dynamic_cast<TVexaNumericEdit*>(&component);
    if (edit == nullptr || !edit->EnableConvert()) return;
    int digits = AddDims + 2;
    if (Units == ctMM || Units == ctMM2) digits = AddDims;
    if (Units == ctM) digits = AddDims + 3;
    edit->SetDecimal(static_cast<std::uint8_t>(digits));  // a byte, as the property is
    edit->SetConvertType(Units);
    edit->Repaint();
  });
}

void ConvertObjectUnitsToChoice(widgets::TComponent* Sender, const widgets::TComboBox& Units, int AddDims) {
  const int item = Units.ItemIndex();
  if (item < 0 || item > 2) return;
  ConvertObjectUnits(Sender, static_cast<VexaNumericEdit::TVexaConvertType>(item), AddDims);
}

namespace {

#if defined(_WIN32)
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

// The local date and time of the log line: "dd.mm.yyyy   hh:mm:ss".
std::string LogTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  if (localtime_s(&local, &now) != 0) return {};
#else
  if (localtime_r(&now, &local) == nullptr) return {};
#endif
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%d.%m.%Y   %H:%M:%S", &local);
  return std::string(text, length);
}

}  // namespace

void DebugMessage(const std::string& Str) {
  try {
    const std::filesystem::path file = files::Resolve(kDebugLogFile);
    // Opening for appending creates a missing file, but never its folder: without
    // "c:\Vexa" the open fails and the line is dropped.
    std::ofstream log(file, std::ios::binary | std::ios::app);
    if (!log) return;
    // One write of the whole line, so that a line is never split.
    const std::string line = LogTimeStamp() + "  " + Str + kLineEnd;
    log.write(line.data(), static_cast<std::streamsize>(line.size()));
  } catch (...) {
    // Logging must never fail its caller.
  }
}

}  // namespace vexa::ConvertUnits
