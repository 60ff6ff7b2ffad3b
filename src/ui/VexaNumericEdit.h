// TVexaNumericEdit: the numeric field of every tool window. It holds a number in internal
// units (millimetres for lengths) and shows it times a display coefficient, filters what
// can be typed, keeps the number between limits and re-renders itself when it loses the
// focus. Numbers are typed and shown with the locale's decimal separator.
//
// Limits: equal MinValue and MaxValue (or MinKoef and MaxKoef) mean "not limited".
// Every operation catches any failure raised inside it, logs one line to the debug log
// (ConvertUnits::DebugMessage: a fixed "Crash TVexaNumericEdit.<operation> in " prefix
// followed by the class name) and carries on. The failure ordinary use reaches is a text
// that looks like a number but does not convert ("." alone, "-.", an integer beyond 32
// bits): Value keeps its number and the window's change handler still runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/widgets/Edit.h"

namespace vexa::VexaNumericEdit {

enum TVexaValueType : std::uint8_t { vtInteger, vtFloat };

// Display units. Only ctMM, ctMM2, ctM and ctInch set a coefficient; the others leave it
// as it is. Unit boxes pass their item number, so any byte value may arrive here.
enum TVexaConvertType : std::uint8_t { ctMM, ctM, ctInch, ctYard, ctMM2, ctM2, ctInch2, ctYard2 };

class TVexaNumericEdit : public widgets::TEdit {
  VEXA_CLASS(TVexaNumericEdit, TEdit)

 public:
  // Text "0", 120 x 20 pixels, and the initial values listed with the properties.
  explicit TVexaNumericEdit(widgets::TComponent* owner);

  // The published properties, in their published order (initial value in brackets).
  std::uint8_t Decimal() const { return FDecimal; }  // [2] digits shown by vtFloat
  void SetDecimal(std::uint8_t AValue);              // stores only, no re-render
  TVexaValueType ValueType() const { return FValueType; }  // [vtInteger]
  void SetValueType(TVexaValueType AValue);                // stores only, no re-render
  TVexaConvertType ConvertTo() const { return FConvertTo; }  // [ctMM]
  // Does nothing at all unless EnableConvert; otherwise stores the unit, takes its
  // coefficient and re-renders through SetKoef.
  void SetConvertType(TVexaConvertType NewType);
  double MinValue() const { return FMinValue; }  // [0] stores only, no clamping
  void SetMinValue(double AValue);
  double MaxValue() const { return FMaxValue; }  // [0] stores only, no clamping
  void SetMaxValue(double AValue);
  double Value() const { return FValue; }  // [0] internal units
  // Value := CheckValue(AValue), then the text is rendered from it.
  void SetValue(double AValue);
  bool EnableConvert() const { return FEnableConvert; }  // [false]
  void SetEnableConvert(bool AValue) { FEnableConvert = AValue; }
  double MinKoef() const { return FMinKoef; }  // [0.001] stores only
  void SetMinKoef(double AValue);
  double MaxKoef() const { return FMaxKoef; }  // [1000] stores only
  void SetMaxKoef(double AValue);
  double Koef() const { return FKoef; }  // [1] shown number = Value x Koef
  // Koef := CheckKValue(AValue), then the text is rendered from CheckValue(Value);
  // Value itself is not changed.
  void SetKoef(double AValue);

  // NewValue kept within MinValue..MaxValue (not-a-number gives MinValue), or unchanged
  // when the limits are equal.
  double CheckValue(double NewValue) const;
  // The same with MinKoef and MaxKoef.
  double CheckKValue(double NewValue) const;
  // Whether the text is a number this field accepts: digits, one leading "-" and, for
  // vtFloat, at most one decimal separator; not empty and not "-" alone.
  bool IsNumText(const std::string& AText) const;
  // Whether a typed character is let through (digits, "-", the separator for vtFloat,
  // control characters but carriage return; a second separator only over a wholly
  // selected text; never a second "-"; a read-only field only lets control characters
  // other than backspace pass).
  bool IsValidChar(char16_t Key) const;

  // A rejected character becomes 0 before the window's key handler and the edit see it.
  void KeyPress(char16_t& key) override;
  // Parses a typed text into Value, clamps it, rewrites a text beyond the limits, then
  // notifies the window (OnChange). A text written by the field itself is not parsed.
  void Change() override;

 protected:
  // Re-renders Value; a vtFloat field then keeps only the digits it shows.
  void WMKillFocus() override;

 private:
  // Runs `work`; a failure is logged with `prefix` and the class name, then dropped.
  template <class Work>
  void Guarded(const char* prefix, Work&& work) const;
  void LogCrash(const char* prefix) const;
  // x x Koef as the field shows it; throws when an integer field's number cannot be
  // rounded to a 64-bit integer.
  std::string RenderText(double x) const;
  // Writes RenderText(x) with the flag set for the duration of the write.
  void Render(double x, bool& flag);
  // The typed text in internal units; throws when it does not convert.
  double ParseTyped(const std::string& text) const;
  // Whether a typed value t, clamped to c, must be rewritten at once.
  bool CheckInput(double t, double c) const;

  bool StopCheck = false;  // the field is writing its own text: do not parse it
  bool FromEdit = false;   // a typed text is being rewritten: ignore the change entirely
  bool FEnableConvert = false;
  double FMinValue = 0;
  double FMaxValue = 0;
  double FValue = 0;
  double FMinKoef = 0.001;
  double FMaxKoef = 1000.0;
  double FKoef = 1.0;
  std::uint8_t FDecimal = 2;
  TVexaValueType FValueType = vtInteger;
  TVexaConvertType FConvertTo = ctMM;
};

// A designed field's properties. ApplyDesign sets them as a window's design does: the
// designed text first, then every numeric property in the published order, so that a
// designed ConvertTo arrives before EnableConvert (and has no effect) and the closing
// Koef assignment renders the designed Value in the user's locale.
struct TVexaNumericEditDesign {
  std::optional<std::string> Text;
  std::uint8_t Decimal = 2;
  TVexaValueType ValueType = vtInteger;
  TVexaConvertType ConvertTo = ctMM;
  double MinValue = 0;
  double MaxValue = 0;
  double Value = 0;
  bool EnableConvert = false;
  double MinKoef = 0.001;
  double MaxKoef = 1000.0;
  double Koef = 1.0;
};

void ApplyDesign(TVexaNumericEdit& edit, const TVexaNumericEditDesign& design);

}  // namespace vexa::VexaNumericEdit
