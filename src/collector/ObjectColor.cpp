#include "collector/ObjectColor.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

namespace vexa::CollectorForm {

namespace {

using Illustrator_TLB::EHostError;
using Illustrator_TLB::IColor;
using Illustrator_TLB::IPageItem;

// The brightest a channel may be.
constexpr double kChannelCap = 200;

std::int32_t Channel(double value) {
  if (!(value > 0)) return 0;
  return static_cast<std::int32_t>(std::trunc(std::min(value, kChannelCap)));
}

TColor FromChannels(double red, double green, double blue) {
  return Channel(red) + Channel(green) * 256 + Channel(blue) * 65536;
}

IColor& Checked(const std::shared_ptr<IColor>& color) {
  if (!color) throw EHostError("Color: no colour object");
  return *color;
}

// CMYK in percent, black mixed into each ink, then inverted to light.
TColor FromCMYK(IColor& color) {
  const double c = color.Cyan() / 100;
  const double m = color.Magenta() / 100;
  const double y = color.Yellow() / 100;
  const double k = color.Black() / 100;
  const double cc = k + (1 - k) * c;
  const double mm = k + (1 - k) * m;
  const double yy = k + (1 - k) * y;
  return FromChannels((1 - cc) * 255, (1 - mm) * 255, (1 - yy) * 255);
}

TColor FromRGB(IColor& color) {
  const double red = color.Red();
  const double green = color.Green();
  const double blue = color.Blue();
  return FromChannels(red, green, blue);
}

enum class TSide { Fill, Stroke };
enum class TModel { CMYK, RGB };

// One guarded attempt; nothing when the item does not paint that side or any read fails.
std::optional<TColor> Attempt(IPageItem& item, TSide side, TModel model) {
  try {
    const bool paints = side == TSide::Fill ? item.Filled() : item.Stroked();
    if (!paints) return std::nullopt;
    std::shared_ptr<IColor> color = side == TSide::Fill ? item.FillColor() : item.StrokeColor();
    return model == TModel::CMYK ? FromCMYK(Checked(color)) : FromRGB(Checked(color));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

TColor GetObjcetColo(IPageItem& item) {
  for (TSide side : {TSide::Fill, TSide::Stroke}) {
    for (TModel model : {TModel::CMYK, TModel::RGB}) {
      if (std::optional<TColor> color = Attempt(item, side, model)) return *color;
    }
  }
  return 0;
}

}  // namespace vexa::CollectorForm
