/*
 * Turns a number held in internal units into text and typed text back into that number. Values set
 * from code are clamped and go to Render, which writes the text with StopCheck set so that Change
 * does not parse it. Typed text goes the other way: KeyPress filters the character, then Change
 * tests, parses and clamps the text, rewriting it under FromEdit if it must be corrected at once.
 * Losing the focus renders the stored number again and, for vtFloat, reads the shown digits back.
 */
#include "ui/VexaNumericEdit.h"

#include "platform/locale/Numbers.h"
#include "ui/ConvertUnits.h"

#include <cmath>
#include <stdexcept>

namespace vexa::VexaNumericEdit {

namespace {

constexpr char16_t kCarriageReturn = 13;
constexpr char16_t kBackspace = 8;

// Display coefficient of a unit; nullopt for the units that keep the current one.
std::optional<double> KoefOf(TVexaConvertType unit) {
  switch (unit) {
    case ctMM:
    case ctMM2:
      return 1.0;
    case ctM:
      return 0.001;
    case ctInch:
      return 0.03937007874015748;  // 1 / 25.4
    default:
      return std::nullopt;
  }
}

// Round to the nearest integer, ties to even (2.5 -> 2, 3.5 -> 4), as a 64-bit integer.
// Throws for a number that has none (not finite or beyond the 64-bit range).
std::int64_t RoundHalfEven(double x) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // Not-a-number makes both range comparisons below false, and casting it to an integer would be
  // undefined behaviour.
  if (!std::isfinite(x)) throw std::range_error("invalid floating point operation");
  double rounded = std::floor(x);
  const double fraction = x - rounded;  // exact for doubles
  // Holds for negative numbers too: -2.5 has the floor -3 and the fraction 0.5, and since fmod(-3,
  // 2) is -1, one is added to give the even -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0)) rounded += 1;
  // 2^63 itself does not fit but -2^63 does, hence >= on one side and a strict < on the other.
  if (rounded >= kLimit || rounded < -kLimit) throw std::range_error("invalid floating point operation");
  return static_cast<std::int64_t>(rounded);
}

// A typed number divided by the display coefficient; a zero coefficient or a result that
// is not finite is a failure, as the platform's floating-point division reports it.
double DivideByKoef(double shown, double koef) {
  if (koef == 0) throw std::domain_error("floating point division by zero");
  const double result = shown / koef;
  if (!std::isfinite(result)) throw std::range_error("floating point overflow");
  return result;
}

// The value within low..high; unchanged when the limits are equal (not limited).
double Clamp(double value, double low, double high) {
  if (high == low) return value;
  if (!(value >= low)) return low;  // also not-a-number
  if (value > high) return high;
  return value;
}

bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Sets a flag for the lifetime of the object, also when the work inside throws.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  // Writes false rather than the former value, so a flag serves one scope at a time.
  ~TFlagScope() { flag_ = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// Work done before a throw is not undone: when RenderText throws inside SetValue, FValue already
// holds the new number while the text is still the old one.
template <class Work>
void TVexaNumericEdit::Guarded(const char* prefix, Work&& work) const {
  try {
    work();
  } catch (...) {
    LogCrash(prefix);
  }
}

void TVexaNumericEdit::LogCrash(const char* prefix) const { ConvertUnits::DebugMessage(prefix + ClassName()); }

TVexaNumericEdit::TVexaNumericEdit(widgets::TComponent* owner) : TEdit(owner) {
  try {
    SetBounds(Left(), Top(), 120, 20);
    const TFlagScope writing(StopCheck);
    SetText("0");
  } catch (...) {
    ConvertUnits::DebugMessage("Crash TVexaNumericEdit.Create in " + (owner ? owner->ClassName() : std::string()));
  }
}

void TVexaNumericEdit::SetDecimal(std::uint8_t AValue) {
  Guarded("Crash TVexaNumericEdit.SetDecmail in  ", [&] { FDecimal = AValue; });
}

void TVexaNumericEdit::SetValueType(TVexaValueType AValue) {
  Guarded("Crash TVexaNumericEdit.SetValueType in  ", [&] { FValueType = AValue; });
}

void TVexaNumericEdit::SetConvertType(TVexaConvertType NewType) {
  Guarded("Crash TVexaNumericEdit.SetConvertType in  ", [&] {
    if (!FEnableConvert) return;
    FConvertTo = NewType;
    // Stored unclamped here; SetKoef then clamps it and renders, also for a unit without a
    // coefficient of its own. With Value 25.4, ctInch shows 1.00 in a vtFloat field of two digits.
    if (const std::optional<double> koef = KoefOf(NewType)) FKoef = *koef;
    SetKoef(FKoef);
  });
}

void TVexaNumericEdit::SetMinValue(double AValue) {
  Guarded("Crash TVexaNumericEdit.SetMinValue  in  ", [&] { FMinValue = AValue; });
}

void TVexaNumericEdit::SetMaxValue(double AValue) {
  Guarded("Crash TVexaNumericEdit.SetMaxValue  in  ", [&] { FMaxValue = AValue; });
}

void TVexaNumericEdit::SetValue(double AValue) {
  Guarded("Crash TVexaNumericEdit.SetValue  in  ", [&] {
    FValue = CheckValue(AValue);
    Render(FValue, StopCheck);
  });
}

void TVexaNumericEdit::SetMinKoef(double AValue) {
  Guarded("Crash TVexaNumericEdit.SetMinKoef  in  ", [&] { FMinKoef = AValue; });
}

void TVexaNumericEdit::SetMaxKoef(double AValue) {
  Guarded("Crash TVexaNumericEdit.SetMaxKoef  in  ", [&] { FMaxKoef = AValue; });
}

void TVexaNumericEdit::SetKoef(double AValue) {
  Guarded("Crash TVexaNumericEdit.SetKoef  in  ", [&] {
    FKoef = CheckKValue(AValue);
    Render(CheckValue(FValue), StopCheck);
  });
}

// The limits are in internal units, so typed text must be divided by the coefficient first: with
// ctM, a typed 1 is compared as 1000.
double TVexaNumericEdit::CheckValue(double NewValue) const {
  double result = NewValue;
  Guarded("Crash TVexaNumericEdit.CheckValue  in  ", [&] { result = Clamp(NewValue, FMinValue, FMaxValue); });
  return result;
}

double TVexaNumericEdit::CheckKValue(double NewValue) const {
  double result = NewValue;
  Guarded("Crash TVexaNumericEdit.CheckKValue in  ", [&] { result = Clamp(NewValue, FMinKoef, FMaxKoef); });
  return result;
}

bool TVexaNumericEdit::IsNumText(const std::string& AText) const {
  bool result = false;
  Guarded("Crash TVexaNumericEdit.IsNumText  in  ", [&] {
    // Both are stages of typing a number; result stays false, so Change skips the parse without
    // logging anything.
    if (AText.empty() || AText == "-") return;
    const char separator = locale::DecimalSeparator();
    int separators = 0;
    for (std::size_t i = 0; i < AText.size(); ++i) {
      const char c = AText[i];
      if (c == '-') {
        if (i != 0) return;  // GetMinus: one minus, first only
      } else if (FValueType == vtFloat && c == separator) {
        if (++separators > 1) return;  // GetP: one separator, anywhere
      } else if (!IsDigit(static_cast<unsigned char>(c))) {
        return;
      }
    }
    result = true;
  });
  return result;
}

bool TVexaNumericEdit::IsValidChar(char16_t Key) const {
  bool result = false;
  Guarded("Crash TVexaNumericEdit.IsValidChar  in  ", [&] {
    const char16_t separator = static_cast<unsigned char>(locale::DecimalSeparator());
    const bool control = Key < 32 && Key != kCarriageReturn;
    // A minus is let through wherever the caret stands; IsNumText then refuses a text such as 1-2,
    // and Value keeps its number.
    result = Key == '-' || IsDigit(Key) || control || (FValueType == vtFloat && Key == separator);
    const std::string& text = Text();
    if (Key == separator && text.find(static_cast<char>(separator)) != std::string::npos) {
      // A second separator only replaces a wholly selected text.
      result = result && SelStart() == 0 && SelLength() == GetTextLen();
    } else if (Key == '-' && text.find('-') != std::string::npos) {
      result = false;
    }
    if (ReadOnly() && result && (Key >= 32 || Key == kBackspace)) result = false;
  });
  return result;
}

void TVexaNumericEdit::KeyPress(char16_t& key) {
  Guarded("Crash TVexaNumericEdit.KeyPress  in  ", [&] {
    if (!IsValidChar(key)) key = 0;
  });
  TEdit::KeyPress(key);
}

std::string TVexaNumericEdit::RenderText(double x) const {
  const double shown = x * FKoef;
  if (FValueType == vtFloat) return locale::FloatToStrF(shown, FDecimal);
  return locale::IntToStr(RoundHalfEven(shown));
}

void TVexaNumericEdit::Render(double x, bool& flag) {
  // Built before the flag is set or the text touched, so a number that cannot be rendered leaves
  // the field as it was. The flag passed in decides what Change does meanwhile: StopCheck skips
  // the parse but still notifies the window, FromEdit skips both.
  const std::string text = RenderText(x);
  const TFlagScope writing(flag);
  SetText(text);
}

double TVexaNumericEdit::ParseTyped(const std::string& text) const {
  if (FValueType == vtFloat) {
    const std::optional<double> number = locale::TryStrToFloat(text);
    if (!number) throw std::invalid_argument("'" + text + "' is not a valid floating point value");
    return DivideByKoef(*number, FKoef);
  }
  const std::optional<std::int32_t> number = locale::TryStrToInt(text);
  if (!number) throw std::invalid_argument("'" + text + "' is not a valid integer value");
  // Rounded after the division, so an integer field takes a whole internal number from typing: 1
  // typed in inches is 25.4 and becomes 25.
  return static_cast<double>(RoundHalfEven(DivideByKoef(*number, FKoef)));
}

// A rewrite is due when the typed number is already too far from zero, because more digits take it
// further still: 150 over a maximum of 100, or -20 under a minimum of -10.
bool TVexaNumericEdit::CheckInput(double t, double c) const {
  // A typed value merely below a positive minimum stays as typed (1 may still grow into
  // 15 under a minimum of 10); the focus loss corrects it.
  bool rewrite = (t < 0 && c < 0) ? c > t : c < t;
  // More digits cannot mend a wrong sign either.
  if ((FMinValue > 0 && t < 0) || (FMaxValue < 0 && t > 0)) rewrite = true;
  return rewrite;
}

void TVexaNumericEdit::Change() {
  // Reached from the rewrite below; the outer call notifies the window once the corrected text is
  // in place.
  if (FromEdit) return;
  Guarded("Crash TVexaNumericEdit.Change  in  ", [&] {
    if (StopCheck || !IsNumText(Text())) return;
    const double typed = ParseTyped(Text());
    const double checked = CheckValue(typed);
    // Value takes the clamped number even where the text stays: with limits 10..100, typing 1
    // gives Value 10 beside the text 1, while 150 gives 100 and is rewritten.
    if (checked != FValue) FValue = checked;
    if (CheckInput(typed, checked)) Render(checked, FromEdit);
  });
  TEdit::Change();
}

void TVexaNumericEdit::WMKillFocus() {
  TEdit::WMKillFocus();
  Guarded("Crash TVexaNumericEdit.WMKILLFOCUS in  ", [&] {
    Render(FValue, StopCheck);
    if (FValueType != vtFloat) return;
    const std::optional<double> shown = locale::TryStrToFloat(Text());
    if (!shown) throw std::invalid_argument("'" + Text() + "' is not a valid floating point value");
    // Compares with the same product RenderText formatted, so a number the digits show exactly is
    // not divided back and cannot drift by rounding.
    if (*shown != FValue * FKoef) {
      // Keep only the digits the field shows: 1.23456 at 2 digits becomes 1.23.
      FValue = DivideByKoef(*shown, FKoef);
      // The text is not written again, so no Change would follow; the handler is called directly.
      if (OnChange) OnChange(this);
    }
  });
}

void ApplyDesign(TVexaNumericEdit& edit, const TVexaNumericEditDesign& design) {
  if (design.Text) edit.SetText(*design.Text);
  edit.SetDecimal(design.Decimal);
  edit.SetValueType(design.ValueType);
  edit.SetConvertType(design.ConvertTo);
  // Both limits go before Value because their setters do not clamp; SetValue does. The coefficient
  // limits precede Koef below for the same reason.
  edit.SetMinValue(design.MinValue);
  edit.SetMaxValue(design.MaxValue);
  edit.SetValue(design.Value);
  edit.SetEnableConvert(design.EnableConvert);
  edit.SetMinKoef(design.MinKoef);
  edit.SetMaxKoef(design.MaxKoef);
  edit.SetKoef(design.Koef);
}

}  // namespace vexa::VexaNumericEdit
