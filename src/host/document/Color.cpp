/*
 * Builds plain colour values and wraps them in the object the automation interface works with.
 * Every channel read or write first compares the stored kind with the kind the member belongs to,
 * so a member of the wrong kind raises an error and never yields a leftover zero. In the other
 * direction, ColorValue takes an interface object and gives back the plain value inside it.
 */
#include "host/document/Color.h"

#include "host/document/Errors.h"

namespace vexa::document {

using Illustrator_TLB::EHostError;
using Illustrator_TLB::RaiseNoMember;

// A default TColor already has the kind None.
TColor TColor::None() { return {}; }

// The factories store their arguments unchecked; the 0 to 255 range is enforced only by the
// setters of THostColor.
TColor TColor::RGB(double red, double green, double blue) {
  TColor color;
  color.kind = TColorKind::RGB;
  color.red = red;
  color.green = green;
  color.blue = blue;
  return color;
}

TColor TColor::CMYK(double cyan, double magenta, double yellow, double black) {
  TColor color;
  color.kind = TColorKind::CMYK;
  color.cyan = cyan;
  color.magenta = magenta;
  color.yellow = yellow;
  color.black = black;
  return color;
}

TColor TColor::Gray(double gray) {
  TColor color;
  color.kind = TColorKind::Gray;
  color.gray = gray;
  return color;
}

TColor TColor::Spot(std::string name, double tint) {
  TColor color;
  color.kind = TColorKind::Spot;
  color.name = std::move(name);
  color.tint = tint;
  return color;
}

TColor TColor::Gradient(std::string name) {
  TColor color;
  color.kind = TColorKind::Gradient;
  color.name = std::move(name);
  return color;
}

TColor TColor::Pattern(std::string name) {
  TColor color;
  color.kind = TColorKind::Pattern;
  color.name = std::move(name);
  return color;
}

std::string ColorTypename(TColorKind kind) {
  switch (kind) {
    case TColorKind::RGB:
      return "RGBColor";
    case TColorKind::CMYK:
      return "CMYKColor";
    case TColorKind::Gray:
      return "GrayColor";
    case TColorKind::Spot:
      return "SpotColor";
    case TColorKind::Gradient:
      return "GradientColor";
    case TColorKind::Pattern:
      return "PatternColor";
    case TColorKind::None:
      break;
  }
  // Reached for None, and also for a value outside the enumeration, so the function has a result
  // on every path.
  return "NoColor";
}

THostColor::THostColor(TColor value) : value_(std::move(value)) {}

const TColor& THostColor::Value() const { return value_; }

std::string THostColor::Typename() { return ColorTypename(value_.kind); }

namespace {

// The caller has already read the field when the kind is checked. That is harmless, because every
// field exists whatever the kind; the check decides whether the value may be returned.
double Component(THostColor& color, TColorKind kind, double value, std::string_view member) {
  if (color.Value().kind != kind) RaiseNoMember(color.Typename(), member);
  return value;
}

// The channel is a reference into the colour's own value, so assigning to it changes the colour.
// Both checks come first, and a rejected call leaves the old channel in place.
void SetChannel(THostColor& color, double& channel, double value, std::string_view member) {
  if (color.Value().kind != TColorKind::RGB) RaiseNoMember(color.Typename(), member);
  // Written as a negated range test so that NaN, which fails every comparison, is rejected too. 0
  // and 255 themselves are accepted.
  if (!(value >= 0 && value <= 255)) {
    throw EHostError(std::string(member) + ": " + FormatNumber(value) + " is outside 0 to 255");
  }
  channel = value;
}

}  // namespace

double THostColor::Cyan() { return Component(*this, TColorKind::CMYK, value_.cyan, "Cyan"); }
double THostColor::Magenta() {
  return Component(*this, TColorKind::CMYK, value_.magenta, "Magenta");
}
double THostColor::Yellow() { return Component(*this, TColorKind::CMYK, value_.yellow, "Yellow"); }
double THostColor::Black() { return Component(*this, TColorKind::CMYK, value_.black, "Black"); }
double THostColor::Red() { return Component(*this, TColorKind::RGB, value_.red, "Red"); }
double THostColor::Green() { return Component(*this, TColorKind::RGB, value_.green, "Green"); }
double THostColor::Blue() { return Component(*this, TColorKind::RGB, value_.blue, "Blue"); }

void THostColor::SetRed(double red) { SetChannel(*this, value_.red, red, "Red"); }
void THostColor::SetGreen(double green) { SetChannel(*this, value_.green, green, "Green"); }
void THostColor::SetBlue(double blue) { SetChannel(*this, value_.blue, blue, "Blue"); }

TColor ColorValue(const std::shared_ptr<Illustrator_TLB::IColor>& color, std::string_view member) {
  if (!color) throw EHostError(std::string(member) + ": no colour given");
  // Other classes can implement IColor, and only THostColor carries a TColor, so the cast decides
  // whether there is a value to take.
  auto* own = dynamic_cast<THostColor*>(color.get());
  if (!own) {
    throw EHostError(std::string(member) + ": the " + color->Typename() +
                     " is not a colour of this host");
  }
  // Returned as a copy: setting Red on the colour object afterwards does not alter what the caller
  // stored.
  return own->Value();
}

}  // namespace vexa::document
