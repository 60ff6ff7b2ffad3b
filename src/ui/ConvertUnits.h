// Conversion of lengths and areas between millimetres and the units the windows offer.
//
// Unit codes (one byte; most unit boxes list "mm", "M", "inch", so their item number is
// the code): 0 millimetre, 1 metre, 2 inch, 3 decimetre. The conversions compute in
// 80-bit extended precision and store each result as a double. Cutting to digits
// truncates toward zero, it does not round; a value short of the next digit only by the
// error of binary fractions counts as on it (25.4 mm is 1.00 in, not 0.99).
#pragma once

#include <cstdint>
#include <string>

namespace vexa::widgets {
class TComboBox;
class TComponent;
}
namespace vexa::VexaNumericEdit {
enum TVexaConvertType : std::uint8_t;
}

namespace vexa::ConvertUnits {

inline constexpr std::uint8_t UnitMeter = 1;
inline constexpr std::uint8_t UnitInch = 2;
inline constexpr std::uint8_t UnitDecemetr = 3;

// Millimetres to unit `way` (divided by 1000 for metres, by 25.4 for inches, unchanged
// for every other code), then, when decmails >= 0, cut to that many digits after the
// point: MMto(1234, 1, 2) = 1.23, MMto(0.29, 0, 2) = 0.29, MMto(0.2899999, 0, 2) = 0.28.
double MMto(double val, std::uint8_t way, std::int32_t decmails);

// Unit `way` to millimetres (times 1000 or 25.4, unchanged otherwise), not cut.
double MMfrom(double val, std::uint8_t way);

// Square millimetres to the square of unit `way` (metres, inches, decimetres; unchanged
// otherwise), cut as in MMto: MM2to(10000, 3, 2) = 1.
double MM2to(double val, std::uint8_t way, std::int32_t decmails);

// Switches every numeric field inside Sender to the display unit Units (unit boxes pass
// their item number: 0, 1, 2 select ctMM, ctM, ctInch). Enters windows derived directly
// from the form class and exactly panels, group boxes, page controls and tab sheets.
// Each "TVexaNumericEdit" with EnableConvert gets AddDims digits for ctMM and ctMM2,
// AddDims + 3 for ctM and AddDims + 2 for every other unit, then the unit, re-rendered,
// then a repaint. Fields without EnableConvert keep their unit, digits and text.
void ConvertObjectUnits(widgets::TComponent* Sender, VexaNumericEdit::TVexaConvertType Units, int AddDims);

// ConvertObjectUnits to the unit a "mm", "M", "inch" box shows; nothing while it shows
// none.
void ConvertObjectUnitsToChoice(widgets::TComponent* Sender, const widgets::TComboBox& Units, int AddDims);

// The debug log, "c:\Vexa\log.txt".
inline constexpr const char* kDebugLogFile = "c:\\Vexa\\log.txt";

// Appends one line "dd.mm.yyyy   hh:mm:ss  Str" (local date and time) to the debug log,
// creating the file when it is missing. Any failure (no "c:\Vexa" folder, a file that
// cannot be opened) is swallowed: nothing is logged and nothing fails.
void DebugMessage(const std::string& Str);

}  // namespace vexa::ConvertUnits
