// Colours of the document host: plain values, and the host colour objects that carry
// them through the automation interface.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/Illustrator_TLB.h"

namespace vexa::document {

enum class TColorKind { None, RGB, CMYK, Gray, Spot, Gradient, Pattern };

// One colour. Only the fields of its kind mean anything; the others stay 0 (tint 100).
struct TColor {
  TColorKind kind = TColorKind::None;
  double red = 0, green = 0, blue = 0;                  // RGB, 0 to 255
  double cyan = 0, magenta = 0, yellow = 0, black = 0;  // CMYK, percent
  double gray = 0;                                      // Gray, percent of black
  std::string name;                                     // Spot, Gradient, Pattern: the swatch
  double tint = 100;                                    // Spot, percent

  static TColor None();
  static TColor RGB(double red, double green, double blue);
  static TColor CMYK(double cyan, double magenta, double yellow, double black);
  static TColor Gray(double gray);
  static TColor Spot(std::string name, double tint);
  static TColor Gradient(std::string name);
  static TColor Pattern(std::string name);

  friend bool operator==(const TColor&, const TColor&) = default;
};

// The host's name of a colour kind ("RGBColor", "CMYKColor", "NoColor", ...).
std::string ColorTypename(TColorKind kind);

// A colour as the host hands it out: a value of its own, not tied to the item it was
// read from. CMYK colours answer Cyan, Magenta, Yellow and Black; RGB colours answer and
// take Red, Green and Blue; every other member raises EHostError.
class THostColor : public Illustrator_TLB::IColor {
 public:
  explicit THostColor(TColor value);

  const TColor& Value() const;

  std::string Typename() override;
  double Cyan() override;
  double Magenta() override;
  double Yellow() override;
  double Black() override;
  double Red() override;
  double Green() override;
  double Blue() override;
  // Raise EHostError for a value outside 0 to 255.
  void SetRed(double red) override;
  void SetGreen(double green) override;
  void SetBlue(double blue) override;

 private:
  TColor value_;
};

// The value of a colour object handed to `member` (such as "FillColor"). Raises EHostError
// for an empty handle or an object that is not a colour of this host.
TColor ColorValue(const std::shared_ptr<Illustrator_TLB::IColor>& color, std::string_view member);

}  // namespace vexa::document
